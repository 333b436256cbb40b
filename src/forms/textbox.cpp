/*
 * Builds the one-line entry boxes on a Qt line edit, with an EntryFilter as the validator of what
 * is typed. Text set by the code goes through enter(), which bypasses that filter, and setValue()
 * settles the box afterwards. The time and path boxes bring their text into its final form in
 * tidy().
 */
#include "forms/textbox.h"

#include "forms/editmenu.h"
#include "forms/form.h"
#include "forms/typing.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {

TextBox::TextBox(Form& form, int length)
    : LineEdit(form, length), EntryBox(form, this), filter_(new EntryFilter(this, length))
{
    setValidator(filter_);
    // textEdited is sent for the user's typing but not for setText(), so the "Clear" button has to
    // call notifyChanged() itself.
    connect(this, &QLineEdit::textEdited, this, [this] { notifyChanged(); });
}

QString TextBox::value() const
{
    QString value = text();
    while (value.endsWith(' '))
        value.chop(1);
    return value;
}

void TextBox::setValue(const QString& value)
{
    enter(value);
    settle();
}

void TextBox::enter(const QString& value)
{
    filter_->bypass([&] { setText(value); });
    // Shows the beginning of a text that is longer than the box, but leaves the cursor alone while
    // the user is in it.
    if (!hasFocus())
        setCursorPosition(0);
}

void TextBox::setCapitals()
{
    filter_->setCapitals();
}

void TextBox::setDigitsOnly()
{
    // Compared with '0' to '9' because QChar::isDigit() would also take the digits of other
    // scripts.
    filter_->setTaken([](QChar character) { return character >= '0' && character <= '9'; });
}

void TextBox::setPassword(QChar mask)
{
    setCapitals();
    setEchoMode(QLineEdit::Password);
    setStyleSheet(QString("QLineEdit { lineedit-password-character: %1 }").arg(int(mask.unicode())));
}

Button* TextBox::addClearButton()
{
    return addButton("Clear", [this] {
        enter({});
        notifyChanged();
    });
}

Button* TextBox::addSpellingButton(const QString& caption)
{
    return addPictureButton("spelling", "Check Spelling", [this, caption] { spellcheck(form(), this, caption); });
}

NumberBox::NumberBox(Form& form, int digits) : TextBox(form, digits)
{
    setDigitsOnly();
    setAlignment(Qt::AlignRight);
    setSelectOnEntry();
}

TimeBox::TimeBox(Form& form) : TextBox(form, 5)
{
    // The input mask governs the typing here, in place of the filter set by TextBox.
    setValidator(nullptr);
    setInputMask("00:00");
    setSelectOnEntry();
}

std::optional<QString> TimeBox::tidy()
{
    // Pads each half with zeros on the left: "9:5" becomes "09:05", and an empty box "00:00".
    const QString hours = text().section(':', 0, 0);
    const QString minutes = text().section(':', 1);
    enter(hours.rightJustified(2, '0') + ':' + minutes.rightJustified(2, '0'));
    return std::nullopt;
}

PathBox::PathBox(Form& form, int length) : TextBox(form, length) {}

Button* PathBox::addFolderPicker()
{
    holdsFolder_ = true;
    return addPicker("folder", "Pick Folder", [this] {
        App& app = form().app();
        QString start = files::systemPath(value());
        if (!files::folderExists(start) && app.hasProject())
            start = app.project().dataLocation();
        if (const auto folder = app.dialogs.pickFolder(accessibleName(), start))
            setValue(files::asFolder(*folder));
    });
}

Button* PathBox::addFilePicker(const QStringList& extensions)
{
    return addPicker("file", "Pick File", [this, extensions] {
        const QString start = files::folderOf(files::systemPath(value()));
        if (const auto file = form().app().dialogs.pickFile(accessibleName(), start, extensions, {}))
            setValue(*file);
    });
}

std::optional<QString> PathBox::tidy()
{
    // An untouched path stays exactly as it was set, and an empty box stays empty. The qualifier
    // is needed because QLineEdit has an isModified() too.
    if (EntryBox::isModified() && !isEmpty()) {
        const QString path = files::systemPath(value().trimmed());
        enter(holdsFolder_ ? files::asFolder(path) : path);
    }
    return std::nullopt;
}

bool PathBox::event(QEvent* event)
{
    // Made just before it is shown, so it fits the current path. Escaped, since a tooltip may take
    // its text for HTML.
    if (event->type() == QEvent::ToolTip)
        setToolTip(files::hostPath(value()).toHtmlEscaped());
    return TextBox::event(event);
}

} // namespace corvanelle
