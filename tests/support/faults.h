#pragma once

#include <QString>

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

// Breaks the code under test at the steps by which it changes files: each write, resize, sync, rename, link and
// unlink. The linker sends those calls through here in every test program, where syncs also cost no time; and with
// them the calls that lock, read and look at files, which LockCalls and ShareStandIn watch and answer.
namespace corvanelle::test {

enum class Fault {
    Fail,     // that one step fails, as on a hiccup of the network
    DiskFull, // that step fails, and so does every later write
    Die,      // the process ends before that step
};

// While it lives, the step of this number goes wrong; the first is 1. Fault::Die needs a process of its own.
// With `onPath`, only the steps that name a file whose host path contains it count: renames, links and unlinks; or,
// with OnPath::Syncs, only the syncs of such a file.
class FaultAt {
public:
    enum class OnPath { Names, Syncs };

    FaultAt(Fault fault, int step, std::string onPath = {}, OnPath counted = OnPath::Names);
    FaultAt(const FaultAt&) = delete;
    FaultAt& operator=(const FaultAt&) = delete;
    ~FaultAt();

    bool struck() const { return steps_ >= step_; }

    // For the linker's stand-ins: counts a step and says whether it is to fail.
    enum class Step { Write, Other };
    static bool strikes(Step step, const char* path = nullptr, const char* otherPath = nullptr);
    static bool strikesSync(int descriptor);

private:
    bool count(Step step);

    Fault fault_;
    int step_;
    std::string onPath_;
    OnPath counted_;
    int steps_ = 0;
};

// While it lives, `act` runs once, just before the first rename, link or unlink that names a file whose host path
// contains `onPath`: as another workstation's work may fall between two steps of the code under test.
class BeforeStep {
public:
    BeforeStep(std::string onPath, std::function<void()> act);
    BeforeStep(const BeforeStep&) = delete;
    BeforeStep& operator=(const BeforeStep&) = delete;
    ~BeforeStep();

    bool ran() const { return !act_; }

    // For the linker's stand-ins, through FaultAt::strikes.
    static void reach(const char* path, const char* otherPath);

private:
    std::string onPath_;
    std::function<void()> act_;
};

struct Trial {
    std::function<void()> prepare; // makes the files, and leaves none open
    std::function<bool()> act;     // the work to break; true when it reports success. It may throw Error.
    std::function<void(bool succeeded)> check;
    int stride = 1; // for work of many hundred steps: only every so many are tried
};

// Runs the trial with a fault at the first step, at the second and so on, and at last without any. Each run has an
// empty drive C: of its own. For Fault::Die `act` runs in a second process, so it must leave its traces in files.
// Stops at the first run that fails the test. Returns the number of steps.
int tryEachStep(Fault fault, const Trial& trial);

// Runs `act` in a second process that ends before the step of this number, counted as FaultAt counts it. True when
// it ended there, false when `act` ran to its end.
bool dieAt(int step, const std::string& onPath, const std::function<void()>& act);

// Records the calls that take or drop a lock (fcntl's F_OFD_SETLK) on the files whose host path contains `onPath`,
// while it lives.
class LockCalls {
public:
    explicit LockCalls(std::string onPath);
    LockCalls(const LockCalls&) = delete;
    LockCalls& operator=(const LockCalls&) = delete;
    ~LockCalls();

    struct Call {
        std::string path;
        short type; // F_RDLCK, F_WRLCK or F_UNLCK
        off_t start;
        off_t length;
    };
    const std::vector<Call>& calls() const { return calls_; }

    // How many of them took a lock of this type at this byte, on a file whose path contains `file`.
    int taken(const std::string& file, short type, off_t start) const;

    // For the stand-in of fcntl.
    static void note(int descriptor, int command, const void* argument);

private:
    std::string onPath_;
    std::vector<Call> calls_;
};

// Whether another workstation would find a writer's lock of the table file to be had, as the server tells it.
bool isWritableByAnother(const QString& path);

// Counts the reads (pread) of the files, and the listings (opendir) of the folders, whose host path contains `onPath`,
// while it lives: over a share each read is a call of the server, and each listing three.
class FileCalls {
public:
    explicit FileCalls(std::string onPath);
    FileCalls(const FileCalls&) = delete;
    FileCalls& operator=(const FileCalls&) = delete;
    ~FileCalls();

    int reads() const { return reads_; }
    int listings() const { return listings_; }

    // Of those reads, the ones that had to bring again a page of the file that an earlier one had brought, since the
    // code had the machine forget it (posix_fadvise) in between: as a client of a share, which caches what it reads,
    // asks the server for it again.
    int readsAgain() const { return readsAgain_; }

    // For the stand-ins of pread, posix_fadvise and opendir.
    static void noteRead(int descriptor, off_t offset, size_t count);
    static void noteForgetting(int descriptor, off_t offset, off_t length);
    static void noteListing(const char* path);

private:
    std::string onPath_;
    int reads_ = 0;
    int listings_ = 0;
    int readsAgain_ = 0;
    std::map<std::string, std::pair<std::set<off_t>, std::set<off_t>>> pages_; // of each file: cached, and forgotten
};

// A share's server and this machine's client of it, as the stand-ins play them for the files and folders whose host
// path contains `onPath`, while it lives: they lie on a network mount, a device of their own, whose calls can fail as a
// server fails them.
class ShareStandIn {
public:
    explicit ShareStandIn(std::string onPath);
    ShareStandIn(const ShareStandIn&) = delete;
    ShareStandIn& operator=(const ShareStandIn&) = delete;
    ~ShareStandIn();

    // Forget is this machine's own, and never fails: the client lets go of the pages that it has cached of a file
    // (posix_fadvise), so that the next reads of them go to the server.
    enum class Call { Fcntl, Pread, Pwrite, Fstat, Statx, Statfs, Rename, Opendir, Forget };

    // The next `times` calls of this kind there fail with `error`: ENOTCONN, ESTALE or EBADFD, say.
    void fail(Call call, int error, int times = 1);

    // How many calls of this kind have been made there of the files whose host path contains `file`.
    int made(Call call, const std::string& file) const;

    // The server restarts: it forgets every lock of the descriptors open there now, and the next call of each fails
    // with ENOTCONN, as a client finds its server gone. Then the descriptors answer again.
    void restart();

    // The client dies, and the share is mounted again at its place: every call of a descriptor open there now fails
    // with ENOTCONN, and each file opened again has the inode that it had, on a device of another number.
    void remount();

    // The name of the share's folder now leads to another share, whose files have the same inodes as these: every
    // call of a descriptor open there now fails with ENOTCONN, and each file opened again is another's.
    void moveElsewhere();

    // For the stand-ins: whether the call fails, with errno set, and what the share shows of its files.
    static bool strikes(Call call, int descriptor);
    static bool strikes(Call call, const char* path);
    static void showDevice(int descriptor, dev_t& device);
    static void showDevice(const char* path, dev_t& device);
    static bool isNetwork(int descriptor);
    static bool isNetwork(const char* path);
    static void closed(int descriptor);
    static FILE* mountings(const char* path);

private:
    bool isThere(int descriptor) const;
    bool isThere(const char* path) const;

    std::string onPath_;
    dev_t device_;
    std::vector<std::pair<Call, std::pair<int, int>>> failing_; // the error, and how many more calls it strikes
    std::vector<std::pair<Call, std::string>> made_;            // each call there, and the host path of its file
    std::vector<int> dead_;
    std::vector<int> restarted_;
    std::vector<std::pair<dev_t, std::string>> mounted_; // each mounting, and what it mounts
    std::string mountings_;                              // as the system lists them
};

} // namespace corvanelle::test
