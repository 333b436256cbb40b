#pragma once

#include "library/clock.h"
#include "library/dialogs.h"
#include "platform/desktop/desktop.h"

#include <deque>
#include <functional>
#include <vector>

// The program's ways to the outside, as a test watches and answers them.
namespace corvanelle::test {

// Records every box and picker. A question or picker for which nothing was queued fails the test.
class ScriptedDialogs : public Dialogs {
public:
    std::deque<Answer> answers;                     // for the boxes that have more than an OK button
    std::deque<std::optional<QString>> picks;       // for the file, folder and printer pickers; nothing cancels
    std::function<void(const Message&)> whileShown; // what happens elsewhere while a box waits
    std::function<bool()> onKeepGoing;              // false is the user's Esc

    std::vector<Message> messages;
    QStringList notices;
    QStringList pickerStarts; // the folder or printer at which each picker opened

    // The texts of the boxes since the last call, as in EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Done")).
    QStringList takeTexts();

    // The same with their captions, each as "caption: text".
    QStringList takeBoxes();

    // An empty message when there was none.
    Message last() const { return messages.empty() ? Message{} : messages.back(); }

    Answer show(const Message& message) override;
    void notify(const QString& text, std::chrono::seconds duration) override;
    std::optional<QString> pickFile(const QString& caption, const QString& startFolder, const QStringList& extensions,
                                    const PickerWords& words) override;
    std::optional<QString> pickFolder(const QString& caption, const QString& startFolder) override;
    std::optional<QString> pickNewFile(const QString& caption, const QString& proposed) override;
    std::optional<QString> pickPrinter(const QString& current) override;
    bool keepGoing() override { return !onKeepGoing || onKeepGoing(); }
    void discardInput() override {}

private:
    std::optional<QString> nextPick(const QString& caption, const QString& start);

    std::size_t taken_ = 0;
};

// Records what is handed to the desktop, and runs nothing.
class RecordingDesktop : public Desktop {
public:
    bool works = true;   // false refuses every file and program
    QStringList windows; // the titles of the other programs' windows

    QStringList opened;
    QStringList printed;
    QStringList printers;             // one for each file printed
    std::vector<QStringList> started; // each a program and its arguments
    QStringList raised;

    bool open(const QString& file) override;
    bool print(const QString& file, const QString& printer) override;
    bool start(const QString& program, const QStringList& arguments) override;
    bool forceForegroundWindow(const QString& title) override;
};

// Stands still until it is set.
class FixedClock : public Clock {
public:
    QDateTime time{QDate(2024, 3, 5), QTime(10, 30)}; // a Tuesday

    QDateTime now() const override { return time; }
};

} // namespace corvanelle::test
