/*
 * Runs the incoming and outgoing distribution reports through their forms, checking focus colours,
 * filters, keyboard order and printing. A test stores the rows it needs, then hands select() a
 * script that runs while the report's form is open. Assertions about the form therefore sit inside
 * the script, and the one about printers follows once select() has returned.
 */
#include "distributing.h"
#include "distribution/distributionforms.h"
#include "support/forms/preview.h"

namespace corvanelle::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DistributionReports : public Office {
protected:
    DistributionReports()
    {
        addUser("ANN", {{kalusr::FORENAME, "Ann"}, {kalusr::SURNAME, "Archer"}});
        addCompany("ACME");
        addContact("ACME", "JONES");
        addContact("ACME", "SMITH");
    }

    // Opens the report chooser and clicks `report` there. `visit` names the form that the click
    // must open and holds the script to run in it.
    void select(const QString& report, const Visit& visit)
    {
        drive([&] { showCorresReports(app); },
              {"CORRESREPORTS", [&](Driver& chooser) { chooser.click(report, visit); }});
    }
};

// The colour that an option shows round its round button.
QColor groundOf(QWidget& option)
{
    // The corner pixel lies outside the round button and its caption, so it shows the background
    // alone.
    return option.grab().toImage().pixelColor(0, 0);
}

TEST_F(DistributionReports, AnOptionIsYellowWhileItHasTheFocusAndGreyBeigeOtherwise)
{
    const QColor yellow(255, 255, 0);
    const QColor greyBeige(216, 208, 200);
    const auto run = [&](Driver& form) {
        EXPECT_EQ(groundOf(form.control("Read Only")), greyBeige);
        form.focus("Read Only");
        EXPECT_EQ(groundOf(form.control("Read Only")), yellow);
        EXPECT_EQ(groundOf(form.control("Unread Only")), greyBeige);
        // Tab goes from group to group: from "Read Only" it skips "Unread Only" and lands on
        // "Action Only".
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "Action Only");
        EXPECT_EQ(groundOf(form.control("Read Only")), greyBeige);
        EXPECT_EQ(groundOf(form.control("Action Only")), yellow);
        form.focus("Documents Distributed to:");
        EXPECT_EQ(groundOf(form.control("Action Only")), greyBeige);
    };
    for (const auto& [report, form] : {std::pair{"Incoming Correspondence Distribution", "PRNINCOMINGDIST"},
                                       std::pair{"Outgoing Correspondence Distribution", "PRNOUTGOINGDIST"}})
        select(report, {form, run});
}

TEST_F(DistributionReports, TheOutgoingOneListsWhatTheBoxesSelect)
{
    // Titles are numbered in the order of adding: Title 1 is ANN's and dealt with, Title 2 is
    // ANN's copy of a letter to SMITH, Title 3 is ADMIN's.
    distribute(app, addOutgoing().key(), "ANN", {{kalis::COMMENTS, "Priced and sent on"}, {kalis::DEALTWITH, true}});
    distribute(app, addOutgoing({{kalin::NAMEREF, "SMITH"}}).key(), "ANN");
    distribute(app, addOutgoing().key(), "ADMIN");

    const auto run = [](Driver& form) {
        form.type("Documents Distributed to:", "ann");
        form.type("To Company", "acme");
        form.choose("To Contact", "SMITH");
        EXPECT_THAT(previewOf(form, "Preview").text(), AllOf(HasSubstr("Title 2"), Not(HasSubstr("Title 1"))));

        // "Any Contact" lifts the choice of SMITH, while ANN and ACME still hold. Title 2 now
        // fails because it is not dealt with, and Title 3 because of its recipient.
        form.click("Any Contact");
        form.click("Dealt With Only");
        EXPECT_THAT(previewOf(form, "Preview").text(),
                    AllOf(HasSubstr("Ann Archer"), HasSubstr("Title 1"), HasSubstr("Priced and sent on"),
                          Not(HasSubstr("Title 2")), Not(HasSubstr("Title 3"))));
    };
    select("Outgoing Correspondence Distribution", {"PRNOUTGOINGDIST", run});
}

TEST_F(DistributionReports, TheContactListIsLeftOnlyWithAContactChosenOrByEsc)
{
    addCompany("EMPTY");
    const auto run = [](Driver& form) {
        form.focus("From Company");
        form.press(Qt::Key_Tab);
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "Date Issued - From:") << "with no company the list holds nothing to choose";

        form.type("From Company", "acme");
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "From Contact");
        // With contacts listed and none chosen, Tab may not leave in either direction, nor may a
        // click on an option.
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Tab), Qt::ShiftModifier | Qt::Key_Tab}) {
            form.press(key);
            EXPECT_EQ(form.focused(), "From Contact");
        }
        form.click("Read Only");
        EXPECT_EQ(form.focused(), "From Contact");

        form.choose("From Contact", "JONES");
        form.choose("From Contact", "JONES");
        EXPECT_EQ(form.text("From Contact"), "") << "a second click takes the choice back";
        // The rule follows the present choice: once it is taken back, the list holds the focus
        // again.
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "From Contact");
        form.choose("From Contact", "SMITH");
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "Date Issued - From:");

        form.type("From Company", "empty");
        form.press(Qt::Key_Tab);
        form.press(Qt::Key_Tab);
        EXPECT_EQ(form.focused(), "Date Issued - From:") << "a company without contacts";

        form.type("From Company", "acme");
        form.press(Qt::Key_Tab);
        form.press(Qt::Key_Escape);
        EXPECT_FALSE(form.isOpen());
    };
    select("Incoming Correspondence Distribution", {"PRNINCOMINGDIST", run});
}

TEST_F(DistributionReports, TheIncomingOneIsPrintedUnlessNothingMatches)
{
    distribute(app, addIncoming().key(), "ANN");

    const auto run = [&](Driver& form) {
        const QString noneExtracted = "Extracted:         0 Records";
        // The count of 0 is on the form just while the message box is up, so it has to be read
        // from the box's hook.
        dialogs.whileShown = [&](const Message&) { EXPECT_THAT(form.labels(), Contains(noneExtracted)); };
        form.type("Date Issued - From:", "06032024");
        form.click("Print");
        // Cleared so that a later box does not repeat the check when the label is gone.
        dialogs.whileShown = {};
        EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Unable to print report: No Records Extracted"));
        EXPECT_THAT(form.labels(), Not(Contains(noneExtracted)));

        // The row was issued on the test's today, 5 March 2024: a start of 6 March leaves it out,
        // 5 March lets it in.
        form.type("Date Issued - From:", "05032024");
        form.click("Unread Only");
        form.click("Info Only");
        EXPECT_THAT(previewOf(form, "Preview").text(), HasSubstr("ACME Ltd"));
        dialogs.picks = {"LASER"};
        form.click("Print");
    };
    select("Incoming Correspondence Distribution", {"PRNINCOMINGDIST", run});

    // A single entry: the first Print, which found no rows, sent nothing to a printer.
    EXPECT_THAT(desktop.printers, ElementsAre("LASER"));
}

} // namespace
} // namespace corvanelle::test
