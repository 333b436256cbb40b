#pragma once

#include <QString>

#include <thread>

namespace corvanelle {

// The word processor's own process, unseen and with a profile in `folder`.
//
// It and this helper end together, whatever the main thread is stuck in: at once when the word processor ends, and
// after a short grace when the program has closed our input.
class OfficeProcess {
public:
    OfficeProcess(const QString& program, const QString& folder);

    // How UNO reaches it.
    const QString& connection() const { return connection_; }

private:
    QString connection_;
    std::jthread watch_;
};

} // namespace corvanelle
