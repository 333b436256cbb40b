// What the linker puts in place of these calls in a test program (--wrap in CMakeLists.txt).

#include "support/faults.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/vfs.h>

#include <cstdarg>

using corvanelle::test::FaultAt;
using corvanelle::test::FileCalls;
using corvanelle::test::LockCalls;
using corvanelle::test::ShareStandIn;
using Call = ShareStandIn::Call;

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
int __real_ftruncate(int descriptor, off_t size);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
int __real_link(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_fcntl(int descriptor, int command, ...);
ssize_t __real_pread(int descriptor, void* bytes, size_t count, off_t offset);
int __real_posix_fadvise(int descriptor, off_t offset, off_t length, int advice);
int __real_fstat(int descriptor, struct stat* status);
int __real_stat(const char* path, struct stat* status);
int __real_statx(int folder, const char* path, int flags, unsigned mask, struct statx* status);
int __real_fstatfs(int descriptor, struct statfs* system);
int __real_statfs(const char* path, struct statfs* system);
DIR* __real_opendir(const char* path);
int __real_close(int descriptor);
FILE* __real_fopen(const char* path, const char* mode);

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    if (ShareStandIn::strikes(Call::Pwrite, descriptor))
        return -1;
    return FaultAt::strikes(FaultAt::Step::Write) ? -1 : __real_pwrite(descriptor, bytes, count, offset);
}

int __wrap_ftruncate(int descriptor, off_t size)
{
    return FaultAt::strikes(FaultAt::Step::Other) ? -1 : __real_ftruncate(descriptor, size);
}

int __wrap_fsync(int descriptor)
{
    return FaultAt::strikesSync(descriptor) ? -1 : 0;
}

int __wrap_fdatasync(int descriptor)
{
    return __wrap_fsync(descriptor);
}

int __wrap_rename(const char* from, const char* to)
{
    if (ShareStandIn::strikes(Call::Rename, from) || ShareStandIn::strikes(Call::Rename, to))
        return -1;
    return FaultAt::strikes(FaultAt::Step::Other, from, to) ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    if (ShareStandIn::strikes(Call::Rename, from) || ShareStandIn::strikes(Call::Rename, to))
        return -1;
    return FaultAt::strikes(FaultAt::Step::Other, from, to) ? -1
                                                            : __real_renameat2(fromFolder, from, toFolder, to, flags);
}

int __wrap_link(const char* from, const char* to)
{
    return FaultAt::strikes(FaultAt::Step::Other, from, to) ? -1 : __real_link(from, to);
}

int __wrap_unlink(const char* path)
{
    return FaultAt::strikes(FaultAt::Step::Other, path) ? -1 : __real_unlink(path);
}

// Every command that the code under test gives takes one argument at most, an int or a pointer, which the calling
// convention passes alike.
int __wrap_fcntl(int descriptor, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    void* argument = va_arg(arguments, void*);
    va_end(arguments);
    LockCalls::note(descriptor, command, argument);
    if (ShareStandIn::strikes(Call::Fcntl, descriptor))
        return -1;
    return __real_fcntl(descriptor, command, argument);
}

ssize_t __wrap_pread(int descriptor, void* bytes, size_t count, off_t offset)
{
    FileCalls::noteRead(descriptor, offset, count);
    return ShareStandIn::strikes(Call::Pread, descriptor) ? -1 : __real_pread(descriptor, bytes, count, offset);
}

int __wrap_posix_fadvise(int descriptor, off_t offset, off_t length, int advice)
{
    ShareStandIn::strikes(Call::Forget, descriptor); // only counted
    if (advice == POSIX_FADV_DONTNEED)
        FileCalls::noteForgetting(descriptor, offset, length);
    return __real_posix_fadvise(descriptor, offset, length, advice);
}

int __wrap_fstat(int descriptor, struct stat* status)
{
    if (ShareStandIn::strikes(Call::Fstat, descriptor) || __real_fstat(descriptor, status) != 0)
        return -1;
    ShareStandIn::showDevice(descriptor, status->st_dev);
    return 0;
}

int __wrap_stat(const char* path, struct stat* status)
{
    if (ShareStandIn::strikes(Call::Statx, path) || __real_stat(path, status) != 0)
        return -1;
    ShareStandIn::showDevice(path, status->st_dev);
    return 0;
}

int __wrap_statx(int folder, const char* path, int flags, unsigned mask, struct statx* status)
{
    const bool ofDescriptor = (flags & AT_EMPTY_PATH) != 0 && path != nullptr && *path == '\0';
    if (ofDescriptor ? ShareStandIn::strikes(Call::Statx, folder) : ShareStandIn::strikes(Call::Statx, path))
        return -1;
    if (__real_statx(folder, path, flags, mask, status) != 0)
        return -1;
    dev_t device = makedev(status->stx_dev_major, status->stx_dev_minor);
    ofDescriptor ? ShareStandIn::showDevice(folder, device) : ShareStandIn::showDevice(path, device);
    status->stx_dev_major = major(device);
    status->stx_dev_minor = minor(device);
    return 0;
}

int __wrap_fstatfs(int descriptor, struct statfs* system)
{
    if (ShareStandIn::strikes(Call::Statfs, descriptor) || __real_fstatfs(descriptor, system) != 0)
        return -1;
    if (ShareStandIn::isNetwork(descriptor))
        system->f_type = FUSE_SUPER_MAGIC;
    return 0;
}

int __wrap_statfs(const char* path, struct statfs* system)
{
    if (ShareStandIn::strikes(Call::Statfs, path) || __real_statfs(path, system) != 0)
        return -1;
    if (ShareStandIn::isNetwork(path))
        system->f_type = FUSE_SUPER_MAGIC;
    return 0;
}

DIR* __wrap_opendir(const char* path)
{
    FileCalls::noteListing(path);
    return ShareStandIn::strikes(Call::Opendir, path) ? nullptr : __real_opendir(path);
}

FILE* __wrap_fopen(const char* path, const char* mode)
{
    FILE* mountings = ShareStandIn::mountings(path);
    return mountings != nullptr ? mountings : __real_fopen(path, mode);
}

int __wrap_close(int descriptor)
{
    ShareStandIn::closed(descriptor);
    return __real_close(descriptor);
}

// Real Argon2id hashes, at the lowest cost.
int __wrap_crypto_pwhash_str(char* hash, const char* password, unsigned long long length, unsigned long long /*passes*/,
                             size_t /*memory*/)
{
    return crypto_pwhash_argon2id_str(hash, password, length, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
