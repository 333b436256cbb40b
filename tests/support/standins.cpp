// What the linker puts in place of these calls in a test program (--wrap in CMakeLists.txt).

#include "support/faults.h"

#include <sodium.h>
#include <sys/types.h>

#include <cstdarg>

using corvanelle::test::FaultAt;
using corvanelle::test::LockCalls;

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)
extern "C" {

ssize_t __real_pwrite(int descriptor, const void* bytes, size_t count, off_t offset);
int __real_ftruncate(int descriptor, off_t size);
int __real_rename(const char* from, const char* to);
int __real_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags);
int __real_link(const char* from, const char* to);
int __real_unlink(const char* path);
int __real_fcntl(int descriptor, int command, ...);

ssize_t __wrap_pwrite(int descriptor, const void* bytes, size_t count, off_t offset)
{
    return FaultAt::strikes(FaultAt::Step::Write) ? -1 : __real_pwrite(descriptor, bytes, count, offset);
}

int __wrap_ftruncate(int descriptor, off_t size)
{
    return FaultAt::strikes(FaultAt::Step::Other) ? -1 : __real_ftruncate(descriptor, size);
}

int __wrap_fsync(int /*descriptor*/)
{
    return FaultAt::strikes(FaultAt::Step::Other) ? -1 : 0;
}

int __wrap_fdatasync(int descriptor)
{
    return __wrap_fsync(descriptor);
}

int __wrap_rename(const char* from, const char* to)
{
    return FaultAt::strikes(FaultAt::Step::Other, from, to) ? -1 : __real_rename(from, to);
}

int __wrap_renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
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
    return __real_fcntl(descriptor, command, argument);
}

// Real Argon2id hashes, at the lowest cost.
int __wrap_crypto_pwhash_str(char* hash, const char* password, unsigned long long length, unsigned long long /*passes*/,
                             size_t /*memory*/)
{
    return crypto_pwhash_argon2id_str(hash, password, length, crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
}
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
