#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace corvanelle {

// The word processor's own process, unseen and with a profile in `folder`.
//
// Until it has been reached, a word processor that fails or asks for a restart is started again, a few times: a
// first start, with a new profile or a cold font cache, may end so before it accepts anybody. Once reached, it and this
// helper end together, whatever the main thread is stuck in: at once when the word processor ends, and after a short
// grace when the program has closed our input.
class OfficeProcess {
public:
    OfficeProcess(const QString& program, const QString& folder);

    // How UNO reaches it.
    const QString& connection() const { return connection_; }

    // Tells that UNO has reached it.
    void reached() { reached_ = true; }

private:
    QString connection_;
    std::atomic<bool> reached_ = false;
    std::jthread watch_;
};

} // namespace corvanelle
