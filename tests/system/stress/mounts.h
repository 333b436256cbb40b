#pragma once

#include <QStringList>

namespace corvanelle::test {

// The host folders at which client mounts of one network volume lie, each as another machine would mount the share,
// as scripts/stress passes them. Without them the office works on the local disk.
QStringList clientMounts();

// A path below the mount of that number, in the system's form.
QString onMount(int mount, const QString& below);

} // namespace corvanelle::test
