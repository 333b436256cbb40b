#include "platform/files/file.h"

#include "platform/files/host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace corvanelle::files {
namespace {

using namespace std::chrono_literals;
using Deadline = std::chrono::steady_clock::time_point;

int openDescriptor(const host::Path& path, File::Mode mode)
{
    // Without O_NONBLOCK a pipe in a file's place would hang the program.
    const int flags = (mode == File::Mode::Read ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    if (mode == File::Mode::OpenOrCreate || mode == File::Mode::CreateNew) {
        const int descriptor = ::open(path.c_str(), flags | O_CREAT | O_EXCL, DEFFILEMODE);
        if (descriptor >= 0)
            host::shareLikeParent(path);
        if (descriptor >= 0 || mode == File::Mode::CreateNew || errno != EEXIST)
            return descriptor;
    }
    return ::open(path.c_str(), flags);
}

short lockType(Sharing sharing)
{
    return sharing == Sharing::Shared ? F_RDLCK : F_WRLCK;
}

// False when another's lock is in the way.
bool tryLock(int descriptor, const QString& path, Sharing sharing, off_t start, off_t length = 1)
{
    if (host::setLock(descriptor, lockType(sharing), start, length))
        return true;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR)
        throw host::failure("lock", path);
    return false;
}

bool awaitLock(int descriptor, const QString& path, Sharing sharing, off_t byte, Deadline deadline)
{
    for (auto pause = 50us; !tryLock(descriptor, path, sharing, byte); pause = std::min(pause * 2, 2000us)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

} // namespace

File::File(const QString& path, Mode mode) : path_(path), descriptor_(openDescriptor(host::pathOf(path), mode))
{
    if (descriptor_ < 0)
        throw host::failure(mode == Mode::CreateNew ? "create" : "open", path);
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        const Error failed = host::failure("open", path);
        ::close(descriptor_);
        throw failed;
    }
    identity_ = {status.st_dev, status.st_ino};
    changedBeforeOpening_ = std::int64_t(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    isShared_ = host::isNetworkMount(descriptor_, status.st_dev);
}

std::optional<File> File::openIfThere(const QString& path, Mode mode)
{
    try {
        return File(path, mode);
    } catch (const Error&) {
        if (errno == ENOENT)
            return std::nullopt;
        throw;
    }
}

File::File(File&& other) noexcept
    : path_(std::move(other.path_)),
      descriptor_(std::exchange(other.descriptor_, -1)),
      identity_(other.identity_),
      changedBeforeOpening_(other.changedBeforeOpening_),
      isShared_(other.isShared_),
      isCacheTrusted_(other.isCacheTrusted_),
      unpublished_(std::exchange(other.unpublished_, false))
{}

File& File::operator=(File&& other) noexcept
{
    File taken(std::move(other));
    std::swap(path_, taken.path_);
    std::swap(descriptor_, taken.descriptor_);
    std::swap(identity_, taken.identity_);
    std::swap(changedBeforeOpening_, taken.changedBeforeOpening_);
    std::swap(isShared_, taken.isShared_);
    std::swap(isCacheTrusted_, taken.isCacheTrusted_);
    std::swap(unpublished_, taken.unpublished_);
    return *this;
}

File::~File()
{
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

std::int64_t File::size() const
{
    if (isShared_)
        return sizeOnServer();
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        throw host::failure("read", path_);
    return status.st_size;
}

// Also tells the client the length, which it needs in order to read beyond the end that it knew.
std::int64_t File::sizeOnServer() const
{
    struct statx status {};
    if (::statx(descriptor_, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &status) != 0)
        throw host::failure("read", path_);
    return static_cast<std::int64_t>(status.stx_size);
}

// Only whole pages can be forgotten, so the range grows to the pages that it touches.
void File::forgetPages(std::int64_t offset, std::size_t size) const noexcept
{
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    const std::int64_t start = offset / page * page;
    const std::int64_t end = (offset + static_cast<std::int64_t>(size) + page - 1) / page * page;
    ::posix_fadvise(descriptor_, start, end - start, POSIX_FADV_DONTNEED);
}

void File::forgetCache() const noexcept
{
    if (isShared_)
        ::posix_fadvise(descriptor_, 0, 0, POSIX_FADV_DONTNEED);
}

std::size_t File::readFromServer(std::int64_t offset, std::span<char> buffer) const
{
    if (isShared_ && isCacheTrusted_)
        forgetPages(offset, buffer.size());
    return read(offset, buffer);
}

std::size_t File::read(std::int64_t offset, std::span<char> buffer) const
{
    if (isShared_ && !isCacheTrusted_)
        forgetPages(offset, buffer.size());
    std::size_t done = 0;
    for (bool sizeChecked = !isShared_; done < buffer.size();) {
        const ssize_t count = ::pread(descriptor_, &buffer[done], buffer.size() - done, offset + done);
        if (count == 0 && !std::exchange(sizeChecked, true) && sizeOnServer() > offset + std::int64_t(done)) {
            forgetPages(offset + done, buffer.size() - done); // the client had an end that another has moved
            continue;
        }
        if (count == 0)
            break;
        if (count > 0)
            done += count;
        else if (errno != EINTR)
            throw host::failure("read", path_);
    }
    return done;
}

void File::write(std::int64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(descriptor_, bytes.data(), bytes.size(), offset);
        if (count >= 0) {
            bytes.remove_prefix(count);
            offset += count;
            unpublished_ = isShared_;
        } else if (errno != EINTR) {
            throw host::failure("write", path_);
        }
    }
}

void File::resize(std::int64_t size)
{
    if (::ftruncate(descriptor_, size) != 0)
        throw host::failure("write", path_);
    unpublished_ = isShared_;
}

void File::sync()
{
    if (::fdatasync(descriptor_) != 0)
        throw host::failure("write", path_);
    unpublished_ = false;
}

void File::publish()
{
    if (unpublished_)
        sync();
}

void File::renameTo(const QString& path)
{
    if (::rename(host::pathOf(path_).c_str(), host::pathOf(path).c_str()) != 0)
        throw host::failure("replace", path);
    path_ = path;
}

bool File::hold(Sharing sharing)
{
    if (!tryLock(descriptor_, path_, sharing, host::holdByte))
        return false;
    struct stat own {};
    const auto named = host::statusOf(host::pathOf(path_));
    if (named && ::fstat(descriptor_, &own) == 0 && own.st_dev == named->st_dev && own.st_ino == named->st_ino)
        return true;
    host::setLock(descriptor_, F_UNLCK, host::holdByte);
    return false;
}

// Everybody passes a turnstile on the way to the lock, and stays in it while waiting. So nobody who comes later
// overtakes, be it a stream of readers or the writer who has just let go.
bool File::lock(Sharing sharing, std::chrono::milliseconds patience) const
{
    bool locked = tryLock(descriptor_, path_, sharing, host::turnstileByte, 2);
    if (!locked) {
        const Deadline deadline = std::chrono::steady_clock::now() + patience;
        locked = awaitLock(descriptor_, path_, sharing, host::turnstileByte, deadline) &&
                 awaitLock(descriptor_, path_, sharing, host::lockByte, deadline);
    }
    host::setLock(descriptor_, F_UNLCK, host::turnstileByte);
    return locked;
}

void File::unlock() const noexcept
{
    host::setLock(descriptor_, F_UNLCK, host::lockByte);
}

std::optional<File> hold(const QString& path, Sharing sharing)
{
    try {
        // A shared hold must also work for a user who may only read the file.
        const bool mayOnlyRead = ::access(host::pathOf(path).c_str(), W_OK) != 0 && errno != ENOENT;
        File file(path, mayOnlyRead ? File::Mode::Read : File::Mode::OpenOrCreate);
        return file.hold(sharing) ? std::optional(std::move(file)) : std::nullopt;
    } catch (const Error&) {
        return std::nullopt;
    }
}

void syncFolder(const QString& folder)
{
    if (!host::syncFolder(host::pathOf(folder)))
        throw host::failure("write", folder);
}

} // namespace corvanelle::files
