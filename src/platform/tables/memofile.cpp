#include "platform/tables/memofile.h"

#include "platform/tables/bytes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace corvanelle::tables {
namespace {

constexpr int headerSize = 512;
constexpr int blockSizeAt = 6;
constexpr int newBlockSize = 64;
constexpr int memoHeaderSize = 8;

} // namespace

Memo MemoFile::Reader::read(BlockNumber block)
{
    if (block == 0)
        return {};
    const std::int64_t offset = std::int64_t{block} * blockSize_;
    if (offset < headerSize)
        throw damaged(file_.path(), "a memo lies in its header");
    const char* header = bytesAt(offset, memoHeaderSize).data();
    const auto kind = static_cast<std::uint32_t>(bigEndian(header, 4));
    return {kind, bytesAt(offset + memoHeaderSize, bigEndian(header + 4, 4))};
}

std::string_view MemoFile::Reader::bytesAt(std::int64_t offset, std::size_t size)
{
    const bool isInWindow = offset >= start_ && offset - start_ + size <= window_.size();
    if (!isInWindow && !fill(offset, size))
        throw damaged(file_.path(), "a memo lies beyond its end");
    return {window_.data() + (offset - start_), size};
}

bool MemoFile::Reader::fill(std::int64_t offset, std::size_t size)
{
    const bool isPossible = size <= readAhead_ || offset + static_cast<std::int64_t>(size) <= file_.size();
    start_ = offset;
    window_.resize(isPossible ? std::max(size, readAhead_) : 0);
    window_.resize(file_.read(offset, window_, size));
    return window_.size() >= size;
}

MemoFile::MemoFile(files::File file, Durability durability)
    : path_(file.path()), file_(std::move(file)), durability_(durability)
{}

MemoFile::MemoFile(QString path, files::File::Mode mode, Durability durability)
    : path_(std::move(path)), mode_(mode), durability_(durability)
{}

// Many openings of a table read no memo: over a share each opening and closing of a file is a round trip.
files::File& MemoFile::file() const
{
    if (!file_) {
        file_.emplace(path_, mode_);
        if (isCacheTrusted_)
            trustFile();
    }
    return *file_;
}

void MemoFile::trustCache(bool trusted)
{
    if (file_ && trusted && !isCacheTrusted_)
        trustFile();
    else if (file_)
        file_->trustCache(trusted);
    isCacheTrusted_ = trusted;
}

// The table forgets the cache as it sees the counter grow only through a memo file that it has open, so pages that
// another descriptor of this process filled may be older than the counter.
void MemoFile::trustFile() const
{
    file_->forgetCache();
    file_->trustCache(true);
}

void MemoFile::forgetCache() const noexcept
{
    if (file_)
        file_->forgetCache();
}

// Read when a memo is first wanted, since many openings of a table read none: the size never changes.
int MemoFile::blockSize() const
{
    if (blockSize_ == 0) {
        blockSize_ = static_cast<int>(bigEndian(&readWhole(file(), 0, headerSize)[blockSizeAt], 2));
        if (blockSize_ == 0)
            throw damaged(path_, "it is not a memo file");
    }
    return blockSize_;
}

MemoFile MemoFile::create(files::File file, Durability durability)
{
    std::string header(headerSize, '\0');
    putBigEndian(header.data(), 4, headerSize / newBlockSize);
    putBigEndian(&header[blockSizeAt], 2, newBlockSize);
    file.write(0, header);
    MemoFile memos(std::move(file), durability);
    memos.blockSize_ = newBlockSize;
    memos.unsynced_ = true;
    return memos;
}

BlockNumber MemoFile::add(const Memo& memo)
{
    if (memo.data.empty())
        return 0;
    if (added_.empty())
        addedAt_ = firstFreeOffset();
    const std::int64_t start = std::ssize(added_);
    const std::int64_t end = roundedUp(start + memoHeaderSize + std::ssize(memo.data));
    requireRoom(path_, addedAt_ + end);
    added_.resize(end);
    putBigEndian(&added_[start], 4, memo.kind);
    putBigEndian(&added_[start + 4], 4, memo.data.size());
    memo.data.copy(&added_[start + memoHeaderSize], memo.data.size());
    return static_cast<BlockNumber>((addedAt_ + start) / blockSize());
}

bool MemoFile::flush()
{
    if (added_.empty())
        return false;
    const std::string blocks = std::exchange(added_, {});
    std::array<char, 4> nextFree{};
    putBigEndian(nextFree.data(), 4, (addedAt_ + std::ssize(blocks)) / blockSize());
    file().write(addedAt_, blocks);
    file().write(0, {nextFree.data(), nextFree.size()});
    unsynced_ = true;
    return true;
}

void MemoFile::discard()
{
    added_.clear();
}

void MemoFile::sync()
{
    if (unsynced_)
        tables::sync(file(), durability_);
    unsynced_ = false;
}

// New memos go at the end of the file, whatever first free block its header states: a crash leaves that behind the
// end, and a cut or damage ahead of it, where writing would leave a gap as large as the number is wrong. Either way no
// block is used twice.
std::int64_t MemoFile::firstFreeOffset() const
{
    return roundedUp(file().size());
}

std::int64_t MemoFile::roundedUp(std::int64_t size) const
{
    return (size + blockSize() - 1) / blockSize() * blockSize();
}

} // namespace corvanelle::tables
