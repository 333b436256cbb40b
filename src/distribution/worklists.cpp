/*
 * Copies documents that concern the logged-in user into a scratch table and carries out what the
 * user does with that list. A constructor queries the stored rows by progress, limits them with
 * asManyAsFit and appends them under one lock; after that the list is read from the copy. Viewing
 * goes from rowsToView to viewDocs, which works on the stored document and stamps the user's row.
 * Changes to the mark, the remarks or the review go to the stored table first and then to the
 * copy, so that the list need not be made anew.
 */
#include "distribution/worklists.h"

#include "distribution/recipients.h"
#include "library/documentlookups.h"
#include "library/product.h"
#include "library/viewing.h"

namespace corvanelle {
namespace {

// N sorts before Y, so pending rows lead. The subtraction turns the numbers round: 123 gives
// 99999877 and 124 gives 99999876, so 124 comes first. The width of 9 pads these with a blank,
// which keeps the text in numeric order.
constexpr Tag TMPIS{"TMPIS", R"(NAMEREF+IIF(DEALTWITH,"Y","N")+STR(100000000-VAL(DOCNO),9))"};
constexpr Tag TMPRECD{"TMPRECD", KALREC2.key};

constexpr std::array<AnyField, 6> distributionColumns{kalis::STD_COPY, kalis::STD_ACTN,  kalis::READ_DOC,
                                                      kalis::ISSUDATE, kalis::DEALTWITH, kalis::XDOCNO};

// The warning in DistributedList::view spells this number out, so the two must change together.
constexpr std::size_t mostViewedAtOnce = 20;

std::vector<Row> asManyAsFit(const Rows& pending, const Rows& done)
{
    // With 700 pending and 900 done rows, 300 of the done ones fit; with 1000 or more pending
    // there is room for none.
    std::vector<Row> rows = pending.take(WorkList::mostRows);
    std::ranges::move(done.take(WorkList::mostRows - static_cast<int>(rows.size())), std::back_inserter(rows));
    return rows;
}

// The number is among them, so that a row whose document has gone can still be marked as dealt with.
Values listedValuesOf(const Row& distribution)
{
    Values values;
    for (const TextField& field : {kalis::DOCNO, kalis::NAMEREF, kalis::COMMENTS})
        values.emplace_back(field, distribution[field]);
    for (const LogicalField& field : {kalis::STD_COPY, kalis::STD_ACTN, kalis::DEALTWITH})
        values.emplace_back(field, distribution[field]);
    for (const DateField& field : {kalis::READ_DOC, kalis::ISSUDATE})
        values.emplace_back(field, distribution[field]);
    return values;
}

Table emptyWorkTable(const App& app, Direction direction, const Tag& order, std::span<const AnyField> moreColumns)
{
    const QString path = app.workstation.tempDir + QLatin1String(order.name.data(), std::ssize(order.name)) + ".DBF";
    return documentTable(app.project(), direction).copyStructure(path, Access::Scratch, moreColumns, {&order, 1});
}

} // namespace

Rows distributedToUser(const App& app, Direction direction, Progress progress)
{
    return app.project().kalis().rows(KALIS3, traitsOf(direction).marker, app.user.code, progress == Progress::Done);
}

Rows addressedToUser(const App& app, Progress progress)
{
    return app.project().kalrecd().rows(KALREC2, app.user.code, progress == Progress::Done);
}

// table_ is initialised before direction_ and order_, so it is built from the arguments and not
// from those members.
WorkList::WorkList(App& app, Direction direction, const Tag& order, std::span<const AnyField> moreColumns)
    : app_(app), table_(emptyWorkTable(app, direction, order, moreColumns)), direction_(direction), order_(order)
{}

bool WorkList::anyPicked() const
{
    return std::ranges::any_of(table_.rows(), [this](const Row& row) { return row[pickMark()]; });
}

void WorkList::setPicked(const Row& row, bool picked)
{
    table_.update(row, {{pickMark(), picked}});
}

std::vector<Row> WorkList::rowsToView(const Row& current) const
{
    std::vector<Row> chosen;
    std::ranges::copy_if(rows(), std::back_inserter(chosen), [this](const Row& row) { return row[pickMark()]; });
    if (chosen.empty() && current)
        chosen.push_back(current);
    return chosen;
}

// The stored document decides where the file lies: the list's copy may be stale, and may hold another NAMEREF.
Row WorkList::viewDocs(const Row& row)
{
    const Document document = locateOriginal(app_, keyOf(row));
    // The stamp comes last, so a document that is gone or did not open is not recorded as read.
    if (!document || !viewCopy(app_, documentFile(app_.project(), document)))
        return {};
    return stampFirstRead(app_, keyOf(row));
}

DistributedList::DistributedList(App& app, Direction direction) : WorkList(app, direction, TMPIS, distributionColumns)
{
    // The stored index runs from the lowest number up. When the limit bites, the lowest pending
    // numbers and, through reversed, the highest done ones are kept; the list's own tag then puts
    // them in order for display.
    const std::vector<Row> listed = asManyAsFit(distributedToUser(app, direction, Progress::Pending),
                                                distributedToUser(app, direction, Progress::Done).reversed());
    table_.locked([&] {
        for (const Row& distribution : listed)
            append(distribution);
    });
}

void DistributedList::view(const Row& current)
{
    const std::vector<Row> chosen = rowsToView(current);
    for (const Row& row : std::span(chosen).first(std::min(chosen.size(), mostViewedAtOnce))) {
        // Takes the stored date, which may be that of an earlier reading, rather than today's.
        if (const Row own = viewDocs(row))
            table_.update(row, {{kalis::READ_DOC, own[kalis::READ_DOC]}});
    }
    if (chosen.size() > mostViewedAtOnce)
        app_.dialogs.warn(systemName + " opened the first 20 Documents only.", "More than 20 documents selected");
}

void DistributedList::setDealtWith(const Row& row, bool dealtWith)
{
    change(row, {{kalis::DEALTWITH, dealtWith}});
}

void DistributedList::setRemarks(const Row& row, const QString& remarks)
{
    change(row, {{kalis::COMMENTS, remarks.trimmed()}});
}

// The pick mark is not among these values and stays as the user left it.
void DistributedList::catchUp(const Row& row)
{
    if (const Row own = recipientRow(app_.project(), keyOf(row), app_.user.code))
        table_.update(row, listedValuesOf(own));
}

void DistributedList::append(const Row& distribution)
{
    Values values = listedValuesOf(distribution);
    values.emplace_back(pickMark(), !distribution[kalis::DEALTWITH] && !distribution[kalis::READ_DOC].isValid());
    table_.append(findDocument(app_.project(), documentOf(distribution)).row, values);
}

void DistributedList::change(const Row& row, const Values& values)
{
    // The list is updated even when the stored row has gone and changeRecipient wrote nothing.
    changeRecipient(app_.project(), keyOf(row), app_.user.code, values);
    table_.update(row, values);
}

AwaitingList::AwaitingList(App& app) : WorkList(app, Direction::Incoming, TMPRECD, {})
{
    const std::vector<Row> listed =
        asManyAsFit(addressedToUser(app, Progress::Pending), addressedToUser(app, Progress::Done));
    table_.locked([&] {
        // A pending document has INCOMING false and so gets FLAG true.
        for (const Row& document : listed)
            table_.append(document, {{kalrecd::FLAG, !document[kalrecd::INCOMING]}});
    });
}

void AwaitingList::view(const Row& current)
{
    for (const Row& row : rowsToView(current))
        viewDocs(row);
}

Document AwaitingList::review(const Row& row)
{
    Document document = locateOriginal(app_, keyOf(row));
    if (!document)
        return document;
    if (distributionOf(app_.project(), document.key()).empty())
        offerDefaultDistribution(app_, document);
    // If the user accepted the offer and is the addressee, the mark is already set and this writes
    // nothing.
    markReviewed(app_.project(), document.key());
    table_.update(row, {{kalrecd::INCOMING, true}});
    return document;
}

} // namespace corvanelle
