#pragma once

#include "platform/desktop/systemdesktop.h"
#include "platform/wordprocessor/writer.h"
#include "support/fakeprogram.h"
#include "support/office/office.h"

namespace corvanelle::test {

// A desk's user, database and dialogs, with the real word processor and a printer that keeps its pages.
class WriterDesk {
public:
    explicit WriterDesk(Desk& desk);

    // The arguments with which each print job was spooled, in their order.
    QStringList jobs() const { return lp_.lines("jobs"); }

    // The text on the pages of a job; the first is 1.
    QString printedText(int job) const;

private:
    FakeProgram lp_{"lp", R"(echo "$@" >> jobs; cat > "$(wc -l < jobs).pdf")"};
    Writer writer_{{.patience = std::chrono::minutes(5)}};
    SystemDesktop desktop_{writer_};

public:
    App app;
};

// The text of a .DOC file, as an outside reader finds it.
QString textOfLetter(const QString& file);

} // namespace corvanelle::test
