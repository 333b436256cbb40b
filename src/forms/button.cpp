/*
 * Runs a button's action behind the form's guard, after the box that the user is in has been
 * committed. The rest sets the button's looks and its size, either on its own or beside an entry
 * box.
 */
#include "forms/button.h"

#include "forms/form.h"
#include "forms/look.h"
#include "forms/panel.h"

#include <QApplication>
#include <QLineEdit>

namespace corvanelle {

Button::Button(Form& form, const QString& caption, Action action) : QPushButton(caption)
{
    // A click leaves the focus where the user was working.
    setFocusPolicy(Qt::TabFocus);
    setAutoDefault(false);
    setIconSize({18, 18});
    connect(this, &QPushButton::clicked, this, [this, &form, action = std::move(action)] {
        form.guarded([&] {
            // When commitBox refuses, the action does not run. press_ is read at the click, so
            // setPress takes effect after construction too.
            if (press_ == Press::WithinBox || form.commitBox())
                action();
        });
    });
}

void Button::setEmphasis(Emphasis emphasis)
{
    look::setBold(this, emphasis != Emphasis::Plain);
    // The colour is set for every emphasis, so a caption that was Marked goes back to the usual
    // one.
    const Colour usual = QApplication::palette().color(QPalette::ButtonText).rgb();
    look::setTextColour(this, emphasis == Emphasis::Marked ? look::marked : usual);
}

void Button::setCaption(const QString& caption, Emphasis emphasis)
{
    setText(caption);
    setEmphasis(emphasis);
}

void Button::reserveRoomFor(const QString& caption)
{
    // Measures a throwaway button, so the real one keeps its caption and weight.
    QPushButton sample(icon(), caption);
    sample.setIconSize(iconSize());
    look::setBold(&sample);
    setMinimumWidth(sample.sizeHint().width());
}

Button* Button::withIcon(const QString& icon)
{
    setIcon(look::icon(icon));
    return this;
}

void Button::setPicture(const QString& icon, const QString& tooltip)
{
    setIcon(look::icon(icon));
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Button::keepRoomWhenHidden()
{
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void Button::fitBeside(const QWidget* box)
{
    // A fixed vertical policy marks a one-line box. Beside a taller one the button takes the
    // height of a plain line edit instead of stretching.
    const bool oneLine = box->sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
    setFixedHeight(oneLine ? box->sizeHint().height() : QLineEdit().sizeHint().height());
    setIconSize({16, 16});
    setFocusPolicy(Qt::NoFocus);
}

// QPushButton answers Enter only as a default or auto-default button, so it is handled here.
void Button::keyPressEvent(QKeyEvent* event)
{
    if (isEnter(event))
        click();
    else
        QPushButton::keyPressEvent(event);
}

} // namespace corvanelle
