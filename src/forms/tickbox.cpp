#include "forms/tickbox.h"

#include "forms/look.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFocusEvent>
#include <QRadioButton>

namespace corvanelle {
namespace {

// The outline of the square or circle is drawn in a shade of the window colour, so the ground goes by another role.
// Without a colour, the button shows what lies beneath it.
void paintGround(QWidget* button, std::optional<Colour> ground)
{
    QPalette colours = button->palette();
    colours.setColor(QPalette::AlternateBase, QColor(ground.value_or(colour::white)));
    button->setPalette(colours);
    button->setBackgroundRole(QPalette::AlternateBase);
    button->setAutoFillBackground(ground.has_value());
}

} // namespace

TickBox::TickBox(Form& form, const QString& caption) : QCheckBox(caption), EntryBox(form, this)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(look::plainCaption(caption));
    settle();
    connect(this, &QCheckBox::clicked, this, [this] {
        // A tick that writes its row at once shows the stored value again when the row refused the change.
        if (!notifyChanged())
            setChecked(!isChecked());
    });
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
    paintGround(this, focused ? std::optional(look::focus) : std::nullopt);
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

void OptionBox::setGround(Colour ground)
{
    ground_ = ground;
    for (QAbstractButton* option : options_->buttons()) {
        option->installEventFilter(this);
        paintGround(option, option->hasFocus() ? look::focus : ground_);
    }
}

bool OptionBox::eventFilter(QObject* watched, QEvent* event)
{
    auto* option = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusIn)
        paintGround(option, look::focus);
    else if (event->type() == QEvent::FocusOut && isWithinForm(static_cast<QFocusEvent*>(event)))
        paintGround(option, ground_);
    return false;
}

} // namespace corvanelle
