#pragma once

#include "forms/box.h"

#include <QPlainTextEdit>

namespace corvanelle {

// Text of several lines. Tab leaves it.
class MemoBox : public QPlainTextEdit, public EntryBox {
public:
    MemoBox(Form& form, int lines);

    // With CR LF between its lines, as memos are stored.
    QString value() const;

    // A text other than the one shown starts with the cursor at its start. The text that the box already shows, as
    // when a form shows its rows again on the user's return, leaves the cursor, the selection and the scrolling as
    // they were.
    void setValue(const QString& value);

    // Replaces the text as the user might have: the box then counts as modified.
    void enter(const QString& value);

    // A button beside the box that checks its spelling, in a window of this caption.
    Button* addSpellingButton(const QString& caption);

    bool isEmpty() const override { return toPlainText().trimmed().isEmpty(); }
    Content content() const override { return value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int heightOf(int lines) const;

    int lines_;
    bool setting_ = false;
};

} // namespace corvanelle
