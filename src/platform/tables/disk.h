#pragma once

#include "platform/base/error.h"
#include "platform/files/file.h"
#include "platform/tables/access.h"

#include <functional>
#include <memory>
#include <string>

// What the three kinds of file have in common.
namespace corvanelle::tables {

enum class Durability { Synced, Unsynced };

Durability durabilityOf(Access access);
files::File::Mode modeOf(Access access);

void sync(files::File& file, Durability durability);

// `fault` completes the sentence "The file ... is damaged:".
Error damaged(const QString& path, const char* fault, Origin origin = Origin());

Error inUse(const QString& path, Origin origin = Origin());

// A file that ends before the buffer is full is damaged.
void readWhole(const files::File& file, std::int64_t offset, std::span<char> buffer);
std::string readWhole(const files::File& file, std::int64_t offset, std::size_t size);

// Refuses a size beyond the format's 2 GB.
void requireRoom(const QString& path, std::int64_t size);

// The reader-writer lock on a file, as a FileLock takes it, for a caller that lets go of it itself.
void lock(const files::File& file, files::Sharing sharing);

// The reader-writer lock on a file for as long as this object lives. The wait for it ends in an Error.
//
// A writer's lock runs `publish` before it goes, so that the next to take it reads what was written.
class FileLock {
public:
    FileLock() = default;
    FileLock(const files::File& file, files::Sharing sharing, std::function<void()> publish = {});

private:
    struct Unlock {
        std::function<void()> publish;
        void operator()(const files::File* file) const noexcept;
    };

    std::unique_ptr<const files::File, Unlock> file_;
};

} // namespace corvanelle::tables
