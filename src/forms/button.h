#pragma once

#include "forms/box.h"

#include <QPushButton>

namespace corvanelle {

// A push button. Pressing it first leaves the box that the user is in, so its action sees what was typed.
// In a caption "&" marks the access key and "&&" is an ampersand.
class Button : public QPushButton {
public:
    enum class Emphasis { Plain, Bold, Marked };
    enum class Press {
        AfterLeavingBox,
        WithinBox, // works on the box, whatever it holds
    };

    Button(Form& form, const QString& caption, Action action);

    // Marked is bold and blue.
    void setEmphasis(Emphasis emphasis);
    void setCaption(const QString& caption, Emphasis emphasis = Emphasis::Plain);

    // Makes it wide enough for this caption in bold, so that a row of buttons stays still when the caption changes.
    void reserveRoomFor(const QString& caption);

    // For one that comes and goes with the current row.
    void keepRoomWhenHidden();

    // A picture before the caption; returns the button.
    Button* withIcon(const QString& icon);

    // A picture in place of a caption. The tooltip is also the accessible name.
    void setPicture(const QString& icon, const QString& tooltip);

    void setPress(Press press) { press_ = press; }

    // Makes it as high as a one-line box, and takes it out of the tab order.
    void fitBeside(const QWidget* box);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Press press_ = Press::AfterLeavingBox;
};

} // namespace corvanelle
