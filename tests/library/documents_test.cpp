/*
 * Checks lookups by document number and the rules on who may own, edit, open and read a document.
 * Outgoing letters, incoming documents and copies are made through the office, and distribute adds
 * a reader by writing the kalis row itself. The lookups are asked through a document's key or
 * number, the rights through whichever user is logged in at the time.
 */
#include "library/documentlookups.h"
#include "library/privacy.h"
#include "support/office/office.h"

namespace corvanelle::test {
namespace {

class Documents : public Office {
protected:
    // COMPREF holds the direction marker of the document's key here, not a company. It keeps the
    // rows of an outgoing and an incoming document apart when both have the same number.
    void distribute(const Document& document, const QString& user, const QString& remarks = {})
    {
        project().kalis().append({{kalis::DOCNO, document.number()},
                                  {kalis::COMPREF, document.key().marker()},
                                  {kalis::NAMEREF, user},
                                  {kalis::COMMENTS, remarks}});
    }
};

TEST_F(Documents, TheDirectionsKeepTheirRowsApart)
{
    const Document outgoing = addOutgoing();
    const Document incoming = addIncoming();
    distribute(outgoing, "ANN");
    distribute(outgoing, "BOB", "Seen");
    // This row has no remarks, so being sent to ANN does not count as a comment on the incoming
    // document; BOB's "Seen" on the outgoing one does.
    distribute(incoming, "ANN");
    addAttachment(incoming);

    EXPECT_TRUE(isCommentByDocNo(project(), outgoing.key()));
    EXPECT_FALSE(isCommentByDocNo(project(), incoming.key()));
    EXPECT_FALSE(isAttByDocNo(project(), outgoing.key()));
    EXPECT_TRUE(isAttByDocNo(project(), incoming.key()));
    EXPECT_EQ(getFieldByDocNo(project(), incoming.key(), kalin::ATTEXT), "PDF");
}

TEST_F(Documents, ALetterListsItsRecipientAndThenItsCopies)
{
    const Document letter = addOutgoing();
    // The second letter has no copies and must list its own recipient only. Each code is padded to
    // eight characters, so the lines stand in columns.
    const Document other = addOutgoing();
    addCopy(letter, {{kalin::DATERAISED, QDate(2024, 4, 1)}});

    EXPECT_EQ(getCopiesTo(project(), other.number()), "JONES    at ACME     on 05/03/2024");
    EXPECT_EQ(getCopiesTo(project(), letter.number()),
              "JONES    at ACME     on 05/03/2024\nSMITH    at OTHER    on 01/04/2024");
}

TEST_F(Documents, Privacy)
{
    // Each role has a user of its own, so a case shows which field grants the right. MADEBY counts
    // for an outgoing document and NAMEREF for an incoming one.
    const Values hidden{
        {kalin::DOCPUBLIC, false}, {kalin::MADEBY, "MADE"}, {kalin::NAMEREF, "NAMED"}, {kalin::ENTEREDBY, "KEYER"}};
    const Document open = addOutgoing();
    const Document outgoing = addOutgoing(hidden);
    const Document incoming = addIncoming(hidden);
    // Both copies are public, but the first has a private parent and the second names a parent
    // that does not exist. ANY may edit the first without opening or reading it; the second is
    // judged by its own flag alone.
    const Document publicCopy = addCopy(outgoing, {{kalin::DOCPUBLIC, true}});
    const Document orphan = addCopy(outgoing, {{kalin::DOCPUBLIC, true}, {kalin::DOCPARENT, "00000099"}});
    distribute(incoming, "READER");

    struct Case {
        const char* user;
        Document document;
        const char* rights; // owner, edit, open, read
    };
    // READER is on the list of the incoming document only, and that grants reading and nothing
    // more. The last case has no document at all, and there even ADMIN has no rights.
    for (const Case& each : std::vector<Case>{{"ANY", open, "-eor"},
                                              {"ANY", outgoing, "----"},
                                              {"ADMIN", outgoing, "Oeor"},
                                              {"KEYER", outgoing, "Oeor"},
                                              {"MADE", outgoing, "Oeor"},
                                              {"NAMED", outgoing, "----"},
                                              {"MADE", incoming, "----"},
                                              {"NAMED", incoming, "Oeor"},
                                              {"READER", incoming, "---r"},
                                              {"READER", outgoing, "----"},
                                              {"ANY", publicCopy, "-e--"},
                                              {"MADE", publicCopy, "Oeor"},
                                              {"ANY", orphan, "-eor"},
                                              {"ADMIN", {}, "----"}}) {
        logIn(each.user);
        const Document& document = each.document;
        // The letters are put together in the order owner, edit, open, read, so a failed case
        // shows at once which right differs.
        const std::string rights{hasOwnerRights(app.user, document) ? 'O' : '-',
                                 mayEdit(app.user, document) ? 'e' : '-', mayOpen(app, document) ? 'o' : '-',
                                 mayRead(app, document) ? 'r' : '-'};
        EXPECT_EQ(rights, each.rights) << each.user << " on " << document.number().toStdString();
        // The title is hidden exactly where the second letter, the right to edit, is missing. For
        // ANY the public copy therefore shows its title although it cannot be opened.
        EXPECT_EQ(docTitle(app.user, document) == "** Private **", each.rights[1] == '-');
    }
}

} // namespace
} // namespace corvanelle::test
