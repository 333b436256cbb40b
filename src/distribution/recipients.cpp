/*
 * Adds, changes and deletes the rows that tie a document to its users, and writes the document's
 * own mark and notes. Functions that add rows go through whileRegistered, which locks the
 * document's table and then KALIS and runs the addition inside both locks. The others look up what
 * they change by its key just before they write. Stamping, purging and marking also leave a
 * view-only project alone.
 */
#include "distribution/recipients.h"

#include "library/documentlookups.h"

namespace corvanelle {
namespace {

Values issuedToday(const App& app, const DocumentKey& document, const QString& user, const Values& reasons)
{
    Values values{{kalis::DOCNO, document.number},
                  {kalis::COMPREF, document.marker()},
                  {kalis::NAMEREF, user},
                  {kalis::ISSUDATE, app.clock.today()}};
    values.insert(values.end(), reasons.begin(), reasons.end());
    return values;
}

bool isInDefaultDistribution(const Row& user)
{
    return user[kalusr::STD_DIST] || user[kalusr::STD_ACTN] || user[kalusr::STD_COPY];
}

// A user with STD_DIST alone gets a row with both reasons false, which purgeEmptyRows deletes if
// it is still unread, not dealt with and without remarks.
Values defaultReasonsOf(const Row& user)
{
    return {{kalis::STD_ACTN, user[kalusr::STD_ACTN]}, {kalis::STD_COPY, user[kalusr::STD_COPY]}};
}

bool saysNothing(const Row& row)
{
    return !row[kalis::STD_ACTN] && !row[kalis::STD_COPY] && !row[kalis::READ_DOC].isValid() &&
           !row[kalis::DEALTWITH] && row[kalis::COMMENTS].trimmed().isEmpty();
}

// The lock of the document's table keeps it from being removed meanwhile. Rows that outlived it would distribute the
// next document of its number.
void whileRegistered(Project& project, const DocumentKey& document, const std::function<void()>& addRows)
{
    documentTable(project, document.direction).locked([&] {
        if (findDocument(project, document))
            project.kalis().locked(addRows);
    });
}

} // namespace

void makeDefaultDistribution(App& app, const Document& document)
{
    Project& project = app.project();
    const DocumentKey key = document.key();
    // Read before the locks are taken, which shortens the time they are held.
    const std::vector<Row> users = project.kalusr().rows().toVector();
    whileRegistered(project, key, [&] {
        // Asked inside the lock, so that two callers cannot both find the document without
        // recipients and both fill it.
        if (!distributionOf(project, key).empty())
            return;
        for (const Row& user : users) {
            if (isInDefaultDistribution(user))
                project.kalis().append(issuedToday(app, key, user[kalusr::NAMEREF], defaultReasonsOf(user)));
        }
    });
    // This also runs when the document already had recipients and no row was added.
    if (document.direction == Direction::Incoming && document.owner() == app.user.code)
        markReviewed(project, key);
}

bool offerDefaultDistribution(App& app, const Document& document)
{
    if (!app.dialogs.ask("Do you want to use the 'Default Distribution' as a basis", "No Existing Distribution"))
        return false;
    makeDefaultDistribution(app, document);
    return true;
}

Row addRecipient(App& app, const DocumentKey& document, const QString& user, Reason reason)
{
    Row row;
    whileRegistered(app.project(), document, [&] {
        // The search and the append share one lock, so a user added elsewhere meanwhile is found
        // and does not get a second row.
        row = recipientRow(app.project(), document, user);
        if (!row)
            row = app.project().kalis().append(issuedToday(app, document, user, reasonTicked(reason, true)));
    });
    return row;
}

void changeRecipient(Project& project, const DocumentKey& document, const QString& user, const Values& values)
{
    if (const Row row = recipientRow(project, document, user))
        project.kalis().update(row, values);
}

// Ticking Info gives STD_ACTN false and STD_COPY true. Unticking Info gives just STD_COPY false
// and leaves STD_ACTN as stored.
Values reasonTicked(Reason reason, bool ticked)
{
    if (ticked)
        return {{kalis::STD_ACTN, reason == Reason::Action}, {kalis::STD_COPY, reason == Reason::Info}};
    return {{reason == Reason::Action ? kalis::STD_ACTN : kalis::STD_COPY, false}};
}

// Later openings keep the first date, since a valid READ_DOC returns before the write.
Row stampFirstRead(App& app, const DocumentKey& document)
{
    Project& project = app.project();
    Row own = recipientRow(project, document, app.user.code);
    if (!own || own[kalis::READ_DOC].isValid() || project.isViewOnly())
        return own;
    return project.kalis().update(own, {{kalis::READ_DOC, app.clock.today()}});
}

void purgeEmptyRows(Project& project, const DocumentKey& document)
{
    if (project.isViewOnly())
        return;
    project.kalis().locked([&] {
        // The vector is taken before the first removal, so the loop does not walk an index that it
        // is changing.
        for (const Row& row : distributionOf(project, document).toVector()) {
            if (saysNothing(row))
                project.kalis().remove(row);
        }
    });
}

void markReviewed(Project& project, const DocumentKey& document)
{
    const LogicalField& reviewed = fieldIn(document.direction, kalin::INCOMING, kalrecd::INCOMING);
    const Document stored = findDocument(project, document);
    // A mark that is already set is not written again.
    if (stored && !stored[reviewed] && !project.isViewOnly())
        documentTable(project, document.direction).update(stored.row, {{reviewed, true}});
}

void setNotes(Project& project, const DocumentKey& document, const QString& notes)
{
    if (const Document stored = findDocument(project, document))
        documentTable(project, document.direction)
            .update(stored.row, {{fieldIn(document.direction, kalin::COMMENTS, kalrecd::COMMENTS), notes.trimmed()}});
}

} // namespace corvanelle
