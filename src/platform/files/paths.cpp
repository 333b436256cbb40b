/*
 * Turns drive paths such as S:\P1\a.pdf into host paths and back, and takes paths apart. Towards
 * the host, the drive letter gives a root, the rest is cut into levels, and a folder is listed
 * only when a name is not found as written. The way back compares a host path with the root of
 * each drive and takes the longest match, which leaves Z: for what no other drive holds.
 */
#include "platform/files/paths.h"

#include "platform/files/host.h"

#include <QDir>
#include <QRegularExpression>
#include <QUuid>

#include <sys/stat.h>

namespace corvanelle::files {
namespace {

constexpr qsizetype driveLength = 2;

bool hasDrive(const QString& path)
{
    return path.size() >= driveLength && path[1] == ':' && path[0].toUpper() >= 'A' && path[0].toUpper() <= 'Z';
}

bool isThere(const QString& host)
{
    // A link counts as there even when it leads nowhere, since only the name is asked about.
    struct stat status {};
    return ::lstat(QFile::encodeName(host).constData(), &status) == 0;
}

// The levels below the drive, without "." and "..": no path leads out of its drive.
QStringList levelsOf(QString path)
{
    QStringList levels;
    for (const QString& level : path.replace('/', '\\').mid(driveLength).split('\\', Qt::SkipEmptyParts)) {
        // At the top of the drive this changes nothing: C:\A\..\..\B leaves the single level B.
        if (level == "..")
            levels.resize(std::max<qsizetype>(levels.size() - 1, 0));
        else if (level != ".")
            levels += level;
    }
    return levels;
}

// Of several spellings the lowest is taken, so that every workstation finds the same one.
QString spellingIn(const QString& folder, const QString& name)
{
    QString found;
    for (const QString& entry : host::entries(QFile::encodeName(folder + '/').toStdString())) {
        // Capitals sort first, so PLAN.TXT is taken before Plan.txt, in whatever order the listing
        // comes.
        if (entry.compare(name, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found))
            found = entry;
    }
    return found.isEmpty() ? name : found;
}

// Works upwards from the whole path, so that the usual case costs one call to the file system.
QString resolve(const QString& root, QStringList levels)
{
    if (levels.isEmpty())
        return root;
    if (isOwnName(levels.last())) {
        const QString name = levels.takeLast();
        return resolve(root, levels) + '/' + name;
    }
    QString written = root + '/' + levels.join('/');
    if (isThere(written))
        return written;
    // With In/Plan.pdf on disk and in/Plan.pdf asked for, the folder resolves to In, and the name
    // is tried there as written before the folder is listed. Comparing with the path tried above
    // saves asking for the same one twice.
    const QString name = levels.takeLast();
    const QString folder = resolve(root, levels);
    if (folder + '/' + name != written && isThere(folder + '/' + name))
        return folder + '/' + name;
    return folder + '/' + spellingIn(folder, name);
}

QString home()
{
    const QString named = qEnvironmentVariable("CORVANELLE_HOME");
    return named.isEmpty() ? QDir::homePath() + "/Corvanelle" : QDir::cleanPath(QDir().absoluteFilePath(named));
}

// The host's root is the empty text here, since a slash is put before every level.
std::optional<QString> rootOf(QChar letter)
{
    if (letter == 'C')
        return home();
    if (letter == 'Z')
        return QString();
    const QString link = resolve(home(), {"Drives", QString(letter)});
    // The link is followed only for this test, so a letter whose link is missing or dangling has
    // no root. What is returned is the link's own path.
    return QFileInfo(link).isDir() ? std::optional(link) : std::nullopt;
}

qsizetype nameStart(const QString& path)
{
    // The last of these wins: C:Plan.pdf has its name at 2, and a text with neither drive nor
    // separator at 0.
    return std::max({path.lastIndexOf('\\') + 1, path.lastIndexOf('/') + 1, hasDrive(path) ? driveLength : 0});
}

} // namespace

QString hostPath(const QString& path)
{
    // The system's calls end a path at a null character, so one with a null inside would lead to
    // another file than it names.
    if (!hasDrive(path) || path.contains(QChar::Null))
        return {};
    const std::optional<QString> root = rootOf(path[0].toUpper());
    if (!root)
        return {};
    const QString host = resolve(*root, levelsOf(path));
    return host.isEmpty() ? "/" : host;
}

QString systemPath(const QString& path)
{
    if (hasDrive(path))
        return QString(path).replace('/', '\\');
    if (path.startsWith("~/"))
        return systemPath(QDir::homePath() + path.mid(1));
    if (!path.startsWith('/'))
        return path;

    // This drops a closing slash, so the last line has to ask the path as given whether a folder
    // was meant.
    const QString host = QDir::cleanPath(QString(path).replace('\\', '/'));
    QChar drive = 'Z';
    qsizetype matched = 0;
    for (char letter = 'A'; letter < 'Z'; ++letter) {
        const std::optional<QString> root = rootOf(letter);
        if (!root)
            continue;
        // A path may come by the drive's link or by the place it leads to. With S: leading to
        // /mnt/jobs, /mnt/jobs/P1/a.pdf matches 9 characters and becomes S:\P1\a.pdf.
        for (const QString& spelling : {*root, QFileInfo(*root).canonicalFilePath()}) {
            // The added slashes keep /mnt/jobs from matching /mnt/jobs2, yet let a root match
            // itself. On a tie the earlier letter stays.
            if (spelling.size() > matched && (host + '/').startsWith(spelling + '/')) {
                drive = letter;
                matched = spelling.size();
            }
        }
    }
    const QString result = drive + (":\\" + host.mid(matched + 1).replace('/', '\\'));
    return nameOf(path).isEmpty() ? asFolder(result) : result;
}

QString ownName(const QString& kind)
{
    return '.' + kind + '-' + QUuid::createUuid().toString(QUuid::Id128);
}

bool isOwnName(const QString& name)
{
    // The kind given to ownName() must be lowercase letters a to z, or its names are not
    // recognised here.
    static const QRegularExpression own(R"(^\.[a-z]+-[0-9a-f]{32}$)");
    return own.match(name).hasMatch();
}

QString programFile()
{
    return systemPath(QFile::symLinkTarget("/proc/self/exe"));
}

QString asFolder(const QString& path)
{
    const QString trimmed = path.trimmed();
    return trimmed.isEmpty() || trimmed.endsWith('\\') ? trimmed : trimmed + '\\';
}

QString folderOf(const QString& path)
{
    return path.left(nameStart(path));
}

QString nameOf(const QString& path)
{
    return path.mid(nameStart(path));
}

QString stemOf(const QString& path)
{
    const QString name = nameOf(path);
    // Without a dot the index is -1, for which left() gives the whole name: README is its own stem
    // and has an empty extension.
    return name.left(name.lastIndexOf('.'));
}

QString extensionOf(const QString& path)
{
    return nameOf(path).mid(stemOf(path).size() + 1);
}

} // namespace corvanelle::files
