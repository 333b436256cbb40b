/*
 * Plays faults, locks, caches and a network share to the files layer, and records what it asks
 * for. The constructors put their object into a file-wide pointer and the destructors clear it;
 * the static functions, meant to be called around each file operation, look there and do nothing
 * when it is null. A function that answers true wants the operation to fail with the errno it has
 * set. tryEachStep() and dieAt() build on FaultAt, and use a second process where the fault is a
 * sudden death.
 */
#include "support/faults.h"

#include "platform/base/error.h"
#include "platform/files/host.h"
#include "support/sandbox.h"
#include "support/secondprocess.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

namespace corvanelle::test {
namespace {

// Tells a planned death from a normal end, which is 0, and from any other failure.
constexpr int diedStatus = 77;

// One object of each kind at a time: a second would take the place of the first, and its end would
// leave null.
FaultAt* armed = nullptr;
LockCalls* recording = nullptr;
FileCalls* counting = nullptr;
ShareStandIn* share = nullptr;
BeforeStep* waiting = nullptr;

std::string pathOfDescriptor(int descriptor)
{
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    // readlink() writes no closing zero, so the length it returns marks the end. The call may
    // change errno, so callers that must not disturb it save it first.
    const ssize_t length = ::readlink(link.c_str(), path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), length) : std::string();
}

bool names(const char* given, const std::string& part)
{
    // No path matches nothing, while an empty part matches any path that is given.
    return given != nullptr && std::string_view(given).find(part) != std::string_view::npos;
}

// Both can be true: an action may get over a fault and still succeed.
struct Outcome {
    bool struck = false;
    bool succeeded = false;
};

Outcome actHere(Fault fault, int step, const Trial& trial)
{
    const FaultAt faultAt(fault, step);
    bool succeeded = false;
    try {
        succeeded = trial.act();
    } catch (const Error& error) {
        // An Error is in order only once the fault has struck; before that it is a failure of the
        // action itself.
        EXPECT_TRUE(faultAt.struck()) << error.what();
    }
    return {faultAt.struck(), succeeded};
}

Outcome actUntilDeath(int step, const Trial& trial)
{
    // The death must take another process with it, not the test program, so all that comes back is
    // the exit status: 0 means that the action ended before reaching the step.
    SecondProcess process([&] { EXPECT_TRUE(actHere(Fault::Die, step, trial).succeeded); });
    const int status = process.wait();
    EXPECT_TRUE(status == 0 || status == diedStatus) << "exit status " << status;
    return {.struck = status == diedStatus, .succeeded = status == 0};
}

} // namespace

FaultAt::FaultAt(Fault fault, int step, std::string onPath, OnPath counted)
    : fault_(fault), step_(step), onPath_(std::move(onPath)), counted_(counted)
{
    armed = this;
}

FaultAt::~FaultAt()
{
    armed = nullptr;
}

bool FaultAt::strikes(Step step, const char* path, const char* otherPath)
{
    // Comes before the test for an armed fault, so that a waiting action runs even when no fault
    // is set.
    BeforeStep::reach(path, otherPath);
    if (armed == nullptr)
        return false;
    // With a path to watch, a step counts only if one of its two paths contains it, and not at all
    // when only syncs are counted.
    if (!armed->onPath_.empty() &&
        (armed->counted_ == OnPath::Syncs || (!names(path, armed->onPath_) && !names(otherPath, armed->onPath_))))
        return false;
    return armed->count(step);
}

bool FaultAt::strikesSync(int descriptor)
{
    // Unless syncs on a certain path are wanted, a sync is just another step and goes through the
    // usual count.
    if (armed == nullptr || armed->counted_ != OnPath::Syncs || armed->onPath_.empty())
        return strikes(Step::Other);
    if (pathOfDescriptor(descriptor).find(armed->onPath_) == std::string::npos)
        return false;
    return armed->count(Step::Other);
}

bool FaultAt::count(Step step)
{
    if (++steps_ < step_)
        return false;
    // Leaves at once, without destructors or flushing, as a killed program would.
    if (fault_ == Fault::Die)
        ::_exit(diedStatus);
    const bool isFull = fault_ == Fault::DiskFull;
    errno = isFull ? ENOSPC : EIO;
    // An input/output error strikes once. A full disk stays full for writes: set at step 3, it
    // fails step 3 whatever that is, then each later write, while other later steps go through.
    return steps_ == step_ || (isFull && step == Step::Write);
}

BeforeStep::BeforeStep(std::string onPath, std::function<void()> act) : onPath_(std::move(onPath)), act_(std::move(act))
{
    waiting = this;
}

BeforeStep::~BeforeStep()
{
    waiting = nullptr;
}

void BeforeStep::reach(const char* path, const char* otherPath)
{
    if (waiting == nullptr || !waiting->act_ || (!names(path, waiting->onPath_) && !names(otherPath, waiting->onPath_)))
        return;
    // The action makes file calls of its own, and the caller must not see their errno.
    const int error = errno;
    std::exchange(waiting->act_, {})(); // its own steps do not reach it again
    errno = error;
}

// Repeats the action with the fault one stride later each time, until it ends without meeting the
// fault. With a stride of 1 and five steps, rounds 1 to 5 are struck, round 6 is not, and the
// result is 5. With a longer stride the result can exceed the true number of steps.
int tryEachStep(Fault fault, const Trial& trial)
{
    for (int step = 1;; step += trial.stride) {
        SCOPED_TRACE("fault at step " + std::to_string(step));
        // A new sandbox for each round, so that nothing left by the last failure helps or hinders
        // the next.
        const Sandbox sandbox;
        if (trial.prepare)
            trial.prepare();
        const Outcome outcome = fault == Fault::Die ? actUntilDeath(step, trial) : actHere(fault, step, trial);
        EXPECT_TRUE(outcome.struck || outcome.succeeded) << "failed without a fault";
        EXPECT_NO_THROW(trial.check(outcome.succeeded));
        // Stops at a failed check as well, or an action that keeps failing could go on without
        // end.
        if (!outcome.struck || testing::Test::HasFailure())
            return step - 1;
    }
}

// True when the process died at the step, false when the action was over before it.
bool dieAt(int step, const std::string& onPath, const std::function<void()>& act)
{
    SecondProcess process([&] {
        const FaultAt death(Fault::Die, step, onPath);
        act();
    });
    const int status = process.wait();
    EXPECT_TRUE(status == 0 || status == diedStatus) << "exit status " << status;
    return status == diedStatus;
}

LockCalls::LockCalls(std::string onPath) : onPath_(std::move(onPath))
{
    recording = this;
}

LockCalls::~LockCalls()
{
    recording = nullptr;
}

int LockCalls::taken(const std::string& file, short type, off_t start) const
{
    // The file may be any part of the path, but type and start must match exactly. Releases are
    // recorded too, under their own type.
    return static_cast<int>(std::ranges::count_if(calls_, [&](const Call& call) {
        return call.path.find(file) != std::string::npos && call.type == type && call.start == start;
    }));
}

void LockCalls::note(int descriptor, int command, const void* argument)
{
    // The command is tested before the argument is touched, since only a lock call is known to
    // point to a struct flock.
    if (recording == nullptr || command != F_OFD_SETLK)
        return;
    const int error = errno;
    std::string path = pathOfDescriptor(descriptor);
    errno = error;
    if (path.find(recording->onPath_) == std::string::npos)
        return;
    const auto& lock = *static_cast<const struct flock*>(argument);
    recording->calls_.push_back({std::move(path), lock.l_type, lock.l_start, lock.l_len});
}

FileCalls::FileCalls(std::string onPath) : onPath_(std::move(onPath))
{
    counting = this;
}

FileCalls::~FileCalls()
{
    counting = nullptr;
}

namespace {

constexpr off_t cachedPage = 4096;

} // namespace

// Models the system's page cache: a read counts as repeated when it needs a page that was cached,
// then forgotten, and not read since.
void FileCalls::noteRead(int descriptor, off_t offset, size_t count)
{
    if (counting == nullptr)
        return;
    const int error = errno;
    const std::string path = pathOfDescriptor(descriptor);
    errno = error;
    if (path.find(counting->onPath_) == std::string::npos)
        return;
    ++counting->reads_;
    auto& [cached, forgotten] = counting->pages_[path];
    bool again = false;
    // The first and last page touched: 200 bytes from offset 4000 end at 4199 and so touch pages 0
    // and 1. A count of 0 is treated as 1, to keep the last page from falling before the first.
    for (off_t page = offset / cachedPage; page <= (offset + off_t(std::max<size_t>(count, 1)) - 1) / cachedPage;
         ++page) {
        again = again || (!cached.contains(page) && forgotten.contains(page));
        cached.insert(page);
    }
    // Adds one for the read, however many of its pages had been forgotten.
    counting->readsAgain_ += int(again);
}

void FileCalls::noteForgetting(int descriptor, off_t offset, off_t length)
{
    if (counting == nullptr)
        return;
    const int error = errno;
    const std::string path = pathOfDescriptor(descriptor);
    errno = error;
    const auto found = counting->pages_.find(path);
    // A file that was never read has no pages to forget.
    if (found == counting->pages_.end())
        return;
    auto& [cached, forgotten] = found->second;
    for (auto page = cached.begin(); page != cached.end();) {
        // A length of 0 reaches to the end of the file. Offset 4096 with length 4096 covers page 1
        // only, as page 2 starts at 8192, where the range ends.
        const bool within = *page >= offset / cachedPage && (length == 0 || *page * cachedPage < offset + length);
        if (within)
            forgotten.insert(*page);
        // Erasing makes the iterator invalid, so the loop goes on from the one that erase()
        // returns.
        page = within ? cached.erase(page) : std::next(page);
    }
}

void FileCalls::noteListing(const char* path)
{
    if (counting != nullptr && names(path, counting->onPath_))
        ++counting->listings_;
}

namespace {

// Gathers the numbers first, so that callers can act on descriptors without the folder being read.
// The list includes the one used for the reading itself, which is closed by then.
std::vector<int> openDescriptors()
{
    std::vector<int> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir("/proc/self/fd"), ::closedir);
    while (const dirent* entry = folder ? ::readdir(folder.get()) : nullptr) {
        if (entry->d_name[0] != '.')
            found.push_back(std::stoi(entry->d_name));
    }
    return found;
}

// Every share that a test program plays has a device number of its own, as does each mounting of it: the files layer
// remembers the kind of every device it has seen.
unsigned devicesGiven = 0;

} // namespace

ShareStandIn::ShareStandIn(std::string onPath) : onPath_(std::move(onPath)), device_(makedev(0x7ff, ++devicesGiven))
{
    mounted_.emplace_back(device_, "server:/volume" + std::to_string(devicesGiven));
    share = this;
}

ShareStandIn::~ShareStandIn()
{
    share = nullptr;
}

bool ShareStandIn::isThere(int descriptor) const
{
    const int error = errno;
    const bool there = pathOfDescriptor(descriptor).find(onPath_) != std::string::npos;
    errno = error;
    return there;
}

bool ShareStandIn::isThere(const char* path) const
{
    return path != nullptr && std::string_view(path).find(onPath_) != std::string_view::npos;
}

void ShareStandIn::fail(Call call, int error, int times)
{
    // Each entry carries its own count of failures left, which strikes() takes down.
    failing_.push_back({call, {error, times}});
}

// A restarted server has lost its locks. They are really released here, so another process can
// take them, and the next call on each descriptor, other than Forget, fails once.
void ShareStandIn::restart()
{
    for (const int descriptor : openDescriptors()) {
        if (!isThere(descriptor))
            continue;
        struct flock all = {.l_type = F_UNLCK, .l_whence = SEEK_SET, .l_start = 0, .l_len = 0};
        ::fcntl(descriptor, F_OFD_SETLK, &all);
        restarted_.push_back(descriptor);
    }
}

// Files open at this point are dead until closed, while paths work on under a new device number.
// The source stays the same, so the share can still be recognised.
void ShareStandIn::remount()
{
    for (const int descriptor : openDescriptors()) {
        if (isThere(descriptor))
            dead_.push_back(descriptor);
    }
    device_ = makedev(0x7ff, ++devicesGiven);
    mounted_.emplace_back(device_, mounted_.back().second);
}

void ShareStandIn::moveElsewhere()
{
    remount();
    // Here the source changes along with the device: it is another share in the same place.
    mounted_.back().second = "server:/volume" + std::to_string(devicesGiven);
}

FILE* ShareStandIn::mountings(const char* path)
{
    // Null means that this object has nothing to show for the path.
    if (share == nullptr || std::string_view(path) != "/proc/self/mountinfo")
        return nullptr;
    std::ifstream real(path);
    // Kept in the object because the stream from fmemopen() reads this very buffer; it is good
    // until the next call fills it again.
    share->mountings_.assign(std::istreambuf_iterator<char>(real), {});
    for (const auto& [device, source] : share->mounted_) {
        // One line in the format of mountinfo. The first device gives "9001 1 2047:1 / /share rw -
        // fuse.share server:/volume1 rw". Earlier mountings stay listed beside the present one.
        share->mountings_ += std::to_string(9000 + minor(device)) + " 1 " + std::to_string(major(device)) + ':' +
                             std::to_string(minor(device)) + " / /share rw - fuse.share " + source + " rw\n";
    }
    return ::fmemopen(share->mountings_.data(), share->mountings_.size(), "r");
}

int ShareStandIn::made(Call call, const std::string& file) const
{
    return static_cast<int>(std::ranges::count_if(
        made_, [&](const auto& made) { return made.first == call && made.second.find(file) != std::string::npos; }));
}

bool ShareStandIn::strikes(Call call, int descriptor)
{
    if (share == nullptr)
        return false;
    // The call is recorded whether or not it is about to fail.
    if (const int error = errno; share->isThere(descriptor)) {
        share->made_.emplace_back(call, pathOfDescriptor(descriptor));
        errno = error;
    }
    if (call == Call::Forget) // the client's own, which asks nothing of the server
        return false;
    // A dead descriptor fails each time, but a restarted one is erased by the test itself and so
    // fails only once.
    if (std::ranges::count(share->dead_, descriptor) > 0 || std::erase(share->restarted_, descriptor) > 0) {
        errno = ENOTCONN;
        return true;
    }
    // The search ends at the first entry that strikes, so one call uses up one failure; a second
    // entry for the same call comes into play when the first has run out.
    return std::ranges::any_of(share->failing_, [&](auto& failing) {
        auto& [error, times] = failing.second;
        if (failing.first != call || times == 0 || !share->isThere(descriptor))
            return false;
        --times;
        errno = error;
        return true;
    });
}

bool ShareStandIn::strikes(Call call, const char* path)
{
    // Only descriptors can be dead or restarted, so a call by path fails just when fail() asked
    // for it.
    if (share == nullptr || !share->isThere(path))
        return false;
    share->made_.emplace_back(call, path);
    return std::ranges::any_of(share->failing_, [&](auto& failing) {
        auto& [error, times] = failing.second;
        if (failing.first != call || times == 0)
            return false;
        --times;
        errno = error;
        return true;
    });
}

void ShareStandIn::showDevice(int descriptor, dev_t& device)
{
    // Replaces the real device number in the caller's result, and leaves that of files elsewhere
    // as it is.
    if (share != nullptr && share->isThere(descriptor))
        device = share->device_;
}

void ShareStandIn::showDevice(const char* path, dev_t& device)
{
    if (share != nullptr && share->isThere(path))
        device = share->device_;
}

bool ShareStandIn::isNetwork(int descriptor)
{
    return share != nullptr && share->isThere(descriptor);
}

bool ShareStandIn::isNetwork(const char* path)
{
    return share != nullptr && share->isThere(path);
}

void ShareStandIn::closed(int descriptor)
{
    if (share != nullptr) {
        // The system gives closed numbers out again; a new file under the same number must not
        // take over the old one's failure.
        std::erase(share->dead_, descriptor);
        std::erase(share->restarted_, descriptor);
    }
}

bool isWritableByAnother(const QString& path)
{
    const int descriptor = ::open(files::host::pathOf(path).c_str(), O_RDONLY | O_CLOEXEC);
    const std::optional<bool> locked = files::host::isLockedByAnother(descriptor, F_WRLCK, files::host::lockByte);
    ::close(descriptor);
    // Read only after the descriptor is closed, since value() throws when the query brought no
    // answer.
    return !locked.value();
}

} // namespace corvanelle::test
