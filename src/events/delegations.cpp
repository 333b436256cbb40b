/*
 * Reads and adds rows of KALDELEG, where event number, company and contact together identify a
 * delegation.
 */
#include "events/delegations.h"

namespace corvanelle {

Rows delegationsOf(const Project& project, const Row& event)
{
    return project.kaldeleg().rows(KALDELE1, event[kalevent::EVENTNO]);
}

Rows delegationsOf(const Project& project, const QString& company, const QString& contact)
{
    return project.kaldeleg().rows(KALDELE2, company, contact);
}

// Looks up by key and not by row number, so a copy held in another table finds its original too.
Row storedDelegation(const Project& project, const Row& delegation)
{
    return project.kaldeleg().find(KALDELE1, delegation[kaldeleg::EVENTNO], delegation[kaldeleg::COMPREF],
                                   delegation[kaldeleg::NAMEREF]);
}

// When ticking, the mark is listed twice. ATTENDED gives ATTENDED false, NOSHOWED false, ATTENDED
// true, so the true entry has to stay last.
Values attendanceMark(const LogicalField& mark, bool ticked)
{
    if (!ticked)
        return {{mark, false}};
    return {{kaldeleg::ATTENDED, false}, {kaldeleg::NOSHOWED, false}, {mark, true}};
}

void addDelegates(Project& project, const Row& event, std::span<const Row> contacts)
{
    Table& delegations = project.kaldeleg();
    const QString eventNo = event[kalevent::EVENTNO];
    // One lock spans each test and its append, so no other workstation can add the same delegate
    // in between. A contact given twice is found the second time and added once.
    delegations.locked([&] {
        for (const Row& contact : contacts) {
            const QString company = contact[kalcont::COMPREF];
            const QString name = contact[kalcont::NAMEREF];
            if (!delegations.find(KALDELE1, eventNo, company, name)) {
                delegations.append({{kaldeleg::EVENTNO, eventNo},
                                    {kaldeleg::COMPREF, company},
                                    {kaldeleg::NAMEREF, name},
                                    {kaldeleg::FLAG, true}});
            }
        }
    });
}

} // namespace corvanelle
