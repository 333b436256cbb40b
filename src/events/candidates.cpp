/*
 * Searches the contacts for people to invite and turns the chosen ones into delegations.
 * findCandidates gathers the hits in a scratch table with each row picked, and addPickedCandidates
 * reads that table back and hands the rows still picked to addDelegates. The two share nothing but
 * the table and its picked column.
 */
#include "events/candidates.h"

#include "events/delegations.h"
#include "library/lookups.h"
#include "search/scan.h"

namespace corvanelle {
namespace {

bool isSameContact(const Row& one, const Row& other)
{
    return one[kalcont::COMPREF] == other[kalcont::COMPREF] && one[kalcont::NAMEREF] == other[kalcont::NAMEREF];
}

} // namespace

Table findCandidates(App& app, const Row& event, const CandidateCriteria& criteria)
{
    const Project& project = app.project();
    const Contains comments(criteria.comments);
    const auto isCandidate = [&](const Row& contact) {
        const QString company = contact[kalcont::COMPREF];
        const QString name = contact[kalcont::NAMEREF];
        const auto isHeld = [&](const KeyPart& interest) { return isInterested(project, company, name, interest); };
        // all_of is true for an empty list, so criteria without interests turn no one away.
        return !contact[kalcont::FLAG] && std::ranges::all_of(criteria.interests, isHeld) &&
               comments.isMetBy(contact, kalcont::COMMENTS) &&
               !project.kaldeleg().find(KALDELE1, event[kalevent::EVENTNO], company, name);
    };

    std::vector<Row> hits =
        criteriaScan(app, {project.kalcont(), KALCONT1, {criteria.company, criteria.contact}, isCandidate});
    // unique drops neighbours only, so two rows for one contact become one only where they stand
    // side by side in hits.
    hits.erase(std::unique(hits.begin(), hits.end(), isSameContact), hits.end());
    // isCandidate let through only rows with this column false, so the pick mark overwrites
    // nothing that is needed.
    for (Row& hit : hits)
        hit = hit.with({{picked, true}});

    Table candidates = project.kalcont().copyStructure(app.workstation.tempDir + "TMPCONT.DBF", Access::Scratch, {},
                                                       std::array{TMPCONT});
    candidates.appendAll(hits);
    return candidates;
}

void addPickedCandidates(Project& project, const Row& event, const Table& candidates)
{
    std::vector<Row> contacts = candidates.rows(TMPCONT).toVector();
    std::erase_if(contacts, [](const Row& contact) { return !contact[picked]; });
    addDelegates(project, event, contacts);
}

} // namespace corvanelle
