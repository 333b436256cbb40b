#pragma once

#include "library/app.h"
#include "platform/desktop/systemdesktop.h"
#include "platform/wordprocessor/writer.h"

#include <deque>

namespace corvanelle::bench {

// Opens nothing for the user to see, so that a step stops at the finished file.
class NoDesktop : public Desktop {
public:
    bool open(const QString& /*file*/) override { return true; }
    bool print(const QString& /*file*/, const QString& /*printer*/) override { return true; }
    bool start(const QString& /*program*/, const QStringList& /*arguments*/) override { return false; }
    bool forceForegroundWindow(const QString& /*title*/) override { return false; }
};

// A workstation whose superuser U01 is in a database. A message box fails the benchmark, but for the questions that
// are answered in advance.
class Desk : private Dialogs {
public:
    // With `desktop`, the files and programs go there rather than to the system's desktop.
    explicit Desk(const QString& dataLocation, Desktop* desktop = nullptr);

    // Leaves the database, with all that it has read, and enters it again.
    void reenter();

    Writer writer{{}};
    SystemDesktop desktop{writer};
    Clock clock;
    App app;

    std::deque<Answer> answers; // of the questions that the work asks, in turn

private:
    void enter(const QString& dataLocation);

    Answer show(const Message& message) override;
    void notify(const QString&, std::chrono::seconds) override {}
    std::optional<QString> pickFile(const QString&, const QString&, const QStringList&, const PickerWords&) override
    {
        return {};
    }
    std::optional<QString> pickFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> pickNewFile(const QString&, const QString&) override { return {}; }
    std::optional<QString> pickPrinter(const QString&) override { return {}; }
    bool keepGoing() override { return true; }
    void discardInput() override {}
};

} // namespace corvanelle::bench
