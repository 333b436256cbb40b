#include "platform/tables/rowcopy.h"

#include "platform/tables/cells.h"

#include <algorithm>
#include <cstring>

namespace corvanelle::tables {
namespace {

// How a row of one layout becomes a row of another.
struct Plan {
    struct Run {
        int from;
        int to;
        int size;
    };
    struct Pair {
        const Column* from;
        const Column* to;
    };

    const Layout* source = nullptr;
    std::vector<Run> runs;   // bytes that are copied as they are
    std::vector<Pair> memos; // columns of which one or both are kept in a memo file
};

struct MemoCopy {
    const MemoFile* source;
    BlockNumber block;
    char* row;
    const Column* column;
};

bool holdsText(const Column& column)
{
    return column.type == FieldType::Text || column.inMemoFile();
}

Plan planOf(const Layout& source, const Layout& target)
{
    Plan plan{.source = &source, .runs = {{0, 0, 1}}};
    for (const Column& to : target.columns()) {
        const Column* from = source.find(to.name);
        if (!from || (from->type != to.type && !(holdsText(*from) && holdsText(to))))
            continue;
        if (from->inMemoFile() || to.inMemoFile()) {
            plan.memos.push_back({from, &to});
            continue;
        }
        const int size = std::min(from->width, to.width);
        if (Plan::Run& last = plan.runs.back();
            last.from + last.size == from->offset && last.to + last.size == to.offset)
            last.size += size;
        else
            plan.runs.push_back({from->offset, to.offset, size});
    }
    return plan;
}

// In the order of their blocks, so that one read serves many memos.
void copyMemos(std::vector<MemoCopy>& copies, MemoFile& target)
{
    constexpr std::size_t readAheadPerMemo = 512;
    constexpr std::size_t mostReadAhead = 16 * 1024;
    std::ranges::sort(copies, {}, &MemoCopy::block);
    std::map<const MemoFile*, MemoFile::Reader> readers;
    const std::size_t readAhead = std::min(copies.size() * readAheadPerMemo, mostReadAhead);
    for (const MemoCopy& copy : copies) {
        MemoFile::Reader& reader = readers.try_emplace(copy.source, *copy.source, readAhead).first->second;
        putBlock(copy.row, *copy.column, target.add(reader.read(copy.block)));
    }
}

} // namespace

std::string copyRows(std::span<const Row> models, const Layout& layout, MemoFile* memos)
{
    std::string rows;
    rows.reserve(models.size() * layout.rowLength()); // so that no row moves while a copy points at it
    std::vector<MemoCopy> copies;
    Plan plan;
    for (const Row& model : models) {
        char* row = rows.data() + rows.size();
        rows += layout.blankRow();
        const RowBlock* block = RowBlock::of(model);
        if (!block)
            continue;
        if (plan.source != block->layout.get())
            plan = planOf(*block->layout, layout);
        const char* bytes = RowBlock::bytesOf(model);
        for (const Plan::Run& run : plan.runs)
            std::memcpy(row + run.to, bytes + run.from, run.size);
        for (const auto& [from, to] : plan.memos) {
            if (!from->inMemoFile() || !to->inMemoFile() || !block->unsavedMemos.empty())
                putValue(row, *to, block->valueOf(bytes, *from), memos);
            else if (const BlockNumber stored = blockIn(from->in(bytes)))
                copies.push_back({block->memos.get(), stored, row, to});
        }
    }
    if (memos)
        copyMemos(copies, *memos);
    return rows;
}

} // namespace corvanelle::tables
