#include "forms/tickbox.h"

#include "forms/look.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace corvanelle {

TickBox::TickBox(Form& form, const QString& caption) : QCheckBox(caption), EntryBox(form, this)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(look::plainCaption(caption));
    settle();
    connect(this, &QCheckBox::clicked, this, [this] { notifyChanged(); });
}

void TickBox::setValue(bool ticked)
{
    setChecked(ticked);
    settle();
}

void TickBox::setReadOnly()
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TickBox::showFocus(bool focused)
{
    // The square's outline is drawn in a shade of the window colour, so the ground goes by another role.
    QPalette colours = palette();
    colours.setColor(QPalette::AlternateBase, QColor(look::focus));
    setPalette(colours);
    setBackgroundRole(QPalette::AlternateBase);
    setAutoFillBackground(focused);
}

OptionBox::OptionBox(Form& form, const QStringList& captions, Qt::Orientation orientation)
    : EntryBox(form, this), options_(new QButtonGroup(this))
{
    const bool across = orientation == Qt::Horizontal;
    auto* layout = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout->setContentsMargins({});
    layout->setSpacing(across ? 2 * look::spacing : look::spacing / 2);
    for (const QString& caption : captions) {
        auto* option = new QRadioButton(caption);
        options_->addButton(option, layout->count());
        layout->addWidget(option);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setValue(0);
    connect(options_, &QButtonGroup::idClicked, this, [this] { notifyChanged(); });
}

int OptionBox::value() const
{
    return options_->checkedId();
}

void OptionBox::setValue(int index)
{
    options_->button(index)->setChecked(true);
    settle();
}

} // namespace corvanelle
