#include "system/stress/journal.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFile>

#include <gtest/gtest.h>

namespace corvanelle::test::journal {
namespace {

// Also in the programs that this one starts.
constexpr auto settledFolder = "CORVANELLE_STRESS_JOURNAL";

QString fileOf(const QString& event)
{
    const QString folder = qEnvironmentVariable(settledFolder);
    return folder.isEmpty() ? files::hostPath("C:\\" + event + ".log") : folder + '/' + event + ".log";
}

} // namespace

void settle()
{
    qputenv(settledFolder, QFile::encodeName(files::hostPath("C:\\")));
}

void note(const QString& event, const QString& subject)
{
    QFile file(fileOf(event));
    ASSERT_TRUE(file.open(QIODevice::Append | QIODevice::Unbuffered));
    file.write(subject.simplified().toUtf8() + '\n');
}

QStringList read(const QString& event)
{
    QFile file(fileOf(event));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace corvanelle::test::journal
