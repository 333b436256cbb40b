#pragma once

#include "library/app.h"
#include "platform/desktop/systemdesktop.h"
#include "platform/wordprocessor/writer.h"

namespace corvanelle::bench {

// A workstation whose superuser U01 is in a database. A message box fails the benchmark.
class Desk : private Dialogs {
public:
    explicit Desk(const QString& dataLocation);

    // Leaves the database, with all that it has read, and enters it again.
    void reenter();

    Writer writer{{}};
    SystemDesktop desktop{writer};
    Clock clock;
    App app{*this, desktop, writer, clock};

private:
    void enter(const QString& dataLocation);

    Answer show(const Message& message) override { throw std::runtime_error(message.text.toStdString()); }
    void notify(const QString&, std::chrono::seconds) override {}
    std::optional<QString> pickFile(const QString&, const QString&, const QStringList&, const PickerWords&) override
    {
        return {};
    }
    std::optional<QString> pickFolder(const QString&, const QString&) override { return {}; }
    std::optional<QString> pickNewFile(const QString&, const QString&) override { return {}; }
    std::optional<QString> pickPrinter(const QString&) override { return {}; }
    bool keepGoing() override { return true; }
};

} // namespace corvanelle::bench
