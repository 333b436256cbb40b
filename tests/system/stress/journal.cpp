#include "system/stress/journal.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace corvanelle::test::journal {
namespace {

QString fileOf(const QString& event)
{
    return "C:\\" + event + ".log";
}

} // namespace

void note(const QString& event, const QString& subject)
{
    QFile file(files::hostPath(fileOf(event)));
    ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Unbuffered));
    file.write(subject.simplified().toUtf8() + '\n');
}

QStringList read(const QString& event)
{
    if (!files::exists(fileOf(event)))
        return {};
    return QString::fromUtf8(files::read(fileOf(event))).split('\n', Qt::SkipEmptyParts);
}

} // namespace corvanelle::test::journal
