#include "platform/files/file.h"

#include "platform/files/connection.h"
#include "platform/files/host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace corvanelle::files {

using namespace std::chrono_literals;
using Deadline = std::chrono::steady_clock::time_point;

File::File(const QString& path, Mode mode) : path_(path), connection_(std::make_shared<Connection>(path, mode))
{
    const int descriptor = connection_->descriptor;
    if (descriptor < 0)
        throw host::failure(mode == Mode::CreateNew ? "create" : "open", path);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        throw host::failure("open", path);
    connection_->identity = {status.st_dev, status.st_ino};
    changedBeforeOpening_ = std::int64_t(status.st_ctim.tv_sec) * 1'000'000'000 + status.st_ctim.tv_nsec;
    isShared_ = host::isNetworkMount(descriptor, status.st_dev);
    if (isShared_)
        host::shareOf(status.st_dev); // remembered, for a recovery through another mounting of it to be sure of it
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

File::~File() = default;

const File::Identity& File::identity() const
{
    return connection_->identity;
}

void File::fail(const QString& action) const
{
    fail(action, path_);
}

void File::fail(const QString& action, const QString& path) const
{
    const int error = errno;
    if (isShared_ && host::mayHaveLostDescriptor(error)) {
        connection_->isLost = true;
        holdsInDoubt = true;
    }
    errno = error;
    throw isShared_ ? host::shareFailure(action, path) : host::failure(action, path);
}

// Under a lock of its own the file is never opened again: the lock would not come with it.
int File::usable() const
{
    if (holdsInDoubt.exchange(false))
        renewHolds();
    Connection& connection = *connection_;
    if (!connection.isLost || connection.state.isLocked())
        return connection.descriptor;
    const std::uint64_t device = connection.identity.device;
    if (!connection.recover())
        fail("open");
    // The server that lost this descriptor has lost the others', and with them their holds.
    for (const std::shared_ptr<Connection>& other : heldFiles().all()) {
        if (other != connection_ && !other->state.isLocked() && other->identity.device == device)
            other->recover();
    }
    return connection.descriptor;
}

template <typename Call>
auto File::retried(Call call) const
{
    try {
        return call();
    } catch (const Error&) {
        if (!connection_->isLost || connection_->state.isLocked())
            throw;
    }
    return call();
}

std::int64_t File::size() const
{
    if (isShared_)
        return sizeOnServer();
    struct stat status {};
    if (::fstat(connection_->descriptor, &status) != 0)
        fail("read");
    return status.st_size;
}

// Also tells the client the length, which it needs in order to read beyond the end that it knew.
std::int64_t File::sizeOnServer() const
{
    return retried([this] {
        struct statx status {};
        if (::statx(usable(), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &status) != 0)
            fail("read");
        return static_cast<std::int64_t>(status.stx_size);
    });
}

// Only whole pages can be forgotten, so the range grows to the pages that it touches.
void File::forgetPages(std::int64_t offset, std::size_t size) const noexcept
{
    static const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    const std::int64_t start = offset / page * page;
    const std::int64_t end = (offset + static_cast<std::int64_t>(size) + page - 1) / page * page;
    ::posix_fadvise(connection_->descriptor, start, end - start, POSIX_FADV_DONTNEED);
}

void File::forgetCache() const noexcept
{
    if (isShared_)
        ::posix_fadvise(connection_->descriptor, 0, 0, POSIX_FADV_DONTNEED);
}

std::size_t File::readFromServer(std::int64_t offset, std::span<char> buffer) const
{
    if (isShared_ && isCacheTrusted_)
        forgetPages(offset, buffer.size());
    return read(offset, buffer);
}

std::size_t File::read(std::int64_t offset, std::span<char> buffer, std::size_t needed) const
{
    return retried([&] {
        const int descriptor = usable();
        if (isShared_ && !isCacheTrusted_)
            forgetPages(offset, buffer.size());
        std::size_t done = 0;
        for (bool sizeChecked = !isShared_; done < buffer.size();) {
            const ssize_t count = ::pread(descriptor, &buffer[done], buffer.size() - done, offset + done);
            if (count == 0 && done >= needed)
                break;
            if (count == 0 && !std::exchange(sizeChecked, true) && sizeOnServer() > offset + std::int64_t(done)) {
                forgetPages(offset + done, buffer.size() - done); // the client had an end that another has moved
                continue;
            }
            if (count == 0)
                break;
            if (count > 0)
                done += count;
            else if (errno != EINTR)
                fail("read");
        }
        return done;
    });
}

void File::write(std::int64_t offset, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = ::pwrite(connection_->descriptor, bytes.data(), bytes.size(), offset);
        if (count >= 0) {
            bytes.remove_prefix(count);
            offset += count;
            unpublished_ = isShared_;
        } else if (errno != EINTR) {
            fail("write");
        }
    }
}

void File::resize(std::int64_t size)
{
    if (::ftruncate(connection_->descriptor, size) != 0)
        fail("write");
    unpublished_ = isShared_;
}

void File::sync()
{
    if (::fdatasync(connection_->descriptor) != 0)
        fail("write");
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
        fail("replace", path);
    path_ = connection_->path = path;
}

bool File::hold(Sharing sharing, NameCheck check)
{
    if (!tryLock(sharing, host::holdByte)) {
        // A server can refuse a lock of its own accord, and then no other's hold is in the way.
        if (isShared_ &&
            !host::isLockedByAnother(connection_->descriptor, lockType(sharing), host::holdByte).value_or(false))
            fail("hold");
        return false;
    }
    // Another may have put a new file at the name meanwhile, or taken the name away: on a share the server may also
    // fail the look, and say so with any error, that of a missing file included.
    const Identity& own = connection_->identity;
    const auto named = check == NameCheck::Made ? host::statusOf(host::pathOf(path_)) : std::nullopt;
    if (check == NameCheck::Spared || (named && own.device == named->st_dev && own.inode == named->st_ino)) {
        const bool wasHeld = connection_->state.isHeld();
        connection_->state.setHeld(sharing);
        if (!wasHeld)
            heldFiles().add(connection_);
        return true;
    }
    const int error = errno;
    host::setLock(connection_->descriptor, F_UNLCK, host::holdByte);
    errno = error;
    if (!named && (isShared_ || (errno != ENOENT && errno != ENOTDIR)))
        fail("hold");
    return false;
}

void File::letGoOfHold() noexcept
{
    if (connection_->state.isHeld())
        connection_->letGo(host::holdByte); // or the descriptor is closed, which ends the mark as well
    connection_->state.setHeld(std::nullopt);
}

// False when another's lock is in the way.
bool File::tryLock(Sharing sharing, off_t start, off_t length) const
{
    const int descriptor = usable();
    if (host::setLock(descriptor, lockType(sharing), start, length))
        return true;
    if (errno != EAGAIN && errno != EACCES && errno != EINTR)
        fail("lock");
    return false;
}

bool File::awaitLock(Sharing sharing, off_t byte, Deadline deadline) const
{
    for (auto pause = 50us; !tryLock(sharing, byte); pause = std::min(pause * 2, 2000us)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

// A descriptor that the server has lost is mostly found here, before the operation has done anything.
bool File::lock(Sharing sharing, std::chrono::milliseconds patience) const
{
    Connection& connection = *connection_;
    if (connection.state.keeper() != nullptr) {
        if (sharing == Sharing::Shared) {
            connection.state.begin(sharing);
            return true;
        }
        Keeping::letGo(connection);
    }
    if (!retried([&] { return lockOnce(sharing, patience); }))
        return false;
    connection.state.begin(sharing);
    if (Step* step = Keeping::keeper(); step && sharing == Sharing::Shared && connection.state.keeper() == nullptr)
        Keeping::keep(*step, connection_);
    return true;
}

std::uint64_t File::keptLock() const
{
    return connection_->state.kept();
}

// Everybody passes a turnstile on the way to the lock, and stays in it while waiting. So nobody who comes later
// overtakes, be it a stream of readers or the writer who has just let go. A writer stays in it until he lets go of the
// lock: nobody could pass him meanwhile anyway, and so one call lets go of both.
bool File::lockOnce(Sharing sharing, std::chrono::milliseconds patience) const
{
    bool locked = tryLock(sharing, host::turnstileByte, 2);
    // Another may be waiting for a lock that this thread's steps keep.
    if (!locked && Keeping::letGoOfIdle())
        locked = tryLock(sharing, host::turnstileByte, 2);
    if (!locked) {
        const Deadline deadline = std::chrono::steady_clock::now() + patience;
        locked = awaitLock(sharing, host::turnstileByte, deadline) && awaitLock(sharing, host::lockByte, deadline);
    }
    if ((!locked || sharing == Sharing::Shared) && !connection_->letGo(host::turnstileByte))
        fail("lock");
    return locked;
}

void File::unlock() const noexcept
{
    if (connection_->state.end())
        connection_->letGoOfLock();
}

std::optional<File> hold(const QString& path, Sharing sharing)
{
    try {
        // A shared hold must also work for a user who may only read the file.
        const bool mayOnlyRead = ::access(host::pathOf(path).c_str(), W_OK) != 0 && errno != ENOENT;
        File file(path, mayOnlyRead ? File::Mode::Read : File::Mode::OpenOrCreate);
        return file.hold(sharing) ? std::optional(std::move(file)) : std::nullopt;
    } catch (const Error& error) {
        if (error.isShareFailure())
            throw;
        return std::nullopt;
    }
}

void syncFolder(const QString& folder)
{
    if (!host::syncFolder(host::pathOf(folder)))
        throw host::failure("write", folder);
}

} // namespace corvanelle::files
