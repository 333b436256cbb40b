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

} // namespace corvanelle::test
