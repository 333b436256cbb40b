#pragma once

#include "support/printers.h"

#include <QTemporaryDir>

namespace corvanelle::test {

// An empty drive C: that lasts as long as this object. Programs that the test starts see the same drive.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    // Where drive C: lies on the host.
    QString home() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray formerHome_;
};

// While it lives, the folder's name leads nowhere, as a share's does that cannot be reached: every look at a path in
// it fails, while the files that are open there stay open. Afterwards the folder is back as it was.
class FolderAway {
public:
    explicit FolderAway(const QString& folder);
    FolderAway(const FolderAway&) = delete;
    FolderAway& operator=(const FolderAway&) = delete;
    ~FolderAway();

private:
    std::string path_;
};

} // namespace corvanelle::test
