/*
 * Builds forms from labelled boxes, buttons and nested panels on a grid layout, with next_ as the
 * running place. In a panel that flows down, next_ is a row, with labels in column 0 and boxes in
 * column 1; in one that flows across, it is a column of the single row 0. Boxes pass through
 * placeBox, which wraps them and makes their labels, and then place, which puts both into the
 * grid. The variants that take a Row and a field fill the box from the row and then bind it to the
 * field through the form.
 */
#include "forms/panel.h"

#include "forms/form.h"
#include "forms/look.h"

#include <QGridLayout>
#include <QGroupBox>

namespace corvanelle {
namespace {

// Keeps a panel's content at its top left unless something in it can use the room.
class PanelLayout : public QGridLayout {
public:
    PanelLayout(QWidget* surface, Panel::Flow flow) : QGridLayout(surface), flow_(flow) {}

    void setGeometry(const QRect& room) override
    {
        QRect used = room;
        const Qt::Orientations growing = expandingDirections();
        // Only a row is narrowed. A panel that flows down keeps the whole width, which its box
        // column stretches over.
        if (!growing.testFlag(Qt::Horizontal) && flow_ == Panel::Flow::Across)
            used.setWidth(std::min(room.width(), sizeHint().width()));
        if (!growing.testFlag(Qt::Vertical)) {
            // The width has to be settled first: a note that wraps takes more lines in a narrow
            // panel than in a wide one.
            const int height = hasHeightForWidth() ? heightForWidth(used.width()) : sizeHint().height();
            used.setHeight(std::min(room.height(), height));
        }
        QGridLayout::setGeometry(used);
    }

private:
    Panel::Flow flow_;
};

constexpr int boxColumn = 1;

bool grows(const QWidget* widget, Qt::Orientation orientation)
{
    return widget->sizePolicy().expandingDirections().testFlag(orientation);
}

QLabel* plainLabel(const QString& text)
{
    auto* label = new QLabel;
    // Keeps Qt from reading a text that looks like markup as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

// Sets a box's value and hands back the box in its own type, so that an add method can end with
// it. The box has been built by then, being an argument.
template <typename Entry, typename Value>
Entry* holding(Entry* box, const Value& value)
{
    box->setValue(value);
    return box;
}

} // namespace

// The layout installs itself on the surface, which then owns it. Margins start at zero; a group or
// a page sets its own afterwards.
Panel::Panel(Form& form, QWidget* surface, Flow flow)
    : form_(form), surface_(surface), layout_(new PanelLayout(surface, flow)), flow_(flow)
{
    layout_->setContentsMargins({});
    layout_->setHorizontalSpacing(look::spacing);
    layout_->setVerticalSpacing(look::spacing - 2);
    if (flow == Flow::Down)
        layout_->setColumnStretch(boxColumn, 1);
}

Panel::~Panel() = default;

TextBox* Panel::addText(const QString& label, const QString& value, int length)
{
    return holding(addBox(label, new TextBox(form_, length)), value);
}

TextBox* Panel::addText(const QString& label, const Row& row, const TextField& field)
{
    return form_.bind(addText(label, row[field], field.width), field);
}

TextBox* Panel::addCode(const QString& label, const QString& value, int length)
{
    TextBox* box = addText(label, value, length);
    box->setCapitals();
    return box;
}

TextBox* Panel::addCode(const QString& label, const Row& row, const TextField& field)
{
    return form_.bind(addCode(label, row[field], field.width), field);
}

TextBox* Panel::addDisplay(const QString& label, const QString& value, int length)
{
    TextBox* box = addText(label, value, length);
    box->setReadOnly(true);
    // Tab passes it by, but a click still lets the user select and copy the text.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

NumberBox* Panel::addNumber(const QString& label, qint64 value, int digits)
{
    return holding(addBox(label, new NumberBox(form_, digits)), QString::number(value));
}

TimeBox* Panel::addTime(const QString& label, const QString& value)
{
    return holding(addBox(label, new TimeBox(form_)), value);
}

PathBox* Panel::addPath(const QString& label, const QString& value, int length)
{
    return holding(addBox(label, new PathBox(form_, length)), value);
}

PathBox* Panel::addPickedFolder(const QString& label, const QString& value)
{
    addLabel(label)->setContentsMargins(0, look::spacing / 2, 0, 0);
    PathBox* box = addPath({}, value);
    // The label stands on a line of its own and is not tied to the box, so the box needs its name
    // set here.
    box->setAccessibleName(label);
    box->setReadOnly(true);
    box->addFolderPicker();
    box->addClearButton()->setFocusPolicy(Qt::StrongFocus); // the keyboard has no other way to empty it
    return box;
}

DateBox* Panel::addDate(const QString& label, QDate value)
{
    return holding(addBox(label, new DateBox(form_)), value);
}

DateBox* Panel::addDate(const QString& label, const Row& row, const DateField& field)
{
    return form_.bind(addDate(label, row[field]), field);
}

MemoBox* Panel::addMemo(const QString& label, const QString& value, int lines)
{
    return holding(addBox(label, new MemoBox(form_, lines)), value);
}

MemoBox* Panel::addMemo(const QString& label, const Row& row, const TextField& field, int lines)
{
    return form_.bind(addMemo(label, row[field], lines), field);
}

MemoBox* Panel::addMemoBelow(const QString& label, int lines)
{
    QLabel* caption = addLabel(label);
    MemoBox* box = addMemo({}, QString(), lines);
    // makeLabel ties a label to its box only when both are placed together. Here the label comes
    // first, so its access key and the box's name are set by hand.
    caption->setBuddy(box);
    box->setAccessibleName(look::plainCaption(label));
    return box;
}

TickBox* Panel::addTick(const QString& caption, bool value)
{
    auto* box = new TickBox(form_, caption);
    // With no label beside it, the tick still stands under the other boxes in column 1, where an
    // ordinary widget would span both columns.
    placeBox({}, *box, Span::BoxColumn);
    return holding(box, value);
}

TickBox* Panel::addTick(const QString& caption, const Row& row, const LogicalField& field)
{
    return form_.bind(addTick(caption, row[field]), field);
}

OptionBox* Panel::addOptions(const QString& label, const QStringList& captions, int chosen, Flow flow)
{
    const Qt::Orientation orientation = flow == Flow::Across ? Qt::Horizontal : Qt::Vertical;
    return holding(addBox(label, new OptionBox(form_, captions, orientation)), chosen);
}

DropDownBox* Panel::addDropDown(const QString& label, const Choices& choices, const QString& value, int length)
{
    DropDownBox* box = addBox(label, new DropDownBox(form_, length));
    // The choices go in before the value, so that the value is set on a filled list.
    box->setChoices(choices);
    box->addDescription();
    return holding(box, value);
}

ListBox* Panel::addList(const QString& label, const Choices& choices, const QString& value, int lines)
{
    ListBox* box = addBox(label, new ListBox(form_, lines));
    box->setChoices(choices);
    return holding(box, value);
}

Grid* Panel::addGrid(const QString& name, int lines)
{
    Grid* grid = add({}, new Grid(form_, lines));
    grid->setAccessibleName(name);
    return grid;
}

Button* Panel::addButton(const QString& caption, Action action)
{
    auto* button = new Button(form_, caption, std::move(action));
    // In a row a button keeps the size that it asks for.
    if (flow_ == Flow::Across)
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return add({}, button);
}

Button* Panel::addPictureButton(const QString& icon, const QString& tooltip, Action action)
{
    Button* button = addButton({}, std::move(action));
    button->setPicture(icon, tooltip);
    return button;
}

QLabel* Panel::addHeading(const QString& text)
{
    QLabel* heading = addLabel(text);
    QFont font = heading->font();
    // A font of 10 points becomes one of 12.5.
    font.setPointSizeF(font.pointSizeF() * 1.25);
    font.setBold(true);
    heading->setFont(font);
    heading->setContentsMargins(0, 0, 0, look::spacing / 2);
    look::setTextColour(heading, look::accent);
    return heading;
}

QLabel* Panel::addLabel(const QString& text)
{
    return add({}, plainLabel(text));
}

QLabel* Panel::addNote(const QString& text)
{
    QLabel* note = addLabel(text);
    // A label that wraps could otherwise be squeezed very narrow. A note of 200 characters asks
    // for the width of 36, one of 10 only for its own.
    note->setMinimumWidth(look::widthOf(note, std::min<int>(text.size(), 36)));
    note->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    note->setWordWrap(true);
    look::setTextColour(note, look::quiet);
    return note;
}

StatusLine* Panel::addStatusLine(const QString& text)
{
    return add({}, new StatusLine(text));
}

Panel& Panel::addRow(const QString& label)
{
    auto* row = new QWidget;
    // The row has no box yet, so the label is made without a buddy and loses the mark of its
    // access key.
    QLabel* caption = makeLabel(label, nullptr);
    place(row, caption, Span::WholeWidthUnlessLabelled);
    Panel& nested = nest(row, Flow::Across);
    // The two differ only if the label has an access key. The mark then goes back in, and the
    // first box placed in the row becomes the caption's buddy, in placeBox.
    if (caption && look::plainCaption(label) != label) {
        caption->setText(label);
        nested.rowCaption_ = caption;
    }
    return nested;
}

Panel& Panel::addColumn(int stretch)
{
    auto* column = new QWidget;
    place(column, nullptr, Span::WholeWidthUnlessLabelled, stretch);
    return nest(column, Flow::Down);
}

Panel& Panel::addGroup(const QString& title, int stretch)
{
    auto* group = new QGroupBox(title);
    place(group, nullptr, Span::WholeWidthUnlessLabelled, stretch);
    Panel& panel = nest(group, Flow::Down);
    // Has to follow nest(), because the panel's constructor sets the margins to zero.
    panel.layout_->setContentsMargins(look::spacing, look::spacing, look::spacing, look::spacing);
    return panel;
}

Pages* Panel::addPages()
{
    return add({}, new Pages(form_));
}

void Panel::addStretch()
{
    const bool down = flow_ == Flow::Down;
    // The spacer can grow the way the panel flows, so PanelLayout no longer shrinks the content
    // that way and the spacer takes the spare room.
    auto* spacer = new QSpacerItem(0, 0, down ? QSizePolicy::Minimum : QSizePolicy::Expanding,
                                   down ? QSizePolicy::Expanding : QSizePolicy::Minimum);
    layout_->addItem(spacer, down ? next_ : 0, down ? 0 : next_);
    ++next_;
}

QLabel* Panel::makeLabel(const QString& text, QWidget* buddy)
{
    if (text.isEmpty())
        return nullptr;
    // QLabel hides the mark of an access key only when it has a buddy; without one the mark would
    // show, so it is taken out.
    QLabel* label = plainLabel(buddy ? text : look::plainCaption(text));
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    if (buddy) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(look::plainCaption(text).trimmed());
        // Beside a tall box the label stands at the top, lowered by 4 pixels towards the first
        // line of the text, instead of halfway down.
        if (grows(buddy, Qt::Vertical)) {
            label->setAlignment(Qt::AlignTop);
            label->setContentsMargins(0, look::spacing / 2, 0, 0);
        }
    }
    return label;
}

// Puts a widget and its label, which may be null, in the next free place and moves next_ on. The
// stretch counts only in a panel that flows across.
void Panel::place(QWidget* widget, QLabel* label, Span span, int stretch)
{
    if (flow_ == Flow::Down) {
        if (label)
            layout_->addWidget(label, next_, 0);
        // A labelled widget goes beside its label. One without a label takes both columns, unless
        // the caller asks for the box column.
        if (label || span == Span::BoxColumn)
            layout_->addWidget(widget, next_, boxColumn);
        else
            layout_->addWidget(widget, next_, 0, 1, 2);
    } else {
        if (label) {
            label->setIndent(next_ > 0 ? look::spacing : 0);
            // Label and widget take a column each: two labelled boxes in a row fill columns 0 to
            // 3.
            layout_->addWidget(label, 0, next_++);
        }
        layout_->addWidget(widget, 0, next_);
        if (stretch > 0) {
            layout_->setColumnStretch(next_, stretch);
            // Applies to the whole panel: columns that share out the width stand 14 apart instead
            // of 8.
            layout_->setHorizontalSpacing(look::margin);
        }
    }
    ++next_;
}

void Panel::placeBox(const QString& label, EntryBox& box, Span span)
{
    // The holder gives the box a line of its own within one place of the grid; mount() receives
    // that line.
    auto* holder = new QWidget;
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins({});
    line->setSpacing(look::spacing / 2);
    line->addWidget(box.widget());
    // The box column stretches, so a box of fixed width needs something after it to hold it at the
    // left.
    if (flow_ == Flow::Down && !grows(box.widget(), Qt::Horizontal))
        line->addStretch();

    QLabel* caption = makeLabel(label, box.widget());
    place(holder, caption, span);
    box.mount(line, caption);
    // Only the first box placed in a row takes over the row's access key; the exchange leaves
    // nothing for those that follow.
    if (rowCaption_)
        std::exchange(rowCaption_, nullptr)->setBuddy(box.widget());
}

Panel& Panel::nest(QWidget* surface, Flow flow)
{
    // Callers hold on to this reference while more panels are added, so nested_ has to be a
    // container that does not move its elements as it grows.
    return nested_.emplace_back(form_, surface, flow);
}

Pages::Pages(Form& form) : form_(form)
{
    // Without scroll buttons the tab bar asks for enough width to show its tabs.
    setUsesScrollButtons(false);
}

Panel& Pages::addPage(const QString& caption, const QString& icon)
{
    auto* page = new QWidget;
    addTab(page, icon.isEmpty() ? QIcon() : look::icon(icon), caption);
    Panel& panel = pages_.emplace_back(form_, page, Panel::Flow::Down);
    const int margin = look::spacing + 2;
    // page has a layout only once the Panel above has been made, and that constructor clears the
    // margins.
    page->layout()->setContentsMargins(margin, margin, margin, margin);
    return panel;
}

void Pages::onTurned(Action action)
{
    connect(this, &QTabWidget::currentChanged, this, [this, action = std::move(action)] {
        // Qt also reports a change when the first tab is added, and the form may choose a page
        // before it shows. Neither is the user turning a page.
        if (form_.isVisible())
            form_.guarded(action);
    });
}

} // namespace corvanelle
