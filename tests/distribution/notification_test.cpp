/*
 * Polls one notifier repeatedly while the test changes ADMIN's distribution and review rows, and
 * compares the marks and the sound after each poll. The notifier lives as long as the test, and
 * the sound depends on earlier polls, so the checks must stay in their order.
 */
#include "distributing.h"
#include "distribution/notification.h"

namespace corvanelle::test {
namespace {

class Poll : public Office {
protected:
    static DocumentKey outgoing(int number) { return {Direction::Outgoing, paddedNumber(number)}; }
    void dealWith(int number) { changeRecipient(project(), outgoing(number), "ADMIN", {{kalis::DEALTWITH, true}}); }
    Notification check() { return notifier.check(app); }

    Notifier notifier;
};

TEST_F(Poll, EachKindIsMarkedByTheUsersOwnPendingItems)
{
    const Document forAnother = addIncoming({{kalrecd::NAMEREF, "ADMIN2"}});
    distribute(app, forAnother.key(), "ADMIN2");
    EXPECT_EQ(check(), Notification{});

    // A row that is already read but not dealt with still counts as pending.
    distribute(secondDesk().app, forAnother.key(), "ADMIN", {{kalis::READ_DOC, clock.today()}});
    EXPECT_EQ(check(), (Notification{.incoming = true, .sound = true}));

    const Document own = addIncoming();
    EXPECT_EQ(check(), (Notification{.incoming = true, .awaiting = true, .sound = true}));

    markReviewed(project(), own.key());
    changeRecipient(project(), forAnother.key(), "ADMIN", {{kalis::DEALTWITH, true}});
    EXPECT_EQ(check(), Notification{});
}

TEST_F(Poll, TheSoundIsDueOnceForEachDocumentThatComesFirst)
{
    distribute(app, outgoing(5), "ADMIN");
    EXPECT_TRUE(check().sound);
    distribute(app, outgoing(6), "ADMIN");
    EXPECT_EQ(check(), Notification{.outgoing = true});

    distribute(app, outgoing(4), "ADMIN");
    EXPECT_TRUE(check().sound);
    // With 4 gone, 5 leads again, but it has been announced before, so the poll stays silent.
    dealWith(4);
    EXPECT_FALSE(check().sound);

    dealWith(5);
    dealWith(6);
    EXPECT_EQ(check(), Notification{});
    // After a poll that found nothing pending, 5 sounds again on its return.
    changeRecipient(project(), outgoing(5), "ADMIN", {{kalis::DEALTWITH, false}});
    EXPECT_TRUE(check().sound);
}

TEST_F(Poll, WithTheSoundOffTheMarksStay)
{
    app.workstation.ini.playNotify = false;
    distribute(app, outgoing(1), "ADMIN");

    EXPECT_EQ(check(), Notification{.outgoing = true});
}

} // namespace
} // namespace corvanelle::test
