/*
 * Builds databases as older structures left them, upgrades them, and checks that rows, tags,
 * passwords and document files all arrive. The helpers share one fixed folder, so a sandbox has to
 * exist before they run, and helpers such as upgrade() and logInAgain() open and close a project
 * of their own on it. Each test file holds its document's number as content, which lets a later
 * read prove that the right file was moved. Some tests kill the work partway and expect the next
 * log-in to finish it; the last group drives the upgrade form itself.
 */
#include "attachments/attachments.h"
#include "database/creation.h"
#include "database/password.h"
#include "library/relocation.h"
#include "library/storedfiles.h"
#include "maintenance/maintenancelock.h"
#include "maintenance/structureforms.h"
#include "maintenance/upgrade.h"
#include "platform/files/files.h"
#include "register/operations.h"
#include "shell/login.h"
#include "support/faults.h"
#include "support/forms/driver.h"
#include "support/programs.h"

namespace corvanelle::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

const QString folder = "C:\\Projects\\Old\\";
// Compared whole after the upgrade, so a step that shortened titles would show.
const QString longTitle(80, 'T');

// EveryTable gives an empty row to each table that would otherwise have none, so that the steps
// have a row to convert everywhere.
enum class Filled { AsUsual, EveryTable };

// Writes two outgoing documents with their files, a distribution entry for ADMIN, the user SUE
// with a clear password and, where the structure allows it, an incoming document with keywords.
// What expectUpgraded() looks for comes from here, so change the two together.
void fillOldDatabase(Structure structure, Filled filled)
{
    Project project(folder);
    writeStructureVersion(project.kalpm(), structure); // which leaves the closing work due
    // From 103 on, an enquiry number is right-aligned in ten characters and the folder follows
    // from that form. Before, it reads "E45" and the older folder rule applies. Both must end as
    // eight blanks and "45".
    const bool aligned = structure >= 103;
    for (const char* number : {"00000001", "00000002"}) {
        Values values = {{kalin::DOCNO, number},      {kalin::DOCTITLE, longTitle},
                         {kalin::COMPREF, "ACME"},    {kalin::CATEGORY, "10"},
                         {kalin::DOCPUBLIC, true},    {kalin::KEYWORD2, "ROOF"},
                         {kalin::COMMENTS, "A memo"}, {kalin::ENQNO, aligned ? "        45" : "E45"}};
        // The first structure has no extension field. Its upgrade must find "DOC" from the file on
        // disk, which is why the files below are made for that structure too.
        if (structure > firstStructure)
            values.emplace_back(kalin::ATTEXT, "DOC");
        // The place is worked out from the stored row, so the file lies where a reader of that row
        // would look.
        const Placement placement = placementOf({Direction::Outgoing, project.kalin().append(values)});
        const QString place =
            aligned ? getDocumentLocation(project, placement) : oldGetDocumentLocation(project, placement);
        makeFile(place + number + ".DOC", number);
    }
    project.kalis().append({{kalis::DOCNO, "00000001"}, {kalis::NAMEREF, "ADMIN"}});
    project.kalusr().append({{kalusr::NAMEREF, "SUE"}, {kalusr::PASSWORD, "SUEPASS"}});
    // ROOF is now in both outgoing documents and in this one, yet the upgraded keyword list must
    // show it once, beside DRAIN. A database of the first structure skips this row and yields ROOF
    // alone.
    if (structure > firstStructure)
        project.kalrecd().append(
            {{kalrecd::DOCNO, "00000001"}, {kalrecd::KEYWORD1, "DRAIN"}, {kalrecd::KEYWORD4, "ROOF"}});
    for (const TableSpec* spec : allTables) {
        // Tables that the structure does not have yet are passed over, and those filled above keep
        // just their own rows, so the exact lists checked later still hold.
        if (filled == Filled::EveryTable && project.has(*spec) && project.table(*spec).rowCount() == 0)
            project.table(*spec).append({});
    }
}

// A database as the program of that structure would have left it: without a record of the upgrade's closing work,
// and with blanks for the logicals that it was not given.
void makeOldDatabase(Structure structure, Filled filled = Filled::AsUsual)
{
    // The order matters: the tables must exist before they are filled, and the blanking comes last
    // so that it reaches the rows just written.
    createDatabase(folder, {.structure = structure});
    fillOldDatabase(structure, filled);
    blankFalseLogicals(folder);
}

// Incoming documents of SUE from contact JSMITH, private but for one secure, as an earlier program's edits left
// them: their files under JSMITH's code. The last was never edited, so only its attachment went there.
void fileUnderTheSender()
{
    Project project(folder);
    // Leaves five files under JSMITH: document and attachment of 00000011 and 00000012, but only
    // the attachment of 00000013.
    for (const auto& [number, secure, edited] :
         {std::tuple{"00000011", false, true}, {"00000012", true, true}, {"00000013", false, false}}) {
        const Document document{Direction::Incoming, project.kalrecd().append({{kalrecd::DOCNO, number},
                                                                               {kalrecd::NAMEREF, "SUE"},
                                                                               {kalrecd::MADEBY, "JSMITH"},
                                                                               {kalrecd::COMPREF, "ACME"},
                                                                               {kalrecd::CATEGORY, "10"},
                                                                               {kalrecd::ATTEXT, "PDF"},
                                                                               {kalrecd::DOCPUBLIC, false},
                                                                               {kalrecd::DOCHIDDEN, secure}})};
        // The attachment row refers to its document by the marker of the document's key together
        // with its number.
        project.kalatt().append({{kalatt::COMPREF, document.key().marker()},
                                 {kalatt::DOCNO, number},
                                 {kalatt::ATTNO, "00000001"},
                                 {kalatt::ATTEXT, "PDF"}});
        // The same placement with only the owner exchanged gives the sender's folder; the row
        // itself still names SUE.
        Placement bySender = placementOf(document);
        bySender.owner = "JSMITH";
        const QString senders = getDocumentLocation(project, bySender);
        makeFile((edited ? senders : getDocumentLocation(project, document)) + number + ".PDF", number);
        // The added " attached" tells this file from the document's own, so a mix-up of the two
        // would be noticed.
        makeFile(senders + number + "(Att 00000001).PDF", QString(number).toUtf8() + " attached");
    }
}

// Lists what still lies in JSMITH's private and secure folders, as paths below Attachments. Tests
// compare the list before and after to see whether files were moved.
QStringList filesUnderTheSender()
{
    QStringList left;
    for (const char* sender : {"Users\\JSMITH__\\", "Secure\\JSMITH__\\"}) {
        for (const QString& entry : files::listTree(folder + "Attachments\\" + sender)) {
            if (!entry.endsWith('\\')) // the empty folders stay
                left << sender + entry;
        }
    }
    return left;
}

// Every file is where its row says, so the missing-document check and every reader find it.
void expectGathered(const Project& project)
{
    // The census is taken on entry, so any move must be finished before this is called.
    FileCensus census(project);
    // Each document of fileUnderTheSender() has exactly one attachment, so walking the attachments
    // visits every one of those documents too.
    for (const Row& attachment : project.kalatt().rows()) {
        const Document document = findDocument(project, documentOf(attachment));
        EXPECT_TRUE(census.hasFile(document) && attThere(project, attachment))
            << attachment[kalatt::DOCNO].toStdString();
        EXPECT_EQ(files::read(documentFile(project, document).path), attachment[kalatt::DOCNO]);
        EXPECT_EQ(files::read(attachmentFile(project, document, attachment).path),
                  attachment[kalatt::DOCNO] + " attached");
    }
    EXPECT_THAT(filesUnderTheSender(), IsEmpty());
}

// As SUE views each of them and its attachment, and as the missing-document check and the back-up count them.
void expectViewable()
{
    // A fresh desk for each call, so the count of opened files below starts from nothing.
    Desk desk;
    desk.enter(folder);
    desk.logIn("SUE");
    FileCensus census(desk.project());
    for (const Row& attachment : desk.project().kalatt().rows()) {
        const Document document = findDocument(desk.project(), documentOf(attachment));
        viewDocument(desk.app, document.key(), Caller::Hub);
        viewAttachment(desk.app, attachment);
        EXPECT_TRUE(census.hasFile(document) && attThere(desk.project(), attachment))
            << document.number().toStdString();
    }
    EXPECT_THAT(desk.dialogs.takeBoxes(), IsEmpty());
    // Three documents and three attachments, each opened once.
    EXPECT_EQ(desk.desktop.opened.size(), 6);
}

// Opens and closes its own project, so it can serve as the act that a fault test kills and leaves
// no project open for the check that follows.
bool upgrade()
{
    Project project(folder);
    return upgradeStructure(project, [](const QString& /*line*/) {});
}

// SUE logs in, and presses "Update Structure Now" should the upgrade form open.
void logInAgain()
{
    Project project(folder);
    // The log-in must work whether the password is still the clear "SUEPASS" or already hashed,
    // since the earlier run may have died on either side of that change.
    ASSERT_TRUE(logIn(project, "SUE", "suepass"));
    // If the recorded version is already current, no step is run here, and the log-in alone has to
    // complete the closing work.
    if (structureStateOf(project) == StructureState::Older) {
        ASSERT_TRUE(upgradeStructure(project, [](const QString& /*line*/) {}));
    }
}

// Checks the layout only: version, number of tables, and the fields and tags that the current
// structure asks for.
void expectCurrentStructure(Project& project)
{
    EXPECT_EQ(project.structureVersion(), "1.09");
    EXPECT_EQ(project.container().tables().size(), 21);
    for (const TableSpec* spec : allTables) {
        // Opened without its tags, so that none is built only now.
        const Table table(folder + spec->fileName(), Access::ReadOnly);
        for (const AnyField& field : spec->fieldsAt(currentStructure))
            EXPECT_EQ(table.width(field), field.width) << field.name;
        for (const Tag& tag : spec->tagsAt(currentStructure))
            EXPECT_TRUE(table.has(tag)) << tag.name;
    }
}

void expectUpgraded()
{
    Project project(folder);
    expectCurrentStructure(project);
    // Read through the tag KALIN5, which gives the later number first; a missing or wrongly built
    // tag would change the order.
    EXPECT_THAT(column(project.kalin().rows(KALIN5), kalin::DOCNO), ElementsAre("00000002", "00000001"));
    for (const Row& row : project.kalin().rows()) {
        EXPECT_THAT((QStringList{row[kalin::DOCTITLE], row[kalin::COMMENTS], row[kalin::ENQNO], row[kalin::ATTEXT]}),
                    ElementsAre(longTitle, "A memo", "        45", "DOC"));
        // The path is derived from the upgraded row, so this fails if a step changed the row
        // without moving its file, or the reverse.
        EXPECT_EQ(files::read(documentFile(project, {Direction::Outgoing, row}).path), row[kalin::DOCNO]);
    }
    EXPECT_TRUE(project.kalis().find(KALIS3, "", "ADMIN", false));
    EXPECT_TRUE(passwordMatches(project.kalusr().find(KALUSR, "SUE")[kalusr::PASSWORD], "suepass"));
    EXPECT_TRUE(project.kalusr().find(KALUSR, "ADMIN")[kalusr::SUPERUSER]);
    EXPECT_FALSE(holdsClearPasswords(project.kalusr()));
    // Searches the raw bytes of the file, because a clear password could remain there even when no
    // row gives it any more.
    EXPECT_FALSE(files::read(folder + "KALUSR.DBF").contains("SUEPASS"));
    EXPECT_FALSE(project.isUpgradeUnfinished());
}

TEST(Upgrade, BringsEveryStructureUpToDateWithItsRowsAndFiles)
{
    // Every structure before the current one gets its own sandbox, so nothing of one round reaches
    // the next.
    for (Structure structure = firstStructure; structure < currentStructure; ++structure) {
        SCOPED_TRACE(structure);
        const Sandbox sandbox;
        makeOldDatabase(structure, Filled::EveryTable);
        // Makes sure that both documents really start with a blank logical; otherwise the empty
        // list expected after the upgrade would prove nothing.
        ASSERT_THAT(nullLogicals(folder), Contains("KALIN.DOCHIDDEN 2"));
        ASSERT_TRUE(upgrade());
        expectUpgraded();
        EXPECT_THAT(nullLogicals(folder), IsEmpty());
        // Keywords are checked only where the upgrade has to collect them: the first structure has
        // no incoming row to give DRAIN, and from kalkeyw::table.since on the table exists
        // beforehand.
        if (structure > firstStructure && structure < kalkeyw::table.since) {
            EXPECT_THAT(column(Database(folder).kalkeyw().rows(), kalkeyw::KEYWORD), ElementsAre("DRAIN", "ROOF"));
        }
    }
}

// Read by an outside reader, since the table gives no deleted row.
QStringList extensionsOfDeletedDocuments()
{
    // The script names KALIN.DBF without a path, so it depends on being run in the database
    // folder. It prints one line for each deleted row, number first and then extension.
    const Finished finished = runProgram("/usr/bin/python3", {"-c", R"(
import dbfread
for row in dbfread.DBF('KALIN.DBF').deleted:
    print(row['DOCNO'], row['ATTEXT']))"},
                                         folder);
    EXPECT_EQ(finished.status, 0) << finished.output.toStdString();
    return finished.output.split('\n', Qt::SkipEmptyParts);
}

// A deleted row may be recalled, and then its file is found by its extension like any other.
TEST(Upgrade, GivesTheDeletedDocumentsTheirExtensionToo)
{
    const Sandbox sandbox;
    makeOldDatabase(firstStructure);
    {
        // The inner scope closes this project before upgrade() opens the database itself.
        Project project(folder);
        ASSERT_TRUE(project.kalin().remove(project.kalin().row(2)));
    }
    ASSERT_TRUE(upgrade());
    EXPECT_THAT(extensionsOfDeletedDocuments(), ElementsAre("00000002 DOC"));
}

TEST(Upgrade, ResumesAfterDyingOnTheWay)
{
    // A run that was killed is completed by logging in; one that got through is checked as it
    // stands. Both must give the same database.
    const auto check = [](bool succeeded) {
        if (!succeeded)
            logInAgain();
        expectUpgraded();
        // ROOF comes from both outgoing documents but must be listed once, even if the collecting
        // step was broken off and run again.
        EXPECT_THAT(column(Database(folder).kalkeyw().rows(), kalkeyw::KEYWORD), ElementsAre("ROOF"));
    };
    tryEachStep(Fault::Die,
                {.prepare = [] { makeOldDatabase(firstStructure); }, .act = upgrade, .check = check, .stride = 11});
}

TEST(Upgrade, TakesIncomingFilesFromUnderTheSenderToTheAddressee)
{
    // Covers the oldest structure that can hold attachments, where the moves follow the upgrade's
    // steps, and the current one, where no step is due.
    for (const Structure structure : {kalatt::table.since, currentStructure}) {
        SCOPED_TRACE(structure);
        const Sandbox sandbox;
        makeOldDatabase(structure);
        fileUnderTheSender();
        Project project(folder);
        // With the structure current there is nothing to upgrade, so the closing work is called
        // directly, inside workAlone() because it needs the database to itself.
        if (structure == currentStructure)
            ASSERT_TRUE(workAlone(project, [&] { finishUpgrade(project); }));
        else
            ASSERT_TRUE(upgradeStructure(project, [](const QString& /*line*/) {}));
        expectGathered(project);

        // Now its edits find it where registration put it.
        const Document edited = findDocument(project, {Direction::Incoming, "00000011"});
        // A new category means a new folder. Document and attachment must both arrive there, and
        // the folder must hold nothing else.
        ASSERT_EQ(relocate(project, edited, {{kalrecd::CATEGORY, "20"}}).outcome, MoveResult::Outcome::Saved);
        EXPECT_THAT(files::list(getDocumentLocation(project, findDocument(project, edited.key()))),
                    UnorderedElementsAre("00000011(Att 00000001).PDF", "00000011.PDF"));
        expectGathered(project);
    }
}

TEST(Upgrade, ResumesItsClosingWorkAfterDyingOnTheWay)
{
    // The result of workAlone() tells the check whether the work was carried through.
    const auto finish = [] {
        Project project(folder);
        return workAlone(project, [&] { finishUpgrade(project); });
    };
    const auto check = [&](bool succeeded) {
        if (!succeeded)
            logInAgain();
        expectGathered(Project(folder));
    };
    tryEachStep(Fault::Die, {.prepare =
                                 [] {
                                     // The structure is current from the start, so after a kill
                                     // logInAgain() runs no steps and the log-in itself must pick
                                     // up the remaining moves.
                                     makeOldDatabase(currentStructure);
                                     fileUnderTheSender();
                                 },
                             .act = finish,
                             .check = check});
}

// Where the program was killed, and what the database showed then.
struct KillPoint {
    const char* where;
    std::string onPath; // before the step-th change of a file whose path holds this
    int step;
    const char* version;
    // Whether fewer files lie under the sender than before the kill.
    bool someMoved;
};

TEST(Upgrade, IsFinishedByTheNextLogInWhereverItWasKilled)
{
    // Starting from 105, a kill at the first change of KALEVENT comes while 1.06 is the last
    // version recorded. A kill at the first change under JSMITH comes when 1.09 is recorded but no
    // file has moved. At the fourth change, three have been made, so some of the five files are
    // gone from there.
    const std::vector<KillPoint> points = {{"inside a step", "KALEVENT", 1, "1.06", false},
                                           {"after the last step", "JSMITH", 1, "1.09", false},
                                           {"midway through the moves", "JSMITH", 4, "1.09", true}};
    for (const KillPoint& point : points) {
        SCOPED_TRACE(point.where);
        const Sandbox sandbox;
        makeOldDatabase(105);
        fileUnderTheSender();
        // Needed a second time: makeOldDatabase() blanked its own rows, but the incoming documents
        // were added afterwards with false logicals.
        blankFalseLogicals(folder);
        {
            Project project(folder);
            ASSERT_TRUE(logIn(project, "SUE", "suepass")); // before the upgrade: it hashes every password
        }
        // Taken before the kill, as the measure for someMoved.
        const QStringList strays = filesUnderTheSender();

        ASSERT_TRUE(dieAt(point.step, point.onPath, [] { std::ignore = upgrade(); }));
        EXPECT_EQ(Database(folder).structureVersion(), point.version);
        EXPECT_EQ(filesUnderTheSender().size() < strays.size(), point.someMoved);

        logInAgain();
        expectGathered(Project(folder));
        expectViewable();
        EXPECT_THAT(nullLogicals(folder), IsEmpty());
    }
}

// While another workstation is in, the closing work waits, and every reader finds the files where they lie.
TEST(Upgrade, FindsTheFilesUnderTheSenderUntilALogInHasTheDatabaseAlone)
{
    // How a database with files still under the sender comes about.
    struct Case {
        const char* name;
        std::function<void()> make;
        bool moved = false; // one document in the hub while the work waits (a killed upgrade may leave second copies)
    };
    const std::vector<Case> cases = {{"an earlier program's database",
                                      [] {
                                          makeOldDatabase(currentStructure);
                                          fileUnderTheSender();
                                      },
                                      true},
                                     {"an upgrade killed midway through its moves", [] {
                                          makeOldDatabase(105);
                                          fileUnderTheSender();
                                          blankFalseLogicals(folder);
                                          ASSERT_TRUE(dieAt(4, "JSMITH", [] { std::ignore = upgrade(); }));
                                      }}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Sandbox sandbox;
        each.make();
        const QStringList strays = filesUnderTheSender();
        // With no such files left, the comparison after the log-in would pass without testing
        // anything.
        ASSERT_FALSE(strays.isEmpty());

        // The second workstation is held by pointer so that it can leave in the middle of the
        // test.
        auto other = std::make_unique<Desk>("C:\\Desk2\\");
        other->enter(folder);
        logInAgain();
        // The log-in must succeed yet move nothing, since the other desk is still in.
        EXPECT_EQ(filesUnderTheSender(), strays);
        expectViewable();
        if (each.moved) {
            // A move takes them from where they lie.
            Project project(folder);
            const Document document = findDocument(project, {Direction::Incoming, "00000011"});
            ASSERT_EQ(relocate(project, document, {{kalrecd::CATEGORY, "20"}}).outcome, MoveResult::Outcome::Saved);
        }
        // Viewed again, because after the move one document lies in its new folder while others
        // are still under the sender.
        expectViewable();

        // From here on the next log-in has the database alone and does the closing work that was
        // put off.
        other.reset();
        logInAgain();
        expectGathered(Project(folder));
    }
}

// Adds to Office the means to enter an old database, to falsify the recorded version and to run a
// script against the upgrade form.
class UpgradeForm : public Office {
protected:
    void enterOld(Structure structure)
    {
        makeOldDatabase(structure);
        enter(folder);
    }

    // Changes only the version text in the parameter row; the tables keep their real structure.
    void setVersion(const QString& version)
    {
        project().kalpm().update(project().kalpm().find(KALPM, "0", "-1"), {{kalpm::DESCRIP, version}});
    }

    static QStringList progress(const Driver& form) { return form.text("Progress").split("\r\n"); }

    void visit(const Script& script)
    {
        drive([&] { updateStru(app); }, {"STRUCTUR", script});
    }
};

TEST_F(UpgradeForm, RunsTheStepsThatAreDue)
{
    enterOld(107);
    // A leftover backup copy, which must be gone once the upgrade is completed.
    makeFile(folder + "KALIN.bak");
    visit([](Driver& form) {
        EXPECT_THAT(form.labels(), Contains("System Version: 1.09  Database Version:1.07"));
        // Escape must not close the form: the click that follows needs it still open.
        form.press(Qt::Key_Escape);
        form.click("Update Structure Now");
        EXPECT_THAT(progress(form),
                    ElementsAre("Database Structure Not up-to-date, Update It Now", "Updating structure to: 1.08",
                                "Updating structure to: 1.09", "Update Completed"));
        form.click("Done");
    });
    EXPECT_FALSE(app.ending || files::exists(folder + "KALIN.bak") || files::exists(folder + "LOCKED.DCT"));
    updateStru(app); // has nothing more to show
}

TEST_F(UpgradeForm, NamesAFileThatItCannotMove)
{
    // 102 is the last structure with the old enquiry numbers, so the step to 103 has to move the
    // files to new folders.
    enterOld(102);
    const Document second = findDocument(project(), {Direction::Outgoing, "00000002"});
    const QString from = oldGetDocumentLocation(project(), placementOf(second));
    // Works out the target from the row as the upgrade will rewrite it, with "E45" turned into the
    // aligned 45. A file put there beforehand blocks the move.
    const QString to = getDocumentLocation(project(), Document{{}, second.row.with({{kalin::ENQNO, "        45"}})});
    makeFile(to + "00000002.DOC", "a stranger");

    visit([&](Driver& form) {
        form.click("Update Structure Now");
        EXPECT_THAT(progress(form), Contains("Unable to move 00000002.DOC from " + from + " to " + to));
    });
    // Neither file is lost: the document stays where it was and the stranger is not overwritten.
    EXPECT_THAT(files::list(from), ElementsAre("00000002.DOC"));
    EXPECT_EQ(files::read(to + "00000002.DOC"), "a stranger");
}

TEST_F(UpgradeForm, KeepsTheFilesOfADatabaseThatOnlyLostItsVersion)
{
    const Row document = project().kalin().append({{kalin::DOCNO, "00000001"}, {kalin::ATTEXT, ""}});
    // Only the version row is removed, so tables that are already current go through the upgrade,
    // and the extension must come out unchanged.
    project().kalpm().remove(project().kalpm().find(KALPM, "0", "-1"));
    visit([](Driver& form) { form.click("Update Structure Now"); });
    EXPECT_EQ(project().structureVersion(), "1.09");
    EXPECT_EQ(project().kalin().row(document.number())[kalin::ATTEXT], "");
}

TEST_F(UpgradeForm, ChangesNothingWhileAnotherUserIsIn)
{
    setVersion("1.08");
    // The second desk has no table open but is still in the project, and that alone must be enough
    // to stop the upgrade.
    secondDesk().project().closeTables();
    visit([](Driver& form) { form.click("Update Structure Now"); });
    EXPECT_THAT(dialogs.takeBoxes(), ElementsAre("Problem: " + projectInUse));
    EXPECT_TRUE(app.ending);
    EXPECT_EQ(project().structureVersion(), "1.08");
}

TEST_F(UpgradeForm, MakesANewerDatabaseViewOnly)
{
    setVersion("1.10");
    // For a version above 1.09 no update is offered, and Done leads on to a project that can only
    // be viewed instead of ending the program.
    visit([](Driver& form) {
        EXPECT_FALSE(form.isShown("Update Structure Now"));
        form.click("Done");
    });
    EXPECT_TRUE(project().isViewOnly() && !app.ending);
}

TEST_F(UpgradeForm, OffersOnlyTheExitForAVersionItDoesNotKnow)
{
    setVersion("0.95");
    visit([](Driver& form) {
        EXPECT_THAT(form.text("Progress").toStdString(), HasSubstr("cannot upgrade a database of version 0.95"));
        EXPECT_FALSE(form.isShown("Update Structure Now") || form.isShown("Done"));
        form.click("Exit System");
    });
    EXPECT_TRUE(app.ending);
}

TEST_F(UpgradeForm, WidensNarrowTitlesOnceNobodyElseIsIn)
{
    project().closeTables();
    // The specification is taken by value, so narrowing the title changes this copy and not the
    // table's shared definition.
    for (TableSpec spec : {kalusr::table, kalcont::table}) {
        // The result is used without a test for the end, so both tables must have a TITLE column.
        std::ranges::find(spec.columns, "TITLE", [](const ColumnSpec& column) {
            return column.field.name;
        })->field.width = 3;
        createTable(project(), spec, currentStructure, [](Table& table) { table.append({{kalusr::TITLE, "Mrs"}}); });
    }
    Desk& other = secondDesk();
    widenTitles(project());
    // While the other desk is in, the call leaves the field at its three characters.
    EXPECT_EQ(project().kalusr().width(kalusr::TITLE), 3);

    other.app.leaveProject();
    widenTitles(project());
    // Both widths together, which were 3 + 3 = 6 before.
    EXPECT_EQ(project().kalusr().width(kalusr::TITLE) + project().kalcont().width(kalcont::TITLE), 12);
    EXPECT_EQ(project().kalcont().row(1)[kalcont::TITLE], "Mrs");
}

} // namespace
} // namespace corvanelle::test
