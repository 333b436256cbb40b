/*
 * Plays the user and the desktop for the program under test. Boxes and pickers are recorded and
 * then answered from queues that the test fills beforehand; when a queue has run dry, the test is
 * marked as failed and the program gets a refusal, so that it can carry on. The desktop notes what
 * it was asked to do and reports success or failure as the test has set it.
 */
#include "support/office/scripted.h"

#include <gtest/gtest.h>

namespace corvanelle::test {

QStringList ScriptedDialogs::takeTexts()
{
    QStringList texts;
    // takeBoxes() moves the same mark, so a box taken by one of the two is not returned by the
    // other.
    for (; taken_ < messages.size(); ++taken_)
        texts << messages[taken_].text;
    return texts;
}

QStringList ScriptedDialogs::takeBoxes()
{
    QStringList boxes;
    for (; taken_ < messages.size(); ++taken_)
        boxes << messages[taken_].caption + ": " + messages[taken_].text;
    return boxes;
}

Answer ScriptedDialogs::show(const Message& message)
{
    // Recorded before the hook runs, so the hook finds this box in last(). The queue is looked at
    // only afterwards, so the hook may still add the answer.
    messages.push_back(message);
    if (whileShown)
        whileShown(message);
    // Such a box uses up no queued answer.
    if (message.buttons == Message::Buttons::Ok)
        return Answer::Ok;
    if (answers.empty()) {
        ADD_FAILURE() << "No answer was queued for: " << message.text.toStdString();
        return message.buttons == Message::Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::notify(const QString& text, std::chrono::seconds /*duration*/)
{
    // An empty text leaves no notice.
    if (!text.isEmpty())
        notices << text;
}

std::optional<QString> ScriptedDialogs::pickFile(const QString& caption, const QString& startFolder,
                                                 const QStringList& /*extensions*/, const PickerWords& /*words*/)
{
    return nextPick(caption, startFolder);
}

std::optional<QString> ScriptedDialogs::pickFolder(const QString& caption, const QString& startFolder)
{
    return nextPick(caption, startFolder);
}

std::optional<QString> ScriptedDialogs::pickNewFile(const QString& caption, const QString& proposed)
{
    return nextPick(caption, proposed);
}

std::optional<QString> ScriptedDialogs::pickPrinter(const QString& current)
{
    return nextPick("Printer", current);
}

std::optional<QString> ScriptedDialogs::nextPick(const QString& caption, const QString& start)
{
    // Noted even when no pick is queued. An empty queue is a failure of the test, while a queued
    // nullopt is a user who cancels; the program gets nullopt in both cases.
    pickerStarts << start;
    if (picks.empty()) {
        ADD_FAILURE() << "No pick was queued for: " << caption.toStdString();
        return std::nullopt;
    }
    // The text is moved out on its own: the optimiser misreads a copy of the optional as a read of an unset one.
    const bool cancels = !picks.front();
    // Must come before pop_front(), which destroys the queued text.
    QString pick = cancels ? QString() : std::move(*picks.front());
    picks.pop_front();
    return cancels ? std::nullopt : std::optional<QString>(std::move(pick));
}

bool RecordingDesktop::open(const QString& file)
{
    // A refused file is not recorded, so the lists hold only what was accepted.
    if (works)
        opened << file;
    return works;
}

bool RecordingDesktop::print(const QString& file, const QString& printer)
{
    if (works) {
        // Both lists grow together, so the same index gives a file and its printer.
        printed << file;
        printers << printer;
    }
    return works;
}

bool RecordingDesktop::start(const QString& program, const QStringList& arguments)
{
    if (works)
        started.push_back(QStringList{program} + arguments);
    return works;
}

bool RecordingDesktop::forceForegroundWindow(const QString& title)
{
    // Matches a whole title in any case; `raised` keeps it as the program spelt it.
    const bool there = windows.contains(title, Qt::CaseInsensitive);
    if (there)
        raised << title;
    return there;
}

} // namespace corvanelle::test
