#pragma once

#include <QString>

#include <functional>

namespace corvanelle {

// Where a batch file shows its output and waits for the user.
class Console {
public:
    virtual ~Console() = default;

    virtual void print(const QString& line) = 0;

    // Returns when the user has pressed a key.
    virtual void pause() = 0;
};

// Does slow work on files in another thread, and returns or throws as it does. Meanwhile windows are painted, but
// take no input, and the steps of this thread keep no lock (files/step.h). The work may use this thread's files, whose
// timers must then touch none of them until it is done (files/file.h).
void runAside(const std::function<void()>& work);

} // namespace corvanelle
