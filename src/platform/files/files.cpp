/*
 * Turns paths in the system's form into host paths and has the kernel, Qt or std::filesystem look
 * at, list, make, erase or mark what lies there. Questions of kind and rights go through modeOf,
 * whose 0 turns them into a no. Erasing asks first whether a file is in use, with host::Claim for
 * one file and host::holdsFileInUse for a tree. Failures that must not pass for absence go to
 * host::failure, which reads errno, so nothing may change errno in between.
 */
#include "platform/files/files.h"

#include "platform/files/file.h"
#include "platform/files/host.h"
#include "platform/files/paths.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

#include <filesystem>

namespace corvanelle::files {
namespace {

constexpr mode_t writeRights = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t readRights = S_IRUSR | S_IRGRP | S_IROTH;

// 0 when there is nothing at the path.
mode_t modeOf(const host::Path& path)
{
    // Follows links: a link to a folder counts as a folder, and one that leads nowhere gives 0, as
    // does a look that fails.
    const auto status = host::statusOf(path);
    return status ? status->st_mode : 0;
}

bool changeMode(const host::Path& path, mode_t mode)
{
    // Modes from modeOf carry the file type as well, which chmod must not get: 0100644 becomes
    // 0644.
    return ::chmod(path.c_str(), mode & ALLPERMS) == 0;
}

QRegularExpression matcherOf(const QString& pattern)
{
    // Escaping comes first, so the wildcards are then found as "\*" and "\?": "a?.txt" becomes
    // "a\?\.txt", then "a.\.txt". "*.*" also has to match names without a dot.
    QString expression = QRegularExpression::escape(pattern == "*.*" ? "*" : pattern);
    expression.replace("\\*", ".*").replace("\\?", ".");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

bool makeLevels(const host::Path& folder)
{
    // Ends the climb at the nearest level that is there; a file in that place, or an empty path,
    // is a no. With only /a there, /a/b/c climbs to /a, then makes /a/b and /a/b/c.
    if (const mode_t mode = modeOf(folder); mode != 0 || folder.empty())
        return S_ISDIR(mode);
    if (!makeLevels(host::parentOf(folder)))
        return false;
    if (::mkdir(folder.c_str(), ACCESSPERMS) != 0)
        return S_ISDIR(modeOf(folder)); // another workstation may have been quicker
    host::shareLikeParent(folder);
    host::syncFolder(host::parentOf(folder));
    return true;
}

// Unless the failure is a share's, after which nothing may be taken for missing.
void failUnlessLocal(const QString& action, const QString& path)
{
    // FileAccess stands for a local failure, which returns to the caller; an unreachable share or
    // a failing server is thrown.
    if (Error failed = host::failure(action, path); failed.number() != ErrorNumber::FileAccess)
        throw failed;
}

} // namespace

bool exists(const QString& file)
{
    return host::isFileNamed(host::pathOf(file)).value_or(false);
}

bool isThere(const QString& file)
{
    if (const std::optional<bool> named = host::isFileNamed(host::pathOf(file)))
        return *named;
    failUnlessLocal("look for", file);
    return false;
}

bool folderExists(const QString& folder)
{
    return S_ISDIR(modeOf(host::pathOf(folder)));
}

bool isLink(const QString& entry)
{
    struct stat status {};
    return ::lstat(host::pathOf(entry).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

bool isInUse(const QString& file)
{
    return host::isInUse(host::pathOf(file));
}

QStringList list(const QString& folder, const QString& pattern, Entries entries)
{
    const QRegularExpression matcher = matcherOf(pattern);
    const std::optional<std::vector<host::Entry>> listed = host::listing(host::pathOf(folder));
    if (!listed)
        failUnlessLocal("list", folder);
    QStringList names;
    for (const host::Entry& entry : listed.value_or(std::vector<host::Entry>())) {
        // The listing has resolved links, so one to a folder counts as a folder. Devices, sockets
        // and links that lead nowhere are left out, even for All.
        const bool wanted =
            S_ISDIR(entry.kind) ? entries != Entries::Files : S_ISREG(entry.kind) && entries != Entries::Folders;
        if (wanted && !entry.name.startsWith('.') && matcher.match(entry.name).hasMatch())
            names += entry.name;
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}

QStringList listTree(const QString& folder)
{
    namespace fs = std::filesystem;
    const fs::path root = host::pathOf(folder);
    QStringList paths;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(root, error); entry != end(entry); entry.increment(error)) {
        const QString path = QFile::decodeName(entry->path().lexically_relative(root).c_str()).replace('/', '\\');
        // is_directory follows a link to a folder, which so gets its backslash though the walk
        // does not enter it. The error set here is overwritten by the increment, whose own failure
        // ends the loop.
        paths += entry->is_directory(error) ? path + '\\' : path;
    }
    if (error) {
        errno = error.value();
        throw host::failure("list", folder);
    }
    return paths;
}

bool makeFolder(const QString& folder)
{
    return makeLevels(host::pathOf(folder));
}

bool makePrivateFolder(const QString& folder)
{
    const host::Path path = host::pathOf(folder);
    // The rights come last because makeLevels has just given a new folder the group rights of its
    // parent. A folder that was there already is narrowed too.
    return makeLevels(path) && changeMode(path, S_IRWXU);
}

bool erase(const QString& file)
{
    const host::Path path = host::pathOf(file);
    // Held until the function returns, so that the claim covers the unlink.
    const host::Claim claim(path);
    // For an empty path unlink would say ENOENT, which counts as gone below, so it is refused
    // first.
    return !path.empty() && claim && claim.isStillNamed(path) &&
           (::unlink(path.c_str()) == 0 || errno == ENOENT || errno == ENOTDIR);
}

bool eraseFolder(const QString& folder)
{
    return ::rmdir(host::pathOf(folder).c_str()) == 0;
}

bool eraseTree(const QString& folder)
{
    const host::Path path = host::pathOf(folder);
    // The first two characters are the drive, such as "C:". Host paths are compared, so another
    // spelling of the drive's root that maps to the same place is refused too.
    const bool isWholeDrive = path == host::pathOf(folder.left(2));
    if (isWholeDrive || host::holdsFileInUse(path))
        return false;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
}

bool sameContent(const QString& first, const QString& second)
{
    try {
        const File one(first, File::Mode::Read);
        const File other(second, File::Mode::Read);
        const std::int64_t size = one.size();
        if (other.size() != size)
            return false;
        std::string block(host::blockSize, '\0');
        std::string otherBlock = block;
        for (std::int64_t offset = 0; offset < size; offset += host::blockSize) {
            // Whole buffers are compared, even after a short last read: what lies beyond it is
            // left from the round before, which was equal in both.
            if (one.read(offset, block) != other.read(offset, otherBlock) || block != otherBlock)
                return false;
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

QDateTime lastModified(const QString& file)
{
    return QFileInfo(hostPath(file)).lastModified();
}

bool setLastModified(const QString& file, const QDateTime& time)
{
    QFile opened(hostPath(file));
    return opened.open(QIODevice::ReadOnly) && opened.setFileTime(time, QFileDevice::FileModificationTime);
}

bool canChange(const QString& folder)
{
    return ::access(host::pathOf(folder).c_str(), W_OK | X_OK) == 0;
}

bool isReadOnly(const QString& file)
{
    const mode_t mode = modeOf(host::pathOf(file));
    // Goes by the rights alone, not by who asks: 0444 is read-only, 0464 is not.
    return mode != 0 && (mode & writeRights) == 0;
}

bool setReadOnly(const QString& file, bool readOnly)
{
    const host::Path path = host::pathOf(file);
    const mode_t mode = modeOf(path);
    if (mode != 0 && readOnly == ((mode & writeRights) == 0))
        return true;
    if (readOnly)
        return changeMode(path, mode & ~writeRights);
    // The group may write again only where it may write in the folder: 0444 becomes 0664 in a
    // folder of 0770, but 0644 in one of 0755.
    return changeMode(path, mode | S_IWUSR | (modeOf(host::parentOf(path)) & S_IWGRP));
}

bool isExecutable(const QString& file)
{
    const host::Path path = host::pathOf(file);
    return S_ISREG(modeOf(path)) && ::access(path.c_str(), X_OK) == 0;
}

bool makeExecutable(const QString& file)
{
    const host::Path path = host::pathOf(file);
    const mode_t mode = modeOf(path);
    // Whoever may read may then execute: 0640 gives 0440 >> 2 = 0110, so 0750.
    return changeMode(path, mode | ((mode & readRights) >> 2));
}

QByteArray read(const QString& file)
{
    const File source(file, File::Mode::Read);
    if (!exists(file))
        throw Error(ErrorNumber::FileAccess, file + " is not a file.");
    QByteArray content(source.size(), Qt::Uninitialized);
    // The file may have shrunk since its size was taken; without the cut the end would be
    // uninitialized bytes.
    content.truncate(source.read(0, {content.data(), static_cast<std::size_t>(content.size())}));
    return content;
}

} // namespace corvanelle::files
