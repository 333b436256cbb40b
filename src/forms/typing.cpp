/*
 * Cleans what is typed or pasted into a one-line box, toggles overwrite mode and words the start
 * day. Qt calls validate when the text changes; it corrects text and cursor in place instead of
 * refusing them, and keeps the result in accepted_ to measure the next call by.
 */
#include "forms/typing.h"

#include "forms/box.h"
#include "library/app.h"
#include "library/dates.h"
#include "platform/base/codepage.h"

namespace corvanelle {

using namespace std::chrono_literals;

bool EntryFilter::takes(QChar character) const
{
    return character >= ' ' && codepage::canStore(character) && (!taken_ || taken_(character));
}

void EntryFilter::bypass(const std::function<void()>& set)
{
    bypassed_ = true;
    set();
    bypassed_ = false;
}

QValidator::State EntryFilter::validate(QString& text, int& cursor) const
{
    // A text that was accepted before passes untouched, so a stored value longer than the limit
    // survives.
    if (bypassed_ || text == accepted_) {
        accepted_ = text;
        return Acceptable;
    }

    const auto refused = [this](QChar character) { return !takes(character); };
    QString before = text.left(cursor).removeIf(refused);
    const QString after = text.mid(cursor).removeIf(refused);

    // What was just typed or pasted stands before the cursor, so that is what gives way.
    const qsizetype room = std::max<qsizetype>(length_, accepted_.size());
    // With a length of 5 and abc in the box, pasting xyz after the a gives axybc: bc needs two
    // places, so axyz is cut to axy.
    before.truncate(std::max<qsizetype>(room - after.size(), 0));

    cursor = static_cast<int>(before.size());
    text = capitals_ ? codepage::capitals(before + after) : before + after;
    accepted_ = text;
    return Acceptable;
}

bool togglesOverwrite(App& app, const QKeyEvent* event)
{
    if (!isPlainKey(event, Qt::Key_Insert))
        return false;
    app.overwrite = !app.overwrite;
    app.dialogs.notify(app.overwrite ? "Overwrite" : "Insert", 1s);
    return true;
}

QString startDayText(const App& app)
{
    return dateText(app.startDay, DateFormat::British);
}

} // namespace corvanelle
