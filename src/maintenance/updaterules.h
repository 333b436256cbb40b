#pragma once

#include "library/app.h"
#include "platform/console/console.h"

namespace corvanelle {

// Follows the download of an update's archive.
class DownloadWatcher {
public:
    virtual ~DownloadWatcher() = default;

    virtual void downloadStarted() = 0;
    virtual void downloaded(qint64 received, qint64 total) = 0; // the total is 0 while it is not known
    virtual void downloadEnded() = 0;
};

// Asks the update server for a newer program. If the user wants it, it is downloaded, verified and unpacked, and the
// program ends by handing over to the updater. Every other outcome is told in a box and installs nothing.
// Needs the zip program. A server that stays silent for as long as `patience` has failed.
void checkForUpdate(App& app, Console& console, DownloadWatcher& watcher,
                    std::chrono::milliseconds patience = std::chrono::seconds(30));

} // namespace corvanelle
