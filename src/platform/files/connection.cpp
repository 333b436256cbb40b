#include "platform/files/connection.h"

#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <mutex>

namespace corvanelle::files {

std::atomic<bool> holdsInDoubt = false;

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

void LockState::check() const
{
    assert(operations_ >= 0 && "no operation ends that did not begin");
    assert((keeper_ == nullptr) == (kept_ == 0) && "a kept lock is kept by one step");
    assert((keeper_ == nullptr || sharing_ == Sharing::Shared) && "a writer's lock is never kept");
}

void LockState::begin(Sharing sharing)
{
    if (operations_ == 0 || sharing == Sharing::Exclusive)
        sharing_ = sharing;
    ++operations_;
    check();
}

bool LockState::end()
{
    assert(operations_ > 0 && "no operation ends that did not begin");
    --operations_;
    check();
    return operations_ == 0 && keeper_ == nullptr;
}

void LockState::keepFor(const Step& step, std::uint64_t keeping)
{
    assert(operations_ > 0 && keeper_ == nullptr && "a step keeps the lock of an operation that runs, once");
    keeper_ = &step;
    kept_ = keeping;
    check();
}

bool LockState::endKeeping()
{
    assert(keeper_ != nullptr && "only a kept lock stops being kept");
    keeper_ = nullptr;
    kept_ = 0;
    check();
    return operations_ == 0;
}

void LockState::lost()
{
    keeper_ = nullptr;
    kept_ = 0;
    check();
}

File::Connection::Connection(const QString& path, Mode mode)
    : path(path), mode(mode), descriptor(openDescriptor(host::pathOf(path), mode))
{}

File::Connection::~Connection()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

bool File::Connection::answers() const
{
    return host::isLockedByAnother(descriptor, F_WRLCK, host::holdByte).has_value();
}

bool File::Connection::recover()
{
    assert(!state.isLocked() && "under a lock of its own the file is never opened again");
    const auto holdAgain = [this](int on) {
        return !state.isHeld() || host::setLock(on, lockType(state.holding()), host::holdByte);
    };
    if (answers()) {
        // A server that restarted knows the descriptor again, but not the hold that came with it.
        if (!holdAgain(descriptor))
            return false;
        isLost = false;
        return true;
    }
    // Whatever made the file is done: it is only opened now.
    const int opened = openDescriptor(host::pathOf(path), mode == Mode::Read ? Mode::Read : Mode::Write);
    struct stat status {};
    const bool same = opened >= 0 && ::fstat(opened, &status) == 0 && isStill(opened, status);
    if (!same || !holdAgain(opened)) {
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

bool File::Connection::letGo(off_t byte, off_t length) noexcept
{
    if (host::setLock(descriptor, F_UNLCK, byte, length) || descriptor < 0)
        return true;
    const int error = errno;
    ::close(std::exchange(descriptor, -1));
    state.lost();
    isLost = true;
    errno = error;
    return false;
}

void File::Connection::letGoOfLock() noexcept
{
    letGo(host::turnstileByte, 2);
}

bool File::Connection::isStill(int opened, const struct stat& found) const
{
    if (found.st_ino != identity.inode)
        return false;
    if (found.st_dev == identity.device)
        return true;
    const std::string share = host::shareOf(identity.device);
    return host::isNetworkMount(opened, found.st_dev) && !share.empty() && host::shareOf(found.st_dev) == share;
}

namespace {

std::mutex heldGuard;
std::vector<std::weak_ptr<File::Connection>> held;

} // namespace

void HeldFiles::add(const std::shared_ptr<File::Connection>& connection)
{
    const std::scoped_lock locked(heldGuard);
    std::erase_if(held, [&](const auto& each) { return each.expired() || each.lock() == connection; });
    held.push_back(connection);
}

std::vector<std::shared_ptr<File::Connection>> HeldFiles::all()
{
    const std::scoped_lock locked(heldGuard);
    std::vector<std::shared_ptr<File::Connection>> found;
    for (const auto& each : held) {
        if (auto connection = each.lock())
            found.push_back(std::move(connection));
    }
    return found;
}

HeldFiles& heldFiles()
{
    static HeldFiles files;
    return files;
}

void renewHolds()
{
    for (const std::shared_ptr<File::Connection>& connection : heldFiles().all()) {
        // Taking a hold that the descriptor has already is no change. A descriptor that the server has lost is opened
        // again now, since an idle workstation may use the file next only when another has taken the database to
        // itself. A hold that another has meanwhile ruled out, or that cannot be taken, is for the file's next use to
        // find, and so is a file under a lock of its own.
        if (!connection->state.isHeld() || connection->state.isLocked())
            continue;
        if (connection->isLost ||
            !host::setLock(connection->descriptor, lockType(connection->state.holding()), host::holdByte))
            connection->isLost = !connection->recover();
    }
}

} // namespace corvanelle::files
