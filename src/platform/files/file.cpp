#include "platform/files/file.h"

#include "platform/files/host.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace corvanelle::files {

using namespace std::chrono_literals;
using Deadline = std::chrono::steady_clock::time_point;

namespace {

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

} // namespace

// The descriptor, and what the server keeps for it: the hold. It can be made again.
struct File::Connection {
    Connection(const QString& path, Mode mode)
        : path(path), mode(mode), descriptor(openDescriptor(host::pathOf(path), mode))
    {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }

    // Whether the server still knows the descriptor: it answers a question about its locks.
    bool answers() const { return host::isLockedByAnother(descriptor, F_WRLCK, host::holdByte).has_value(); }

    // Keeps the descriptor if the server still knows it, and otherwise opens the file again at its name and takes its
    // hold again. False, with errno set, when the server cannot be reached, the name leads to another file now, or
    // another's hold is in the way.
    bool recover()
    {
        if (answers()) {
            isLost = false;
            return true;
        }
        // Whatever made the file is done: it is only opened now.
        const int opened = openDescriptor(host::pathOf(path), mode == Mode::Read ? Mode::Read : Mode::Write);
        struct stat status {};
        const bool same = opened >= 0 && ::fstat(opened, &status) == 0 && isStill(opened, status);
        if (!same || (held && !host::setLock(opened, lockType(*held), host::holdByte))) {
            const int error = opened < 0 ? errno : same ? EAGAIN : ESTALE;
            if (opened >= 0)
                ::close(opened);
            errno = error;
            return false;
        }
        // The old descriptor may lead to a client that is gone: what it held went with it.
        ::close(std::exchange(descriptor, opened));
        identity.device = status.st_dev;
        isLost = false;
        return true;
    }

    // Drops a lock. A lock that the server failed to let go would keep everybody else out for as long as this process
    // lives. Closing the descriptor ends all its locks on any server, so then it goes, and the file is opened and held
    // again at its next use.
    bool letGo(off_t byte, off_t length = 1) noexcept
    {
        if (host::setLock(descriptor, F_UNLCK, byte, length) || descriptor < 0)
            return true;
        const int error = errno;
        ::close(std::exchange(descriptor, -1));
        isLost = true;
        errno = error;
        return false;
    }

    // Whether the file found at the name is the one that was opened. A share mounted again at the same place is a
    // device of another number, on which the server gives each file the number that it had.
    bool isStill(int opened, const struct stat& found) const
    {
        if (found.st_ino != identity.inode)
            return false;
        return found.st_dev == identity.device || host::isNetworkMount(opened, found.st_dev);
    }

    QString path;
    Mode mode;
    int descriptor;
    Identity identity;
    std::optional<Sharing> held;
    bool isLost = false;
    int locks = 0;          // taken by lock() and not yet let go, a kept one included
    std::uint64_t kept = 0; // the keeping of a reader's lock, as keptLock() tells it
};

namespace {

// The connections that hold their files, so that when a server has lost one, the others are known to be lost too.
class HeldFiles {
public:
    void add(const std::shared_ptr<File::Connection>& connection)
    {
        const std::scoped_lock locked(guard_);
        std::erase_if(connections_, [&](const auto& each) { return each.expired() || each.lock() == connection; });
        connections_.push_back(connection);
    }

    std::vector<std::shared_ptr<File::Connection>> all()
    {
        const std::scoped_lock locked(guard_);
        std::vector<std::shared_ptr<File::Connection>> found;
        for (const auto& each : connections_) {
            if (auto connection = each.lock())
                found.push_back(std::move(connection));
        }
        return found;
    }

private:
    std::mutex guard_;
    std::vector<std::weak_ptr<File::Connection>> connections_;
};

HeldFiles& heldFiles()
{
    static HeldFiles files;
    return files;
}

// Set when a call found the server away or a descriptor lost: then the holds of the process may have gone with them.
std::atomic<bool> holdsInDoubt = false;

// The readers' locks that KeptLocks keeps. A file that is closed meanwhile ends its own.
class Keeping {
public:
    void begin()
    {
        const std::scoped_lock locked(guard_);
        ++depth_;
    }

    // Ends the keeping when the last KeptLocks does.
    void end() noexcept
    {
        const std::scoped_lock locked(guard_);
        if (--depth_ > 0)
            return;
        for (const auto& each : std::exchange(kept_, {})) {
            if (const auto connection = each.lock(); connection && connection->kept != 0)
                letGo(*connection);
        }
    }

    bool isOn()
    {
        const std::scoped_lock locked(guard_);
        return depth_ > 0 && pauses_ == 0;
    }

    void pause()
    {
        const std::scoped_lock locked(guard_);
        ++pauses_;
        letGoAll();
    }

    void resume()
    {
        const std::scoped_lock locked(guard_);
        --pauses_;
    }

    void keep(const std::shared_ptr<File::Connection>& connection)
    {
        const std::scoped_lock locked(guard_);
        connection->kept = ++keepings_;
        ++connection->locks;
        kept_.push_back(connection);
    }

    // Lets go of every kept lock that no operation uses now, and says whether there was any.
    bool letGoAll() noexcept
    {
        const std::scoped_lock locked(guard_);
        bool anyLetGo = false;
        std::erase_if(kept_, [&](const std::weak_ptr<File::Connection>& each) {
            const auto connection = each.lock();
            if (!connection || connection->kept == 0)
                return true;
            if (connection->locks > 1)
                return false;
            letGo(*connection);
            anyLetGo = true;
            return true;
        });
        return anyLetGo;
    }

    // An operation that uses the lock now lets it go itself, at its end.
    void letGo(File::Connection& connection) noexcept
    {
        const std::scoped_lock locked(guard_);
        connection.kept = 0;
        connection.locks = std::max(connection.locks - 1, 0);
        if (connection.locks == 0)
            connection.letGo(host::lockByte);
    }

private:
    std::recursive_mutex guard_;
    int depth_ = 0;
    int pauses_ = 0;
    std::uint64_t keepings_ = 0;
    std::vector<std::weak_ptr<File::Connection>> kept_;
};

Keeping& keeping()
{
    static Keeping all;
    return all;
}

} // namespace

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
    const int error = errno;
    if (isShared_ && host::mayHaveLostDescriptor(error)) {
        connection_->isLost = true;
        holdsInDoubt = true;
    }
    errno = error;
    throw isShared_ ? host::shareFailure(action, path_) : host::failure(action, path_);
}

// Under a lock of its own the file is never opened again: the lock would not come with it.
int File::usable() const
{
    if (holdsInDoubt.exchange(false))
        renewHolds();
    Connection& connection = *connection_;
    if (!connection.isLost || connection.locks > 0)
        return connection.descriptor;
    const std::uint64_t device = connection.identity.device;
    if (!connection.recover())
        fail("open");
    // The server that lost this descriptor has lost the others', and with them their holds.
    for (const std::shared_ptr<Connection>& other : heldFiles().all()) {
        if (other != connection_ && other->locks == 0 && other->identity.device == device)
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
        if (!connection_->isLost || connection_->locks > 0)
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

std::size_t File::read(std::int64_t offset, std::span<char> buffer) const
{
    return retried([&] {
        const int descriptor = usable();
        if (isShared_ && !isCacheTrusted_)
            forgetPages(offset, buffer.size());
        std::size_t done = 0;
        for (bool sizeChecked = !isShared_; done < buffer.size();) {
            const ssize_t count = ::pread(descriptor, &buffer[done], buffer.size() - done, offset + done);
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
        throw host::failure("replace", path);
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
        if (!std::exchange(connection_->held, sharing))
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
    if (connection_->held.has_value())
        connection_->letGo(host::holdByte); // or the descriptor is closed, which ends the mark as well
    connection_->held.reset();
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
    if (connection.kept != 0) {
        if (sharing == Sharing::Shared) {
            ++connection.locks;
            return true;
        }
        keeping().letGo(connection);
    }
    const bool locked = retried([&] { return lockOnce(sharing, patience); });
    if (locked && sharing == Sharing::Shared && keeping().isOn())
        keeping().keep(connection_);
    return locked;
}

std::uint64_t File::keptLock() const
{
    return connection_->kept;
}

// Everybody passes a turnstile on the way to the lock, and stays in it while waiting. So nobody who comes later
// overtakes, be it a stream of readers or the writer who has just let go. A writer stays in it until he lets go of the
// lock: nobody could pass him meanwhile anyway, and so one call lets go of both.
bool File::lockOnce(Sharing sharing, std::chrono::milliseconds patience) const
{
    bool locked = tryLock(sharing, host::turnstileByte, 2);
    // Another may be waiting for a lock that this process keeps.
    if (!locked && keeping().letGoAll())
        locked = tryLock(sharing, host::turnstileByte, 2);
    if (!locked) {
        const Deadline deadline = std::chrono::steady_clock::now() + patience;
        locked = awaitLock(sharing, host::turnstileByte, deadline) && awaitLock(sharing, host::lockByte, deadline);
    }
    if ((!locked || sharing == Sharing::Shared) && !connection_->letGo(host::turnstileByte))
        fail("lock");
    connection_->locks += locked ? 1 : 0;
    return locked;
}

void File::unlock() const noexcept
{
    if (connection_->kept == 0)
        connection_->letGo(host::turnstileByte, 2);
    connection_->locks = std::max(connection_->locks - 1, 0);
    if (connection_->kept != 0 && !keeping().isOn()) // the keeping was paused while the operation used the lock
        keeping().letGo(*connection_);
}

KeptLocks::KeptLocks()
{
    keeping().begin();
}

KeptLocks::~KeptLocks()
{
    keeping().end();
}

bool KeptLocks::areOn()
{
    return keeping().isOn();
}

UnkeptLocks::UnkeptLocks()
{
    keeping().pause();
}

UnkeptLocks::~UnkeptLocks()
{
    keeping().resume();
}

void renewHolds()
{
    for (const std::shared_ptr<File::Connection>& connection : heldFiles().all()) {
        // Taking a hold that the descriptor has already is no change; one that another has meanwhile ruled out,
        // or that cannot be taken, is for the file's next use to find.
        if (connection->held && !connection->isLost &&
            !host::setLock(connection->descriptor, lockType(*connection->held), host::holdByte))
            connection->isLost = true;
    }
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
