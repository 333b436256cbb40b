#include "platform/files/host.h"

#include "platform/files/paths.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>

namespace corvanelle::files::host {
namespace {

constexpr int probeFlags = O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW;

bool isOpenInWordProcessor(const Path& file)
{
    const Path folder = parentOf(file) + '/';
    const std::filesystem::path name = std::filesystem::path(file).filename();
    if (name.native().starts_with("~$"))
        return false;

    // The second kind of lock file gives up the name's first letters to keep its stem within eight.
    const std::size_t dropped = std::clamp<std::size_t>(name.stem().native().size(), 6, 8) - 6;
    return statusOf(folder + ".~lock." + name.native() + '#') ||
           statusOf(folder + "~$" + name.native().substr(dropped));
}

bool isHeld(const Path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | probeFlags);
    if (descriptor < 0)
        return false;
    struct flock lock = {.l_type = F_WRLCK, .l_whence = SEEK_SET, .l_start = holdByte, .l_len = 1};
    const bool held = ::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(descriptor);
    return held;
}

bool isNetworkType(decltype(statfs::f_type) type)
{
    constexpr std::array<decltype(statfs::f_type), 8> networked = {NFS_SUPER_MAGIC,  SMB_SUPER_MAGIC,  SMB2_SUPER_MAGIC,
                                                                   CIFS_SUPER_MAGIC, FUSE_SUPER_MAGIC, CEPH_SUPER_MAGIC,
                                                                   V9FS_MAGIC,       AFS_SUPER_MAGIC};
    return std::ranges::count(networked, type) > 0;
}

// A file system's kind is asked once a device: over a network that is a round trip to the server. A question that
// fails tells nothing, and is asked again next time; meanwhile the device is taken for a share, on which every
// safeguard holds.
bool isNetworkDevice(dev_t device, const std::function<bool(struct statfs&)>& ask)
{
    static std::mutex guard;
    static std::map<dev_t, bool> known;
    const std::scoped_lock locked(guard);
    if (const auto found = known.find(device); found != known.end())
        return found->second;
    struct statfs system {};
    const int error = errno;
    if (!ask(system)) {
        errno = error;
        return true;
    }
    return known[device] = isNetworkType(system.f_type);
}

bool isConnectionLost(int error)
{
    constexpr std::array lost = {ENOTCONN,  ESHUTDOWN,    ECONNABORTED, ECONNRESET,  ECONNREFUSED, ETIMEDOUT,
                                 EHOSTDOWN, EHOSTUNREACH, ENETDOWN,     ENETUNREACH, ENETRESET};
    return std::ranges::count(lost, error) > 0;
}

bool isAbsence(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

enum class Reach { Local, Network, Lost };

// How the place of a path is reached: the nearest level of it that is there tells.
Reach reachOf(const QString& systemPath)
{
    Path level = pathOf(systemPath);
    if (level.empty() && systemPath.size() >= 2 && systemPath[1] == ':') // the drive leads nowhere now
        level = pathOf(QString("C:\\Drives\\") + systemPath[0]);
    for (; !level.empty(); level = parentOf(level)) {
        struct statfs system {};
        if (::statfs(level.c_str(), &system) == 0)
            return isNetworkType(system.f_type) ? Reach::Network : Reach::Local;
        if (isConnectionLost(errno))
            return Reach::Lost;
        if (!isAbsence(errno)) // a local disk answers this of any level that is there
            return Reach::Network;
        if (level == "/")
            break;
    }
    return Reach::Local;
}

// A look-up for a name that is to be made must not be answered from what the client has cached of names, so it asks
// the server. Linking the folder to the name is such a look-up, and can make nothing: no system links a folder.
std::optional<bool> isNamedOnServer(const Path& path)
{
    if (::linkat(AT_FDCWD, parentOf(path).c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 || errno == EEXIST)
        return true;
    if (errno == EPERM || isAbsence(errno))
        return false;
    return std::nullopt;
}

// The mountings of this machine, by device: the kind of file system, what is mounted and which folder of it.
std::map<dev_t, std::string> mountings()
{
    std::map<dev_t, std::string> found;
    const std::unique_ptr<FILE, int (*)(FILE*)> table(::fopen("/proc/self/mountinfo", "re"), ::fclose);
    char* line = nullptr;
    std::size_t size = 0;
    while (table && ::getline(&line, &size, table.get()) > 0) {
        std::istringstream fields(line);
        std::string id, parent, numbers, root, place, field, kind, source;
        fields >> id >> parent >> numbers >> root >> place;
        while (fields >> field && field != "-") {
        }
        fields >> kind >> source;
        unsigned major = 0, minor = 0;
        if (std::sscanf(numbers.c_str(), "%u:%u", &major, &minor) == 2)
            found.emplace(makedev(major, minor), kind + ' ' + source + ' ' + root);
    }
    std::free(line);
    return found;
}

} // namespace

std::string shareOf(dev_t device)
{
    static std::mutex guard;
    static std::map<dev_t, std::string> known;
    const std::scoped_lock locked(guard);
    if (const auto found = known.find(device); found != known.end())
        return found->second;
    known.merge(mountings()); // what is known already stays as it was
    return known[device];
}

bool isNetworkMount(int descriptor, dev_t device)
{
    return isNetworkDevice(device, [&](struct statfs& system) { return ::fstatfs(descriptor, &system) == 0; });
}

std::optional<bool> isFileNamed(const Path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return isAbsence(errno) ? std::optional(false) : std::nullopt;
    if (!S_ISREG(status.st_mode))
        return false;
    const bool isOnNetwork =
        isNetworkDevice(status.st_dev, [&](struct statfs& system) { return ::statfs(path.c_str(), &system) == 0; });
    if (!isOnNetwork)
        return true;
    // The look-up brings the client's view of the name up to date, and with it the status.
    const std::optional<bool> named = isNamedOnServer(path);
    if (!named || !*named)
        return named;
    if (::stat(path.c_str(), &status) != 0)
        return isAbsence(errno) ? std::optional(false) : std::nullopt;
    return S_ISREG(status.st_mode);
}

Path pathOf(const QString& systemPath)
{
    return QFile::encodeName(hostPath(systemPath)).toStdString();
}

Path parentOf(const Path& path)
{
    return std::filesystem::path(path).parent_path();
}

std::optional<struct stat> statusOf(const Path& path)
{
    struct statx found {};
    if (::statx(AT_FDCWD, path.c_str(), AT_STATX_FORCE_SYNC, STATX_BASIC_STATS, &found) != 0)
        return std::nullopt;
    const auto timeOf = [](const statx_timestamp& time) { return timespec{time.tv_sec, time.tv_nsec}; };
    struct stat status {};
    status.st_dev = makedev(found.stx_dev_major, found.stx_dev_minor);
    status.st_ino = found.stx_ino;
    status.st_mode = found.stx_mode;
    status.st_nlink = found.stx_nlink;
    status.st_uid = found.stx_uid;
    status.st_gid = found.stx_gid;
    status.st_size = static_cast<off_t>(found.stx_size);
    status.st_atim = timeOf(found.stx_atime);
    status.st_mtim = timeOf(found.stx_mtime);
    status.st_ctim = timeOf(found.stx_ctime);
    return status;
}

std::optional<std::vector<Entry>> listing(const Path& folder)
{
    std::vector<Entry> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> opened(::opendir(folder.c_str()), ::closedir);
    if (!opened)
        return isAbsence(errno) ? std::optional(found) : std::nullopt;
    for (errno = 0; const dirent* entry = ::readdir(opened.get()); errno = 0) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        mode_t kind = DTTOIF(entry->d_type);
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) {
            const int error = errno;
            const auto status = statusOf(folder + '/' + entry->d_name);
            kind = status ? status->st_mode & S_IFMT : 0;
            errno = error;
        }
        found.push_back({QFile::decodeName(entry->d_name), kind, entry->d_type == DT_LNK});
    }
    if (errno != 0)
        return std::nullopt;
    return found;
}

QStringList entries(const Path& folder)
{
    QStringList names;
    for (const Entry& entry : listing(folder).value_or(std::vector<Entry>()))
        names += entry.name;
    return names;
}

void shareLikeParent(const Path& path)
{
    // The client has the status of what it has just made from the call that made it. The folder's rights are asked of
    // the server: another machine may have changed them, and they may be what keeps a private document private.
    struct stat own {};
    const auto parent = statusOf(parentOf(path));
    if (::stat(path.c_str(), &own) != 0 || !parent)
        return;
    if (own.st_gid != parent->st_gid && ::chown(path.c_str(), static_cast<uid_t>(-1), parent->st_gid) != 0)
        return; // the parent's rights are not meant for the group that the file has
    const mode_t groupRights = (own.st_mode & S_IXUSR) != 0 ? S_IRWXG : S_IRGRP | S_IWGRP;
    const mode_t mode = (own.st_mode & ~S_IRWXG) | (parent->st_mode & groupRights);
    if (mode != own.st_mode)
        ::chmod(path.c_str(), mode & ALLPERMS);
}

bool syncFolder(const Path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    // Some network file systems cannot sync a folder, and have no need to.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    ::close(descriptor);
    return synced;
}

bool setLock(int descriptor, short type, off_t start, off_t length)
{
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = start, .l_len = length};
    return ::fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

bool mayHaveLostDescriptor(int error)
{
    return error == EBADF || error == EBADFD || error == ESTALE || isConnectionLost(error);
}

std::optional<bool> isLockedByAnother(int descriptor, short type, off_t start, off_t length)
{
    struct flock lock = {.l_type = type, .l_whence = SEEK_SET, .l_start = start, .l_len = length};
    if (::fcntl(descriptor, F_OFD_GETLK, &lock) != 0)
        return std::nullopt;
    return lock.l_type != F_UNLCK;
}

namespace {

Error failureIn(Reach reach, const QString& action, const QString& systemPath, Origin origin)
{
    const int error = errno;
    // A path that leads nowhere because its share has gone away fails for that reason, whatever the call said.
    const int cause = reach == Reach::Lost && !isConnectionLost(error) ? ENOTCONN : error;
    const QString reason = QString::fromLocal8Bit(std::strerror(cause));
    const QString message = QString("Cannot %1 %2: %3.").arg(action, systemPath, reason);
    if (isConnectionLost(error))
        reach = Reach::Lost;
    errno = error;
    switch (reach) {
    case Reach::Lost:
        return {ErrorNumber::Unreachable,
                QString("The share %1 cannot be reached. %2").arg(systemPath.left(2), message), origin};
    case Reach::Network: return {ErrorNumber::ServerFailed, message, origin};
    case Reach::Local: break;
    }
    return {ErrorNumber::FileAccess, message, origin};
}

} // namespace

Error failure(const QString& action, const QString& systemPath, Origin origin)
{
    const int error = errno;
    const Reach reach = reachOf(systemPath);
    errno = error;
    return failureIn(reach, action, systemPath, origin);
}

Error shareFailure(const QString& action, const QString& systemPath, Origin origin)
{
    const int error = errno;
    const Reach reach = reachOf(systemPath);
    errno = error;
    return failureIn(reach == Reach::Lost ? reach : Reach::Network, action, systemPath, origin);
}

Claim::Claim(const Path& file) : descriptor_(::open(file.c_str(), O_RDWR | probeFlags))
{
    // Only a file that can be written can be held against others; of any other we can but ask.
    if (descriptor_ >= 0)
        granted_ = setLock(descriptor_, F_WRLCK, holdByte) && !isOpenInWordProcessor(file);
    else
        granted_ = !isInUse(file);
}

bool Claim::isStillNamed(const Path& file) const
{
    struct stat own {};
    if (descriptor_ < 0 || ::fstat(descriptor_, &own) != 0 || !isNetworkMount(descriptor_, own.st_dev))
        return true;
    const std::string name = std::filesystem::path(file).filename();
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(parentOf(file).c_str()), ::closedir);
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        if (entry->d_name == name)
            return entry->d_ino == own.st_ino;
    }
    return false;
}

Claim::~Claim()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

bool isInUse(const Path& file)
{
    return statusOf(file) && (isHeld(file) || isOpenInWordProcessor(file));
}

bool holdsFileInUse(const Path& folder)
{
    // A folder that cannot be listed, in full, may hold such a file.
    const std::optional<std::vector<Entry>> found = listing(folder);
    if (!found)
        return true;
    return std::ranges::any_of(*found, [&](const Entry& entry) {
        const Path path = folder + '/' + QFile::encodeName(entry.name).toStdString();
        if (entry.kind == S_IFDIR)
            return !entry.isLink && holdsFileInUse(path);
        return entry.kind == S_IFREG && isInUse(path);
    });
}

} // namespace corvanelle::files::host
