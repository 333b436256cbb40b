/*
 * Sets up the data that the event tests share: two users who may handle events, two companies with
 * three contacts, and one event. Member initialisers run after the base class and before the
 * constructor body, so the event is entered before the users, companies and contacts below exist.
 * Contacts and invitations go in against their sorted order, which lets the tests show that lists
 * are sorted.
 */
#pragma once

#include "events/delegations.h"
#include "events/events.h"
#include "support/forms/driver.h"

namespace corvanelle::test {

// An office with one event, "Dinner Dance", which JS organises, and three contacts who are not yet its delegates.
class EventOffice : public Office {
protected:
    EventOffice()
    {
        addUser("JS", {{kalusr::ALLOWEVEN, true}});
        addUser("AB", {{kalusr::ALLOWEVEN, true}, {kalusr::DEPT, "QS"}});
        addCompany("ACME");
        addCompany("BOLT");
        addContact("BOLT", "CY", {{kalcont::ADDRESS, "3 Mill Lane\r\nHull"}});
        addContact("ACME", "BOB", {{kalcont::ADDRESS, "2 Low Rd\r\nYork"}});
        addContact("ACME", "ANN",
                   {{kalcont::ADDRESS, "1 High St\r\nLeeds"}, {kalcont::COMMENTS, "Roofing contractor"}});
    }

    Row event = addEvent(app, "Dinner Dance",
                         {{kalevent::NAMEREF, "JS"},
                          {kalevent::STARTDATE, QDate(2024, 6, 7)},
                          {kalevent::STARTTIME, "19:30"},
                          {kalevent::ENDDATE, QDate(2024, 6, 8)},
                          {kalevent::ENDTIME, "01:00"},
                          {kalevent::LOCATION, "Town Hall"},
                          {kalevent::COMMENTS, "Black tie"}});

    // Flagged for printing, unless `more` says otherwise.
    Row invite(const QString& company, const QString& contact, const Values& more = {})
    {
        // Appends a row with the defaults and then updates it, so the values in more win: a test
        // can clear FLAG or give another EVENTNO. Nothing here checks whether the contact is
        // already a delegate.
        Table& delegations = project().kaldeleg();
        return delegations.update(delegations.append({{kaldeleg::EVENTNO, event[kalevent::EVENTNO]},
                                                      {kaldeleg::COMPREF, company},
                                                      {kaldeleg::NAMEREF, contact},
                                                      {kaldeleg::FLAG, true}}),
                                  more);
    }

    void inviteAll()
    {
        invite("BOLT", "CY");
        invite("ACME", "BOB");
        invite("ACME", "ANN");
    }

    // Read from the table at each call, in the order that delegationsOf gives.
    QStringList delegates() { return column(delegationsOf(project(), event), kaldeleg::NAMEREF); }
};

} // namespace corvanelle::test
