#pragma once

#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <tuple>

namespace corvanelle::files {

enum class Sharing { Shared, Exclusive };

// An open file. Every failure is an Error that names it.
//
// Holds and locks belong to this object, not to the process: two objects of one process exclude each other as two
// workstations do. They end when the object or its process does.
//
// On a network mount every workstation is a client of its own, whose caches of file data and lengths another's
// writes do not reach. There a read and a size come from the server, never from such a cache, unless the caller
// vouches for the cache; and what was written is sent to the server by publish().
//
// A server that restarts, or a connection that breaks, can leave the descriptor dead, and the holds and locks that
// came with it gone. The call that finds so fails. Then the file is opened and held again, and so is every other
// file of this process on that file system that holds and is not locked, by the next lock, read or size that is not
// made under a lock of the file's own; writes in the meantime fail, since the lock that guarded them has gone. The
// name must still lead to the same file, else that fails too. So it goes, too, when the machine's client of the share
// has died and the share is mounted again at the same place: the old descriptors are let go, and the files are opened
// afresh through the new mount.
//
// Threads: a File, and the Step that keeps its lock, is used by one thread at a time: the thread that opened it, or
// the work that runAside() runs for it while that thread waits in a Waiting. Such work may use any file, but
// meanwhile the waiting thread's timers touch none (the main menu stops its poll while the forms that run work aside
// are open). Only the list of held files and the doubt about their holds are shared between threads, under a mutex
// and in an atomic; the lock state of each file has one owner (connection.h), which checks its rules in a debug
// build.
class File {
public:
    enum class Mode {
        Read,
        Write,        // read and write a file that exists
        OpenOrCreate, // the same, making it empty when it is missing
        CreateNew,    // fails when the file exists
    };

    File(const QString& path, Mode mode);

    // Nothing when there is no such file; any other failure is an Error.
    [[nodiscard]] static std::optional<File> openIfThere(const QString& path, Mode mode);
    File(File&& other) noexcept = default;
    File& operator=(File&& other) noexcept = default;
    ~File();

    const QString& path() const { return path_; }
    std::int64_t size() const;

    // What tells this file from every other on the machine, whatever its name.
    struct Identity {
        std::uint64_t device = 0;
        std::uint64_t inode = 0;
        bool operator<(const Identity& other) const
        {
            return std::tie(device, inode) < std::tie(other.device, other.inode);
        }
    };
    const Identity& identity() const;

    // When the file's status had last changed, in nanoseconds, as this object found it on opening. With the identity
    // it tells the file from a later one that is given the same number.
    std::int64_t changedBeforeOpening() const { return changedBeforeOpening_; }

    // Whether other machines reach the file through clients of their own, with caches that do not see each other's
    // writes at once.
    bool isShared() const { return isShared_; }

    // Returns the number of bytes read, which is short only at the end of the file.
    std::size_t read(std::int64_t offset, std::span<char> buffer) const { return read(offset, buffer, buffer.size()); }

    // The same for a caller who needs only the first `needed` bytes and reads the rest ahead: a read that ends within
    // the rest takes the end that the client knows, where another machine may have written beyond it since.
    std::size_t read(std::int64_t offset, std::span<char> buffer, std::size_t needed) const;

    // The same, from the server, whatever the client has cached.
    std::size_t readFromServer(std::int64_t offset, std::span<char> buffer) const;

    // Lets reads come from what the client has cached, as they do on a local disk. Only a caller that learns of
    // every change that another machine makes, and then forgets the cache, may trust it; and it reads only while a
    // lock keeps the writers of other machines out.
    void trustCache(bool trusted) { isCacheTrusted_ = trusted; }
    void forgetCache() const noexcept;
    void write(std::int64_t offset, std::string_view bytes);
    void resize(std::int64_t size);

    // Returns when what was written is on disk.
    void sync();

    // Returns when other machines can read what was written: at once on a local disk, and on a network mount once
    // the server has it. Call it before the lock that guards the file is let go.
    void publish();

    // Renames the file in one step, with its hold and lock. A file of that name, which the caller must hold
    // exclusively, is replaced: so there is no moment at which nobody holds the name.
    void renameTo(const QString& path);

    // Marks the file as in use for as long as it is open, or changes the kind of that mark. Never waits.
    // False when another's hold is in the way, or the path no longer leads to this file. The look at the path costs a
    // call to the server on a share, which a caller that learns otherwise whether it still leads here may spare.
    enum class NameCheck { Made, Spared };
    [[nodiscard]] bool hold(Sharing sharing, NameCheck check = NameCheck::Made);

    // Ends the mark, keeping the file open; hold() takes it again.
    void letGoOfHold() noexcept;

    // The reader-writer lock for one operation, which is independent of the hold.
    // False when it was not to be had within `patience`. A stream of readers does not starve a writer.
    // Within a Step (step.h) a reader's lock is kept when it is let go; see there.
    [[nodiscard]] bool lock(Sharing sharing, std::chrono::milliseconds patience) const;
    void unlock() const noexcept;

    // While a reader's lock of this file is kept, what tells this keeping from every other; 0 when none is. Nobody
    // can have written the file in the meantime.
    std::uint64_t keptLock() const;

    // The descriptor and what the server keeps of it, which this file's source keeps to itself.
    struct Connection;

private:
    void forgetPages(std::int64_t offset, std::size_t size) const noexcept;
    std::int64_t sizeOnServer() const;
    bool tryLock(Sharing sharing, off_t start, off_t length = 1) const;
    bool awaitLock(Sharing sharing, off_t byte, std::chrono::steady_clock::time_point deadline) const;

    // The descriptor for a call that may open the file again first.
    int usable() const;
    [[noreturn]] void fail(const QString& action) const;
    [[noreturn]] void fail(const QString& action, const QString& path) const;

    // Runs the call, and once more when it found the descriptor lost and the file may be opened again.
    template <typename Call>
    auto retried(Call call) const;
    bool lockOnce(Sharing sharing, std::chrono::milliseconds patience) const;

    QString path_;
    std::shared_ptr<Connection> connection_;
    std::int64_t changedBeforeOpening_ = 0;
    bool isShared_ = false;
    bool isCacheTrusted_ = false;
    bool unpublished_ = false;
};

// Opens and holds a file whose only job is to be held, making it when it is missing. Nothing when either fails, but
// for a share whose server fails or cannot be reached: that is an Error, since nobody else need be in the way.
[[nodiscard]] std::optional<File> hold(const QString& path, Sharing sharing);

// Takes every hold of this process again where it has gone, as it does when a server restarts and its clients open
// their files again without their locks. A hold that cannot be had again is for the file's next use to find. The
// process does this itself once a call has found the server away; a workstation that may have been idle meanwhile
// calls it now and then.
void renewHolds();

// Returns when the folder's list of names is on disk.
void syncFolder(const QString& folder);

} // namespace corvanelle::files
