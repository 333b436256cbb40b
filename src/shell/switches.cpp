#include "shell/switches.h"

#include "library/project.h"
#include "library/texts.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

constexpr int mostWords = 9;

QString unquotedPath(QString value)
{
    if (value.startsWith('\''))
        value.remove(0, 1);
    if (value.endsWith('\''))
        value.chop(1);
    return files::systemPath(value);
}

} // namespace

Switches parseSwitches(const QStringList& words)
{
    const QString line = words.size() <= mostWords ? words.join(' ') : QString();
    const QString name = line.left(2).toUpper();
    const QString value = line.mid(2);
    if (name == "-P")
        return {.docLocation = files::asFolder(unquotedPath(value))};
    if (name == "-I")
        return {.fixDays = value.startsWith("UKSTD") ? padded(weekendDays, 24) : value};
    if (name == "-S")
        return {.autoProject = unquotedPath(value)};
    return {};
}

} // namespace corvanelle
