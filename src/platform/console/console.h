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
// take no input.
void runAside(const std::function<void()>& work);

} // namespace corvanelle
