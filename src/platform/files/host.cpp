#include "platform/files/host.h"

#include "platform/files/paths.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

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

} // namespace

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
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

QStringList entries(const Path& folder)
{
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    while (const dirent* entry = listing ? ::readdir(listing.get()) : nullptr) {
        if (const std::string_view name = entry->d_name; name != "." && name != "..")
            names += QFile::decodeName(entry->d_name);
    }
    return names;
}

void shareLikeParent(const Path& path)
{
    const auto own = statusOf(path);
    const auto parent = statusOf(parentOf(path));
    if (!own || !parent)
        return;
    if (own->st_gid != parent->st_gid && ::chown(path.c_str(), static_cast<uid_t>(-1), parent->st_gid) != 0)
        return; // the parent's rights are not meant for the group that the file has
    const mode_t groupRights = (own->st_mode & S_IXUSR) != 0 ? S_IRWXG : S_IRGRP | S_IWGRP;
    const mode_t mode = (own->st_mode & ~S_IRWXG) | (parent->st_mode & groupRights);
    if (mode != own->st_mode)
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

Error failure(const QString& action, const QString& systemPath, Origin origin)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    return Error(ErrorNumber::FileAccess, QString("Cannot %1 %2: %3.").arg(action, systemPath, reason), origin);
}

Claim::Claim(const Path& file) : descriptor_(::open(file.c_str(), O_RDWR | probeFlags))
{
    // Only a file that can be written can be held against others; of any other we can but ask.
    if (descriptor_ >= 0)
        granted_ = setLock(descriptor_, F_WRLCK, holdByte) && !isOpenInWordProcessor(file);
    else
        granted_ = !isInUse(file);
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
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && isInUse(entry->path()))
            return true;
    }
    return false;
}

} // namespace corvanelle::files::host
