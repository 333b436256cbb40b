#pragma once

#include "forms/box.h"
#include "forms/lineedit.h"

namespace corvanelle {

class EntryFilter;

// One line of text, of at most `length` characters that a table can store.
class TextBox : public LineEdit, public EntryBox {
public:
    TextBox(Form& form, int length);

    // Without trailing blanks.
    QString value() const;
    void setValue(const QString& value);

    // Replaces the text as the user might have: the box then counts as modified.
    void enter(const QString& value);

    void setCapitals();
    void setDigitsOnly();

    // Takes capitals, and shows each as `mask`.
    void setPassword(QChar mask);

    // A "Clear" button beside the box.
    Button* addClearButton();

    // A button beside the box that checks its spelling, in a window of this caption.
    Button* addSpellingButton(const QString& caption);

    using EntryBox::isModified;
    bool isEmpty() const override { return value().isEmpty(); }
    Content content() const override { return value(); }

private:
    EntryFilter* filter_;
};

// A whole number of at most `digits` digits. Empty counts as 0.
class NumberBox : public TextBox {
public:
    NumberBox(Form& form, int digits);

    qint64 number() const { return value().toLongLong(); }
    void setNumber(qint64 number) { setValue(QString::number(number)); }
};

// Two digits, a colon and two digits.
class TimeBox : public TextBox {
public:
    explicit TimeBox(Form& form);

protected:
    std::optional<QString> tidy() override;
};

// A path in the system's form. One typed in the host's form is converted when the box is left, and the tooltip
// shows where it lies on the host. Make it read-only when it may only be picked.
class PathBox : public TextBox {
public:
    PathBox(Form& form, int length);

    // The picker starts where the box points. A folder picker whose box holds no folder that is there starts at the
    // current folder, which is the data folder once a database is open. A folder box also gets its closing backslash
    // when it is left.
    Button* addFolderPicker();
    Button* addFilePicker(const QStringList& extensions = {});

protected:
    std::optional<QString> tidy() override;
    bool event(QEvent* event) override;

private:
    bool holdsFolder_ = false;
};

} // namespace corvanelle
