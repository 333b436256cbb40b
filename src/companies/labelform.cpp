/*
 * Lets the user choose label positions on a small picture of the sheet and previews the result.
 * The tick boxes are kept in the order of the sheet's positions, and their values pass in that
 * order to makeLabelTable, whose rows feed the report. The extent option sets all the boxes at
 * once, and the logo tick picks one of the paper's two layouts.
 */
#include "companies/labelform.h"

#include "companies/contactlists.h"
#include "forms/look.h"
#include "forms/reporting.h"
#include "library/product.h"

#include <QFrame>
#include <QGridLayout>

namespace corvanelle {

namespace {

// The order must match the captions given to addOptions, since the option's value is compared with
// these.
enum Extent { WholeSheet, SelectedLabels };

// Close to the proportions of A4: 230/325 is about 0.708, and 210/297 about 0.707.
constexpr QSize sheetSize(230, 325);

} // namespace

LabelForm::LabelForm(App& app, const LabelPaper& paper, Row contact)
    : Form(app, paper.name, "Print Labels"), paper_(paper), contact_(std::move(contact))
{
    addHeading("Print Label(s)");
    addLabel(systemName + " Uses Avery Laser " + paper.code + " Compatible Label Paper");
    addNote(QString("(A4 sheets, %1 labels per sheet, each %2)").arg(paper.labels).arg(paper.size));

    Panel& halves = addRow();
    Panel& choices = halves.addGroup("Options");
    logo_ = choices.addRow().addTick("Include Logo on Labels", true);
    extent_ = choices.addOptions({}, {"Whole Sheet", "Selected Labels"}, SelectedLabels, Flow::Down);
    extent_->setAccessibleName("Labels to print");
    extent_->onChanged([this] { applyExtent(); });
    halves.add({}, makeSheet());

    rightButtons().addPictureButton("view", "Preview", [this] { preview(); })->setDefault(true);
    addCloseButton("E&xit");
}

QWidget* LabelForm::makeSheet()
{
    auto* sheet = new QFrame;
    sheet->setFixedSize(sheetSize);
    sheet->setFrameShape(QFrame::StyledPanel);
    sheet->setBackgroundRole(QPalette::Base);
    sheet->setAutoFillBackground(true);

    auto* labels = new QGridLayout(sheet);
    labels->setSpacing(look::spacing / 2);
    // Two columns, so half the labels go in each. With 16 labels there are 8 rows, and position 9,
    // captioned "Label 10", falls in row 1 of column 1, both counted from 0.
    const int rows = paper_.labels / 2;
    for (int position = 0; position < paper_.labels; ++position) {
        auto* label = new QFrame;
        label->setFrameShape(QFrame::StyledPanel);
        labels->addWidget(label, position % rows, position / rows);

        auto* inside = new QGridLayout(label);
        inside->setContentsMargins(look::spacing, 0, look::spacing, 0);
        inside->addWidget(positions_.emplace_back(new TickBox(*this, QString("Label %1").arg(position + 1))), 0, 0,
                          Qt::AlignLeft);
    }
    return sheet;
}

// Whole Sheet ticks every box and locks it. Going back to Selected Labels unlocks them and clears
// them all, so an earlier choice of positions is not restored.
void LabelForm::applyExtent()
{
    const bool wholeSheet = extent_->value() == WholeSheet;
    for (TickBox* position : positions_) {
        position->setValue(wholeSheet);
        position->setEnabled(!wholeSheet);
    }
}

void LabelForm::preview()
{
    std::vector<bool> wanted;
    std::ranges::transform(positions_, std::back_inserter(wanted), &TickBox::value);
    // Kept in a local variable so that the table outlives the preview call, which is given rows
    // from it.
    const Table labels = makeLabelTable(project(), app().workstation.tempDir, contact_, wanted);
    previewReport(app(), logo_->value() ? paper_.name : paper_.layoutWithoutLogo, labelList(project(), labels.rows()));
}

} // namespace corvanelle
