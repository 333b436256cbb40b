#pragma once

#include "platform/files/file.h"
#include "platform/files/host.h"
#include "platform/files/step.h"

#include <sys/stat.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// What File and Step share: a file's descriptor and the one owner of its lock state. Paths here are the system's.
namespace corvanelle::files {

// What a connection's file has of the server's locks: its hold, the reader-writer lock of the operations that run now,
// and the step that keeps a reader's lock between operations. Every change goes through here, which checks in a
// debug build that the state stays whole:
//
// - no operation ends that did not begin;
// - a lock is kept by one step at most, and only a reader's lock: a writer's lock is never kept;
// - the server has the file's reader-writer lock while an operation runs or a step keeps it, and not otherwise.
//
// Used by one thread at a time, as its File is.
class LockState {
public:
    bool isHeld() const { return held_.has_value(); }
    Sharing holding() const { return *held_; }
    void setHeld(std::optional<Sharing> held) { held_ = held; }

    // Whether the server has the reader-writer lock for this file: under it the file is never opened again, since the
    // lock would not come with it.
    bool isLocked() const { return operations_ > 0 || keeper_ != nullptr; }
    bool isInUse() const { return operations_ > 0; }

    // An operation has the lock, of this kind.
    void begin(Sharing sharing);

    // The operation has let go; true when the server's lock is to go with it.
    [[nodiscard]] bool end();

    // The step whose lock this is between operations, and what tells this keeping from every other; 0 when none.
    const Step* keeper() const { return keeper_; }
    std::uint64_t kept() const { return kept_; }

    // Keeps the reader's lock of the operation that runs now for the step, as the keeping of this number.
    void keepFor(const Step& step, std::uint64_t keeping);

    // Ends the keeping; true when the server's lock is to go with it, which it does unless an operation uses it.
    [[nodiscard]] bool endKeeping();

    // The server has let go of the lock (the descriptor has gone), and nothing runs under it now.
    void lost();

private:
    void check() const;

    std::optional<Sharing> held_;
    int operations_ = 0; // lock() calls not yet unlocked
    Sharing sharing_ = Sharing::Shared;
    const Step* keeper_ = nullptr;
    std::uint64_t kept_ = 0;
};

// The descriptor, and what the server keeps for it. It can be made again.
struct File::Connection {
    Connection(const QString& path, Mode mode);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Whether the server still knows the descriptor: it answers a question about its locks.
    bool answers() const;

    // Makes the connection whole again after the server or the client has lost it: keeps the descriptor if the server
    // still knows it, and otherwise opens the file again at its name; and either way takes its hold again, since a
    // server that restarted has forgotten it. False, with errno set, when the server cannot be reached, the name leads
    // to another file now, or another's hold is in the way.
    bool recover();

    // Drops a lock. A lock that the server failed to let go would keep everybody else out for as long as this process
    // lives. Closing the descriptor ends all its locks on any server, so then it goes, and the file is opened and held
    // again at its next use.
    bool letGo(off_t byte, off_t length = 1) noexcept;

    // Lets go of the reader-writer lock on the server.
    void letGoOfLock() noexcept;

    // Whether the file found at the name is the one that was opened. A share mounted again at the same place is a
    // device of another number, on which the server gives each file the number that it had; another share that the
    // name leads to now may have a file of that number too.
    bool isStill(int opened, const struct stat& found) const;

    QString path;
    Mode mode;
    int descriptor;
    Identity identity;
    std::atomic<bool> isLost = false;
    LockState state;
};

// The connections that hold their files, so that when a server has lost one, the others are known to be lost too.
class HeldFiles {
public:
    void add(const std::shared_ptr<File::Connection>& connection);
    std::vector<std::shared_ptr<File::Connection>> all();
};
HeldFiles& heldFiles();

// What a File asks of the steps of its thread.
struct Keeping {
    // The step that would keep a reader's lock let go now; null when none would.
    static Step* keeper();

    // Keeps the connection's reader's lock, which an operation uses now, for that step.
    static void keep(Step& step, const std::shared_ptr<File::Connection>& connection);

    // Ends the keeping of the connection's lock.
    static void letGo(File::Connection& connection) noexcept;

    // Lets go of every lock that this thread's steps keep and no operation uses; whether there was any.
    static bool letGoOfIdle() noexcept;
};

// Set when a call found the server away or a descriptor lost: then the holds of the process may have gone with them.
extern std::atomic<bool> holdsInDoubt;

short lockType(Sharing sharing);
int openDescriptor(const host::Path& path, File::Mode mode);

} // namespace corvanelle::files
