#include "platform/tables/disk.h"

namespace corvanelle::tables {
namespace {

constexpr std::int64_t largestFile = 0x7FFF'FFFF;

// Long enough for another workstation to rebuild a large index over a slow share.
constexpr std::chrono::seconds patience(30);

} // namespace

Durability durabilityOf(Access access)
{
    return access == Access::Scratch ? Durability::Unsynced : Durability::Synced;
}

files::File::Mode modeOf(Access access)
{
    return access == Access::ReadOnly ? files::File::Mode::Read : files::File::Mode::Write;
}

void sync(files::File& file, Durability durability)
{
    if (durability == Durability::Synced)
        file.sync();
}

Error damaged(const QString& path, const char* fault, Origin origin)
{
    return {ErrorNumber::FileDamaged, QString("The file %1 is damaged: %2.").arg(path, fault), origin};
}

Error inUse(const QString& path, Origin origin)
{
    return {ErrorNumber::FileInUse, QString("The file %1 is in use by another user.").arg(path), origin};
}

void readWhole(const files::File& file, std::int64_t offset, std::span<char> buffer)
{
    if (file.read(offset, buffer) != buffer.size())
        throw damaged(file.path(), "it ends too early");
}

std::string readWhole(const files::File& file, std::int64_t offset, std::size_t size)
{
    std::string bytes(size, '\0');
    readWhole(file, offset, bytes);
    return bytes;
}

void requireRoom(const QString& path, std::int64_t size)
{
    if (size > largestFile)
        throw Error(ErrorNumber::FileAccess, QString("The file %1 is full: it cannot grow beyond 2 GB.").arg(path));
}

void lock(const files::File& file, files::Sharing sharing)
{
    if (!file.lock(sharing, patience))
        throw inUse(file.path());
}

FileLock::FileLock(const files::File& file, files::Sharing sharing, std::function<void()> publish)
    : file_(nullptr, Unlock{std::move(publish)})
{
    lock(file, sharing);
    file_.reset(&file);
}

void FileLock::Unlock::operator()(const files::File* file) const noexcept
{
    try {
        if (publish)
            publish();
    } catch (const Error&) {
        // Nothing that another workstation must not miss is left to it: the rows, their memos, and the index's mark
        // or counter that announces them were synced before. What may be missing is the index's last stamp, without
        // which the next to find it takes the index for marked and rebuilds it; or what a rollback took back of a
        // change whose caller was told that it failed.
    }
    file->unlock();
}

} // namespace corvanelle::tables
