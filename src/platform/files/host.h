#pragma once

#include "platform/base/error.h"

#include <QStringList>

#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

// What the sources of this folder share. Paths here are the host's.
namespace corvanelle::files::host {

using Path = std::string;

// Locks lie beyond the end of any file, because a server may bar reading and writing where they lie.
inline constexpr off_t holdByte = 0xFFFF'FF00;
inline constexpr off_t turnstileByte = holdByte + 2;
inline constexpr off_t lockByte = turnstileByte + 1;

inline constexpr std::size_t blockSize = 256 * 1024;

// Empty, and so refused by every call to the system, when the path leads nowhere.
Path pathOf(const QString& systemPath);
Path parentOf(const Path& path);

// Links are followed. On a network mount the server is asked, so that a name that another machine has just made or
// erased is seen as it is.
std::optional<struct stat> statusOf(const Path& path);

// Whether the file lies on a file system whose clients on different machines each keep caches of their own, which
// do not see each other's changes at once.
// `device` is the one that the descriptor's status gives.
bool isNetworkMount(int descriptor, dev_t device);

// What tells a share that this machine has mounted from every other, whatever number the device of its mounting has:
// what is mounted (a server's volume, say) and which folder of it. Empty for a device that no mounting lists. A device
// is known by what it was when first asked of, so that a mounting that has since died is still known for what it was.
std::string shareOf(dev_t device);

// Whether the path names a regular file. On a network mount the name is asked of the server: a name that another
// machine has just taken away can still lead this client to the file, for as long as the file lives on under another
// name, and even a look that asks the server for the file's status finds the file then.
// Nothing when the look failed; errno then says why.
std::optional<bool> isFileNamed(const Path& path);

struct Entry {
    QString name;
    mode_t kind; // S_IFREG, S_IFDIR and so on; a link's is that of what it leads to, 0 when that is nothing
    bool isLink = false;
};

// What a folder holds, in no order. Nothing when the folder is there and cannot be listed; errno then says why.
// The kinds come with the listing, so that no look at a name, which a share's server can fail, takes an entry away.
std::optional<std::vector<Entry>> listing(const Path& folder);

// The same, empty on any failure.
QStringList entries(const Path& folder);

// Opens a file or folder just made to the group as far as its parent is, where the file system lets it.
void shareLikeParent(const Path& path);

bool syncFolder(const Path& folder);

// Takes, changes or (with F_UNLCK) drops a lock. Never waits.
bool setLock(int descriptor, short type, off_t start, off_t length = 1);

// Whether another's lock is in the way of such a lock; nothing when the question fails.
std::optional<bool> isLockedByAnother(int descriptor, short type, off_t start, off_t length = 1);

// An error that ends in the reason for the last failed call: "Cannot read C:\A.TXT: Permission denied.". Its number
// tells a failure of a share's server, and a share that cannot be reached, from any other.
Error failure(const QString& action, const QString& systemPath, Origin origin = Origin());

// The same for a file that is known to lie on a share.
Error shareFailure(const QString& action, const QString& systemPath, Origin origin = Origin());

// Whether a call that failed so may have found its descriptor dead: the server lost it, or the connection to it.
bool mayHaveLostDescriptor(int error);

// Keeps others from holding a file for as long as this object lives, so that it can be erased, moved or replaced.
// False when the file is in use. A missing file is claimed at once.
class Claim {
public:
    explicit Claim(const Path& file);
    Claim(const Claim&) = delete;
    Claim& operator=(const Claim&) = delete;
    ~Claim();

    explicit operator bool() const { return granted_; }

    // Whether the name still leads to the file claimed. On a network mount this client may know a name that another
    // machine has since given to another file, and erasing or moving goes by the name on the server.
    bool isStillNamed(const Path& file) const;

private:
    int descriptor_ = -1;
    bool granted_ = false;
};

// These only look, and so never get in the way of another's hold.
bool isInUse(const Path& file);
bool holdsFileInUse(const Path& folder);

} // namespace corvanelle::files::host
