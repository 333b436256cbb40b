#pragma once

#include <QLineEdit>

namespace corvanelle {

class Form;

// One line of typing: overwrite mode, F8, selection on entry and the edit menu.
class LineEdit : public QLineEdit {
public:
    // A line for more characters than fit beside a label grows with the form; a shorter one keeps its width.
    LineEdit(Form& form, int characters);

    // Selects the whole text on every entry: also with the mouse, and when the box has the focus as its form opens
    // or comes back to the front. A box that the user left for another window comes back as it was.
    void setSelectOnEntry() { selectOnEntry_ = true; }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Form& form_;
    int characters_;
    bool selectOnEntry_ = false;
    bool awayWithFocus_ = false; // left for another window or a menu, keeping its place in the form
};

} // namespace corvanelle
