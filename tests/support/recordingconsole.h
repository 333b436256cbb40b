#pragma once

#include "platform/console/console.h"

#include <QStringList>

namespace corvanelle::test {

// Keeps what a batch file prints, with "(pause)" for each pause.
class RecordingConsole : public Console {
public:
    void print(const QString& line) override { lines << line; }

    void pause() override
    {
        lines << "(pause)";
        if (whilePaused)
            whilePaused();
    }

    QStringList lines;
    std::function<void()> whilePaused;
};

} // namespace corvanelle::test
