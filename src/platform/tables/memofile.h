#pragma once

#include "platform/tables/disk.h"

namespace corvanelle::tables {

using BlockNumber = std::uint32_t; // 0 for an empty memo

struct Memo {
    static constexpr std::uint32_t textKind = 1;
    static constexpr std::uint32_t pictureKind = 0;

    std::uint32_t kind = textKind;
    std::string_view data;
};

// An .FPT file. A memo is never written over, so reading one needs no lock, however old the row that points at it.
class MemoFile {
public:
    // Reads ahead, for memos that are wanted in the order of their blocks.
    class Reader {
    public:
        explicit Reader(const MemoFile& memos, std::size_t readAhead = 512)
            : file_(memos.file()), blockSize_(memos.blockSize()), readAhead_(readAhead)
        {}

        // Its data is valid until the next read.
        Memo read(BlockNumber block);

    private:
        std::string_view bytesAt(std::int64_t offset, std::size_t size);
        bool fill(std::int64_t offset, std::size_t size);

        const files::File& file_;
        int blockSize_;
        std::size_t readAhead_;
        std::int64_t start_ = 0;
        std::string window_;
    };

    MemoFile(files::File file, Durability durability);

    // The same, opened when a memo is first read or added. The caller holds the table meanwhile, and so the name leads
    // to the file; before it lets go, it calls open() if rows may yet read their memos.
    MemoFile(QString path, files::File::Mode mode, Durability durability);

    void open() const { file(); }

    // What the machine has cached of the file is trusted, and forgotten, with the rows' (see files::File): the table's
    // counter covers its memos too, which are written before the rows that point at them and never written over. The
    // cache is forgotten once more as the file comes to be trusted, or is opened trusted.
    void trustCache(bool trusted);
    void forgetCache() const noexcept;

    // Makes `file` a memo file without memos.
    static MemoFile create(files::File file, Durability durability);

    // The rest needs the table's write lock.

    // Gives the memo its blocks. It reaches the file with the next flush(), or never after discard().
    BlockNumber add(const Memo& memo);
    bool flush(); // false when there was nothing to write
    void discard();

    // Returns when all that was flushed is on disk.
    void sync();
    void publish()
    {
        if (file_)
            file_->publish();
    }

private:
    files::File& file() const;
    int blockSize() const;
    void trustFile() const;
    std::int64_t firstFreeOffset() const;
    std::int64_t roundedUp(std::int64_t size) const;

    QString path_;
    files::File::Mode mode_ = files::File::Mode::Read;
    mutable std::optional<files::File> file_; // until it is first wanted
    Durability durability_;
    mutable int blockSize_ = 0; // until it is read
    bool isCacheTrusted_ = false;
    std::int64_t addedAt_ = 0;
    std::string added_;
    bool unsynced_ = false;
};

} // namespace corvanelle::tables
