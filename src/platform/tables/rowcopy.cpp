/*
 * Copies rows from one layout to another in two passes over the models. The first adds memos that
 * already lie in memo files to the target, in the order of their old blocks. The second starts
 * each row as a blank one, copies runs of bytes into it and fills in the new block numbers in the
 * order of the models. Both passes have to meet the same memo pairs in the same order, or rows
 * would get each other's memos.
 */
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

// Two columns for which this holds convert into each other. Any other difference in type leaves
// the target column blank.
bool holdsText(const Column& column)
{
    return column.type == FieldType::Text || column.inMemoFile();
}

Plan planOf(const Layout& source, const Layout& target)
{
    // The first run is the deletion mark, byte 0 of a row, which belongs to no column. It also
    // gives the loop a run to extend.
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
        // Columns that adjoin on both sides share a run: after the mark, widths of 10 and 8 at
        // offsets 1 and 11 in both layouts make one run of 19. Were the first 12 wide in the
        // target, the second would lie at 13 there, not at 11, and start a new run.
        if (Plan::Run& last = plan.runs.back();
            last.from + last.size == from->offset && last.to + last.size == to.offset)
            last.size += size;
        else
            plan.runs.push_back({from->offset, to.offset, size});
    }
    return plan;
}

// The plan for the model at hand, which is nearly always that of the one before.
class Plans {
public:
    explicit Plans(const Layout& target) : target_(target) {}

    const Plan& of(const Row& model)
    {
        const RowBlock* block = RowBlock::of(model);
        // A row without a block gets a plan without runs or pairs, so its null pointers are not
        // followed and its copy stays blank.
        if (!block)
            plan_ = {};
        else if (plan_.source != block->layout.get())
            plan_ = planOf(*block->layout, target_);
        return plan_;
    }

private:
    const Layout& target_;
    Plan plan_;
};

bool isStoredMemo(const Plan::Pair& pair, const Row& model)
{
    // A single unsaved memo sends all memos of its row through valueOf(), which looks for each in
    // both places.
    return pair.from->inMemoFile() && pair.to->inMemoFile() && RowBlock::of(model)->unsavedMemos.empty();
}

// Returns the new blocks of the stored memos, in the order of the models. They are read in the order of their old
// blocks, so that one read serves many.
std::vector<BlockNumber> copyStoredMemos(std::span<const Row> models, Plans& plans, MemoFile& target)
{
    struct Copy {
        const MemoFile* source;
        BlockNumber block;
        std::uint32_t place;
    };
    std::vector<Copy> copies;
    std::uint32_t places = 0;
    for (const Row& model : models) {
        for (const Plan::Pair& pair : plans.of(model).memos) {
            if (!isStoredMemo(pair, model))
                continue;
            if (const BlockNumber block = RowBlock::of(model)->blockOf(RowBlock::bytesOf(model), *pair.from))
                copies.push_back({RowBlock::of(model)->memos.get(), block, places});
            // Empty memos take a place too: with old blocks 9 and 0, only 9 is copied, and place 1
            // keeps its 0.
            ++places;
        }
    }
    std::ranges::sort(copies, {}, &Copy::block);

    constexpr std::size_t readAheadPerMemo = 512;
    constexpr std::size_t mostReadAhead = 16 * 1024;
    constexpr std::size_t memosPerFlush = 1024;
    const std::size_t readAhead = std::min(copies.size() * readAheadPerMemo, mostReadAhead);
    std::map<const MemoFile*, MemoFile::Reader> readers;
    std::vector<BlockNumber> blocks(places);
    for (std::size_t done = 0; const Copy& copy : copies) {
        MemoFile::Reader& reader = readers.try_emplace(copy.source, *copy.source, readAhead).first->second;
        blocks[copy.place] = target.add(reader.read(copy.block));
        if (++done % memosPerFlush == 0)
            target.flush();
    }
    return blocks;
}

} // namespace

void copyRows(std::span<const Row> models, const Layout& layout, MemoFile* memos,
              const std::function<void(const std::string& rows)>& take)
{
    constexpr std::size_t blockSize = 256 * 1024;
    const std::vector<const Column*> logicals = layout.columnsOf(FieldType::Logical);
    Plans plans(layout);
    // Null `memos` suits only a layout without memo columns.
    const std::vector<BlockNumber> blocks = memos ? copyStoredMemos(models, plans, *memos) : std::vector<BlockNumber>();
    auto block = blocks.begin();
    std::string rows;
    for (const Row& model : models) {
        rows += layout.blankRow();
        // Taken anew for each row, as the append may have moved the string.
        char* row = &rows[rows.size() - layout.rowLength()];
        const char* bytes = RowBlock::bytesOf(model);
        const Plan& plan = plans.of(model);
        for (const Plan::Run& run : plan.runs)
            std::memcpy(row + run.to, bytes + run.from, run.size);
        for (const Column* logical : logicals) {
            if (!isDecidedLogical(logical->in(row)))
                row[logical->offset] = 'F';
        }
        for (const Plan::Pair& pair : plan.memos) {
            if (isStoredMemo(pair, model))
                putBlock(row, *pair.to, *block++);
            else
                putValue(row, *pair.to, RowBlock::of(model)->valueOf(bytes, *pair.from), memos);
        }
        // The last model hands over a block that is not full. Without models, `take` is not
        // called.
        if (rows.size() >= blockSize || &model == &models.back()) {
            take(rows);
            rows.clear();
        }
    }
}

} // namespace corvanelle::tables
