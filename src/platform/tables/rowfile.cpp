#include "platform/tables/rowfile.h"

#include "platform/tables/bytes.h"

#include <algorithm>
#include <array>

namespace corvanelle::tables {
namespace {

constexpr std::string_view endOfRows = "\x1A";
constexpr int blockSize = 256 * 1024;

// Over a network every lock is a round trip to the server, so a scan takes more under each, from the machine's cache.
constexpr int sharedBlockSize = 16 * 1024 * 1024;

} // namespace

RowFile::RowFile(files::File file, Durability durability)
    : file_(std::move(file)),
      durability_(durability),
      readUnder_(file_.keptLock()),
      header_(TableHeader::read(file_, &prefixAsRead_))
{}

RowFile RowFile::create(files::File file, const TableHeader& header, Durability durability)
{
    file.write(0, header.encode(file.path()).append(endOfRows));
    RowFile rows(std::move(file), durability);
    rows.writeCount(0);
    rows.refresh();
    rows.changed_ = true;
    return rows;
}

void RowFile::refresh()
{
    // Only the first refresh may take the header as it was read, and only while the lock that it was read under is
    // kept.
    const bool isReadUnderKeptLock = readUnder_ != 0 && readUnder_ == file_.keptLock();
    readUnder_ = 0;
    std::array<char, TableHeader::prefixSize> prefix = prefixAsRead_;
    if (!isReadUnderKeptLock && file_.readFromServer(0, prefix) != prefix.size())
        throw damaged(file_.path(), "it ends too early");
    const auto count = static_cast<RowNumber>(littleEndian(&prefix[TableHeader::countAt], 4));
    sizeAtRefresh_.reset();
    if (count != count_ && (count > INT32_MAX || offsetOf(count + 1) > *(sizeAtRefresh_ = file_.size())))
        throw damaged(file_.path(), "some of its rows are missing");
    count_ = committedCount_ = count;
    flags_ = prefix[TableHeader::flagsAt];
}

int RowFile::rowsInBlock() const
{
    return (file_.isShared() ? sharedBlockSize : blockSize) / layout().rowLength();
}

void RowFile::setIndexed(bool indexed)
{
    if (indexed == isIndexed())
        return;
    const auto flags = static_cast<char>(flags_ ^ TableHeader::indexFlag);
    file_.write(TableHeader::flagsAt, {&flags, 1});
    flags_ = flags;
    changed_ = true;
}

RowNumber RowFile::countOnServer() const
{
    std::array<char, 4> bytes{};
    if (file_.readFromServer(TableHeader::countAt, bytes) != bytes.size())
        throw damaged(file_.path(), "it ends too early");
    return static_cast<RowNumber>(littleEndian(bytes.data(), bytes.size()));
}

std::uint64_t RowFile::readStamp() const
{
    std::array<char, 8> bytes{};
    if (file_.readFromServer(TableHeader::stampAt, bytes) != bytes.size())
        throw damaged(file_.path(), "it ends too early");
    return littleEndian(bytes.data(), bytes.size());
}

std::uint64_t RowFile::stampAsOpened() const
{
    return littleEndian(&prefixAsRead_[TableHeader::stampAt], 8);
}

void RowFile::writeStamp(std::uint64_t stamp)
{
    std::array<char, 8> bytes{};
    putLittleEndian(bytes.data(), bytes.size(), stamp);
    file_.write(TableHeader::stampAt, {bytes.data(), bytes.size()});
    changed_ = true;
}

void RowFile::read(RowNumber first, std::span<char> buffer) const
{
    readWhole(file_, offsetOf(first), buffer);
}

void RowFile::append(std::string_view rows)
{
    const std::int64_t end = offsetOf(count_ + 1);
    requireRoom(file_.path(), end + std::ssize(rows) + std::ssize(endOfRows));
    try {
        file_.write(end, std::string(rows).append(endOfRows));
    } catch (const Error&) {
        cutAfter(count_);
        throw;
    }
    count_ += rows.size() / layout().rowLength();
    sizeAtRefresh_.reset();
    changed_ = true;
}

// One write of no more than what differs: the less is written, the less a power cut can tear.
void RowFile::overwrite(RowNumber number, std::string_view stored, std::string_view changed)
{
    const auto first = std::ranges::mismatch(stored, changed).in1 - stored.begin();
    const auto end = stored.rend() - std::mismatch(stored.rbegin(), stored.rend(), changed.rbegin()).first;
    if (first >= end)
        return;
    if (!changed_)
        writeCount(committedCount_); // for its date, and first, so that no write can fail after the row's
    Patch before{offsetOf(number) + first, std::string(stored.substr(first, end - first))};
    try {
        file_.write(before.offset, changed.substr(first, end - first));
    } catch (const Error&) {
        restore(before);
        throw;
    }
    overwritten_.push_back(std::move(before));
    changed_ = true;
}

void RowFile::commit()
{
    if (!changed_)
        return;
    if (hasGrown()) {
        sync(file_, durability_);
        writeCount(count_);
    }
    sync(file_, durability_);
    committedCount_ = count_;
    overwritten_.clear();
    changed_ = false;
}

void RowFile::rollBack() noexcept
{
    std::for_each(overwritten_.rbegin(), overwritten_.rend(), [this](const Patch& patch) { restore(patch); });
    overwritten_.clear();
    changed_ = false;
    if (!hasGrown())
        return;
    count_ = committedCount_;
    try {
        writeCount(count_);
        cutAfter(count_);
    } catch (const Error&) {
        // The header may count the new rows, so they have to stay.
    }
}

std::int64_t RowFile::offsetOf(RowNumber number) const
{
    return header_.size + std::int64_t{number - 1} * layout().rowLength();
}

void RowFile::writeCount(RowNumber count)
{
    const QDate today = QDate::currentDate();
    std::array<char, 7> bytes = {static_cast<char>(today.year() % 100), static_cast<char>(today.month()),
                                 static_cast<char>(today.day())};
    putLittleEndian(&bytes[TableHeader::countAt - TableHeader::dayAt], 4, count);
    file_.write(TableHeader::dayAt, {bytes.data(), bytes.size()});
}

void RowFile::restore(const Patch& patch) noexcept
{
    try {
        file_.write(patch.offset, patch.bytes);
    } catch (const Error&) {
        // The failure that led here is the one to report.
    }
}

void RowFile::dropLeftOvers()
{
    if (hasLeftOvers())
        cutAfter(count_);
}

void RowFile::requireCounted(RowNumber covered) const
{
    if (covered > count_ && hasLeftOvers())
        throw damaged(file_.path(), "its row count is lower than its index says");
}

// The length that the last refresh found goes with the count that it found, if no row has been added or cut since.
bool RowFile::hasLeftOvers() const
{
    const std::int64_t size = sizeAtRefresh_ ? *sizeAtRefresh_ : file_.size(); // value_or() would ask anyway
    return size > offsetOf(count_ + 1) + std::ssize(endOfRows);
}

// Some programs read up to the end mark instead of counting.
void RowFile::cutAfter(RowNumber last) noexcept
{
    count_ = last;
    sizeAtRefresh_.reset();
    try {
        file_.resize(offsetOf(last + 1) + std::ssize(endOfRows));
        file_.write(offsetOf(last + 1), endOfRows);
    } catch (const Error&) {
        // The next append writes over what is left.
    }
}

} // namespace corvanelle::tables
