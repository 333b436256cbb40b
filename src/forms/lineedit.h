#pragma once

#include <QLineEdit>

namespace corvanelle {

class Form;

// One line of typing: overwrite mode, F8, selection on entry and the edit menu.
class LineEdit : public QLineEdit {
public:
    // A line for more characters than fit beside a label grows with the form; a shorter one keeps its width.
    LineEdit(Form& form, int characters);

    // Selects the whole text also when the box is entered with the mouse.
    void setSelectOnEntry() { selectOnClick_ = true; }

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Form& form_;
    int characters_;
    bool selectOnClick_ = false;
};

} // namespace corvanelle
