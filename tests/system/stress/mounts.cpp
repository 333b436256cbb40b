#include "system/stress/mounts.h"

namespace corvanelle::test {

QStringList clientMounts()
{
    return qEnvironmentVariable("CORVANELLE_STRESS_MOUNTS").split(':', Qt::SkipEmptyParts);
}

QString onMount(int mount, const QString& below)
{
    return "Z:" + QString(clientMounts().value(mount)).replace('/', '\\') + '\\' + below;
}

} // namespace corvanelle::test
