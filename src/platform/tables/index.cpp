#include "platform/tables/index.h"

#include "platform/base/codepage.h"
#include "platform/tables/bytes.h"
#include "platform/tables/indexbuilder.h"
#include "platform/tables/ledger.h"

#include <algorithm>
#include <utility>

namespace corvanelle::tables {
namespace {

constexpr int mostTags = 255;

// The counter at which this process last found what the machine caches of each index, and of its rows, to be as they
// are on the server. While every user of the cache forgets it on seeing the counter change, it holds nothing older.
Ledger<std::uint32_t>& soundCaches()
{
    static Ledger<std::uint32_t> ledger;
    return ledger;
}

} // namespace

std::vector<IndexTag> defineTags(const std::vector<WantedTag>& wanted, const Layout& layout)
{
    std::vector<IndexTag> tags;
    for (const auto& [name, expression, order] : wanted) {
        std::optional<IndexTag> tag = IndexTag::define(name, expression, order, layout);
        if (tag && std::ranges::find(tags, tag->name, &IndexTag::name) == tags.end())
            tags.push_back(std::move(*tag));
    }
    return tags;
}

Index::Index(const QString& path, Access access, std::vector<WantedTag> wanted, RowFile& rows, MemoFile* memos)
    : file_(path), access_(access), wanted_(std::move(wanted)), rows_(rows), memos_(memos)
{}

void Index::refresh()
{
    file_.trim();
    mark_ = Mark::None;
    announced_ = false;
    const bool isUnchanged = isExclusive(access_) || (file_.isOpen() && file_.readStamp() == stamp_);
    if (!isUnchanged && file_.isOpen())
        forgetCaches(); // otherwise load() decides, by what the process knows of the index that it opens
    if (!stale_ && count_ == rows_.count() && isUnchanged)
        return;

    rows_.refresh();
    if (!file_.isOpen() && rows_.isIndexed() && !rows_.header().isContainer)
        file_.openIfThere(modeOf(access_));
    if (stale_ || file_.isOpen() || count_ != rows_.count())
        load();
}

void Index::load()
{
    stale_ = true;
    file_.clear();
    count_ = rows_.count();
    bool isSound = true;
    if (file_.isOpen()) {
        // An index that the process has not found sound at any counter yet has what the machine caches of it
        // forgotten before its stamp is read, not after: the page that brings the stamp from the server, under this
        // lock, then serves the header that is read next.
        const bool isUnknown = !soundCaches().knows(file_.identity());
        if (isUnknown)
            forgetCaches();
        // Only our own stamp says that its counter follows every change.
        const Stamp found = file_.readStamp();
        const bool followsChanges = found.rowsCovered.has_value();
        if (!isUnknown && (!followsChanges || !soundCaches().isFoundAt(file_.identity(), found.counter)))
            forgetCaches();
        adopt(found);
        trustCaches(followsChanges);
        if (found.rowsCovered && *found.rowsCovered != Stamp::marked)
            rows_.requireCounted(*found.rowsCovered);
        isSound = stamp_.rowsCovered.value_or(count_) == count_;
        try {
            tags_ = readTags();
        } catch (const Error& error) {
            // Having a table to oneself is the way to mend its index.
            const bool isMended = !isSound || (isExclusive(access_) && !wanted_.empty());
            if (error.number() != ErrorNumber::FileDamaged || !isMended)
                throw;
            isSound = false;
        }
    } else {
        // Without a counter only a table that nobody else has open can trust what was cached since it was opened.
        forgetCaches();
        rows_.file().trustCache(isExclusive(access_));
        if (memos_)
            memos_->trustCache(isExclusive(access_));
        tags_.clear();
    }
    stale_ = !adoptWanted() || !isSound;
}

// What this process writes through the machine's cache leaves it sound.
void Index::adopt(const Stamp& stamp)
{
    stamp_ = stamp;
    if (file_.isOpen())
        soundCaches().note(file_.identity(), stamp.counter);
}

void Index::trustCaches(bool trusted)
{
    rows_.file().trustCache(trusted);
    if (memos_)
        memos_->trustCache(trusted);
    file_.trustCache(trusted);
}

void Index::forgetCaches() const noexcept
{
    rows_.file().forgetCache();
    if (memos_)
        memos_->forgetCache();
    file_.forgetCache();
}

std::vector<IndexTag> Index::readTags()
{
    const auto readTag = [this](PageOffset offset) {
        std::optional<IndexTag> tag = IndexTag::decode(file_.read(offset, IndexTag::headerSize), rows_.layout());
        if (!tag || (offset == 0 && tag->keyLength != IndexTag::nameLength))
            throw damaged(file_.path(), "it is not an index");
        tag->header = offset;
        return *tag;
    };
    constexpr int entrySize = IndexTag::nameLength + rowNumberSize;
    IndexTag directory = readTag(0);
    const std::string entries = tree(directory).collect({.high = std::string(entrySize, '\xFF')}, mostTags);
    std::vector<IndexTag> tags;
    for (std::string_view rest = entries; !rest.empty(); rest.remove_prefix(entrySize)) {
        tags.push_back(readTag(rowNumberOf(rest.substr(0, entrySize))));
        tags.back().name = inCapitals(unpadded(rest.substr(0, IndexTag::nameLength)));
    }
    return tags;
}

// Gives each wanted tag its own expression, however the file spells it. False when one has to be built.
bool Index::adoptWanted()
{
    bool hasAll = true;
    for (IndexTag& tag : defineTags(wanted_, rows_.layout())) {
        IndexTag* stored = find(tag.name);
        if (stored && stored->keyLength == tag.keyLength && !stored->isPartial) {
            stored->key = std::move(tag.key);
            stored->order = tag.order;
        } else if (!stored || access_ != Access::ReadOnly) {
            hasAll = false;
        }
    }
    return hasAll;
}

std::vector<IndexTag> Index::tagsFor(const Layout& layout) const
{
    std::vector<WantedTag> all = wanted_;
    for (const IndexTag& tag : tags_) {
        if (tag.isMaintainable())
            all.push_back({tag.name, tag.expression, tag.order});
    }
    return defineTags(all, layout);
}

void Index::want(const std::vector<WantedTag>& tags)
{
    for (const WantedTag& tag : tags)
        std::erase_if(wanted_, [&](const WantedTag& earlier) { return earlier.name == tag.name; });
    wanted_.insert(wanted_.end(), tags.begin(), tags.end());
    stale_ = true;
}

void Index::rebuild()
{
    IndexBuilder builder(tagsFor(rows_.layout()), rows_.layout(), rows_.count());
    if (!builder.tags().empty() || file_.isOpen()) {
        std::string block;
        for (RowNumber done = 0; done < rows_.count(); done += rows_.rowsInBlock()) {
            block.resize(std::min<std::size_t>(rows_.count() - done, rows_.rowsInBlock()) * rows_.layout().rowLength());
            rows_.read(done + 1, block);
            builder.add(block);
        }
        std::string content = builder.finish();
        requireRoom(file_.path(), std::ssize(content));
        file_.replace(std::move(content));
    }
    tags_ = builder.tags();
    count_ = rows_.count();
    stale_ = false;
}

IndexTag* Index::find(std::string_view name)
{
    const auto found = std::ranges::find(tags_, name.substr(0, IndexTag::nameLength), &IndexTag::name);
    return found == tags_.end() ? nullptr : &*found;
}

void Index::requireMaintainable() const
{
    if (const auto tag = std::ranges::find_if_not(tags_, &IndexTag::isMaintainable); tag != tags_.end()) {
        throw Error(ErrorNumber::WriteRefused,
                    QString("The index %1 has a tag, %2, that this program cannot keep up to date. "
                            "Packing the table removes it.")
                        .arg(file_.path(), codepage::decode(tag->name)));
    }
}

void Index::add(std::string_view rows, RowNumber first)
{
    constexpr std::size_t fewRows = 64;
    constexpr int rowsSortedPerInsert = 16;
    const int rowLength = rows_.layout().rowLength();
    if (const std::size_t added = rows.size() / rowLength; added > fewRows && added * rowsSortedPerInsert > first)
        stale_ = true;
    try {
        for (RowNumber number = first; !stale_ && !rows.empty(); rows.remove_prefix(rowLength), ++number) {
            for (IndexTag& tag : tags_)
                tree(tag).insert(tag.entryOf(rows.data(), number));
        }
    } catch (const Error&) {
        stale_ = true;
    }
}

void Index::change(RowNumber number, const char* stored, const char* changed, const std::function<void()>& write)
{
    const auto isAffected = [&](const IndexTag& tag) { return tag.entryOf(stored, 0) != tag.entryOf(changed, 0); };
    if (std::ranges::none_of(tags_, isAffected))
        return write();

    mark(Mark::Synced);
    const bool wasStale = std::exchange(stale_, true);
    write();
    if (wasStale)
        return;
    try {
        for (IndexTag& tag : tags_) {
            if (isAffected(tag)) {
                tree(tag).erase(tag.entryOf(stored, number));
                tree(tag).insert(tag.entryOf(changed, number));
            }
        }
        stale_ = false;
    } catch (const Error&) {
        // It stays stale, and so is rebuilt.
    }
}

// The raised counter is on the server before the new count: whoever finds the counter unchanged takes the count that
// they know, and a client that caches writes may send the index's after the table's.
void Index::prepareCommit()
{
    if (rows_.hasGrown() && (file_.isOpen() || !tags_.empty()))
        mark(Mark::Synced);
}

void Index::commit(bool rowsChanged)
{
    count_ = rows_.count();
    try {
        if (stale_)
            rebuild();
        if (mark_ != Mark::None || file_.hasChanges())
            save();
        else if (rowsChanged)
            announceChange();
    } catch (const Error&) {
        // The rows are saved, and that is what the caller must be told. The next commit tries again.
    }
    announced_ = false;
}

void Index::announceChange()
{
    if (announced_ || !file_.isOpen() || !stamp_.rowsCovered)
        return;
    if (mark_ != Mark::None)
        return mark(Mark::Synced); // whose counter is raised too
    const Stamp next{stamp_.counter + 1, stamp_.rowsCovered};
    file_.writeStamp(next);
    file_.sync(durabilityOf(access_)); // on the server before the row, or a client that caches writes may send it after
    adopt(next);
    announced_ = true;
}

void Index::mark(Mark wanted)
{
    if (mark_ == Mark::None) {
        if (!file_.isOpen())
            file_.open(files::File::Mode::OpenOrCreate);
        const Stamp marked{stamp_.counter + 1, Stamp::marked};
        file_.writeStamp(marked);
        adopt(marked);
    }
    if (wanted == Mark::Synced && mark_ != Mark::Synced)
        file_.sync(durabilityOf(access_));
    mark_ = std::max(mark_, wanted);
}

void Index::save()
{
    mark(file_.isReplaced() ? Mark::Synced : Mark::Written);
    rows_.setIndexed(true);
    rows_.commit();
    file_.save(stamp_, durabilityOf(access_));
    const Stamp sound{stamp_.counter + 1, count_};
    file_.writeStamp(sound);
    adopt(sound);
    mark_ = Mark::None;
}

} // namespace corvanelle::tables
