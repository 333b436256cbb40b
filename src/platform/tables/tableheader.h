#pragma once

#include "platform/files/file.h"
#include "platform/tables/layout.h"

#include <array>
#include <memory>

namespace corvanelle::tables {

// The part of a .DBF file's header that never changes.
struct TableHeader {
    static constexpr int dayAt = 1;
    static constexpr int countAt = 4;
    static constexpr int stampAt = 12; // 8 of the bytes that the format reserves; see Table::stamp()
    static constexpr int flagsAt = 28;
    static constexpr int prefixSize = 32; // what comes before the columns

    static constexpr char indexFlag = 1;
    static constexpr char memoFlag = 2;
    static constexpr char containerFlag = 4;

    // Also gives the prefix as it was read, row count and all, where it is asked for.
    static TableHeader read(const files::File& file, std::array<char, prefixSize>* prefixAsRead = nullptr);

    // The header of a table without rows or index. A layout that the format cannot hold is an Error that names `path`.
    std::string encode(const QString& path) const;

    std::shared_ptr<const Layout> layout;
    std::string container; // the file name of the .DBC that it belongs to
    bool isContainer = false;
    char kind = 0x30;
    int size = 0; // as read: where the first row starts
};

} // namespace corvanelle::tables
