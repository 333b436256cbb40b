/*
 * Changes the reference of company ACME, mostly to APEX, and checks that rows and stored files
 * move together or not at all. The fixture stores documents, attachments and linked rows for ACME,
 * change() runs the save with both questions answered, and references() and paths() read the
 * outcome back from the tables. The tests cover success, refusals, a blocked file, a declined
 * question and a process that dies partway. Both reading helpers look the rows up anew on each
 * call, so they can be used before and after a change.
 */
#include "companies/companychange.h"
#include "library/documentlookups.h"
#include "library/lookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/faults.h"
#include "support/office/office.h"
#include "support/secondprocess.h"

#include <filesystem>

namespace corvanelle::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ChangeOfReference : public Office {
protected:
    ChangeOfReference()
    {
        addCompany("ACME");
        addContact("ACME", "JONES");
        project().kalcinte().append({{kalcinte::COMPREF, "ACME"}, {kalcinte::NAMEREF, "JONES"}});
        project().kaldeleg().append({{kaldeleg::COMPREF, "ACME"}, {kaldeleg::NAMEREF, "JONES"}});
        addAttachment(letter);
        addAttachment(received);
        addCopy(letter, {{kalin::COMPREF, "ACME"}});
    }

    // Sets the two answers afresh on each call, so a test can call it again after a refusal. The
    // returned row tests false when nothing was saved, and the new name goes along to show whether
    // the other fields were stored.
    Row change(const QString& reference = "APEX")
    {
        dialogs.answers = {Answer::Yes, Answer::Yes};
        return saveCompany(app, "ACME", reference, {{kalcomp::NAME, "Apex Ltd"}});
    }

    // Of every row that names a company.
    QStringList references()
    {
        QStringList all;
        // The order of the tables is the order of the result, which CarriesEveryRowAndFileAlong
        // compares element by element. One field constant serves for all six.
        for (const TableSpec* spec :
             {&kalin::table, &kalrecd::table, &kalcont::table, &kalcinte::table, &kaldeleg::table, &kalcomp::table})
            all += column(project().table(*spec).rows(), kalcomp::COMPREF);
        return all;
    }

    // Where the stored rows say that the files are.
    QStringList paths()
    {
        QStringList all;
        // Starts from the keys and not from the rows held by the fixture, because those rows were
        // read before the change. The letter's own file comes first and the attachments of the
        // received document last; ABlockedFileChangesNothing relies on both ends.
        for (const DocumentKey& key : {letter.key(), received.key()}) {
            const Document document = findDocument(project(), key);
            all += documentFile(project(), document).path;
            for (const Row& attachment : attachmentsOf(project(), key))
                all += attachmentFile(project(), document, attachment).path;
        }
        return all;
    }

    void expectFilesInPlace()
    {
        // Each file has its own name as its content, so a file that ended up under another's name
        // is noticed as well as one that is gone.
        for (const QString& path : paths())
            EXPECT_TRUE(files::exists(path) && files::read(path) == files::nameOf(path)) << path.toStdString();
    }

    void expectUnchanged()
    {
        // The name is compared too, since change() also submits Apex Ltd: a refusal must hold back
        // the whole save and not just the reference.
        EXPECT_THAT(references(), Each("ACME"));
        EXPECT_EQ(findCompany(project(), "ACME")[kalcomp::NAME], "ACME Ltd");
        expectFilesInPlace();
    }

    // Members are initialised before the constructor body runs, so both documents are already
    // stored when the body adds the company, the attachments and the copy.
    Document letter = addOutgoing();
    Document received = addIncoming();
};

TEST_F(ChangeOfReference, CarriesEveryRowAndFileAlong)
{
    const QStringList before = paths();
    // A document whose file is gone must not stop the change; its row is still expected to take
    // the new reference.
    files::erase(documentFile(project(), addOutgoing()).path);
    // ACMEPLC merely begins with ACME. Its document is private, so this also shows that a private
    // document of another company does not block the change.
    const Document another = addOutgoing({{kalin::COMPREF, "ACMEPLC"}, {kalin::DOCPUBLIC, false}});

    EXPECT_EQ(change()[kalcomp::NAME], "Apex Ltd");

    // The first four come from kalin: the letter, its copy, the document without a file and the
    // one of ACMEPLC. The other five tables give one row each.
    EXPECT_THAT(references(), ElementsAre("APEX", "APEX", "APEX", "ACMEPLC", "APEX", "APEX", "APEX", "APEX", "APEX"));
    expectFilesInPlace();
    EXPECT_TRUE(std::ranges::none_of(before, files::exists));
    EXPECT_TRUE(documentFile(project(), another).exists);
    EXPECT_EQ(dialogs.messages.size(), 2) << "only the two questions";
    EXPECT_THAT(dialogs.notices, IsSupersetOf({"Checking for Private documents", "Changing 00000001", "Changing JONES",
                                               "Changing JONES Interests", "Changing JONES Events"}));
    secondDesk();
}

TEST_F(ChangeOfReference, MovesNothingWhenBothReferencesShareAFolder)
{
    const QStringList before = paths();

    // The rows take the new reference while the paths stay equal, so source and target of a move
    // would be the same file.
    EXPECT_TRUE(change("ACME."));

    EXPECT_THAT(references(), Each("ACME."));
    EXPECT_EQ(paths(), before);
    expectFilesInPlace();
}

TEST_F(ChangeOfReference, ABlockedFileChangesNothing)
{
    // Takes the path by value because replace alters the string it is called on.
    const auto atNewName = [](QString path) { return path.replace("ACME", "APEX"); };
    // The obstacle stands at the new place of the last path, so the files before it may already
    // have been dealt with when it is met. The check of the first path below shows that nothing
    // stays behind at the new name.
    const QString stranger = makeFile(atNewName(paths().last()), "another's");

    EXPECT_FALSE(change());

    EXPECT_EQ(dialogs.takeBoxes().last(), "System Problem: Unable to Move Document.\n00000001(Att 00000001).PDF");
    expectUnchanged();
    EXPECT_EQ(files::read(stranger), "another's");
    EXPECT_FALSE(files::exists(atNewName(paths().first())));
}

TEST_F(ChangeOfReference, IsRefusedWhileAnotherProcessIsInTheDatabase)
{
    app.leaveProject();
    // The other process holds its entered project until it is killed. Ending it that way shows
    // that a process that died no longer keeps the database from being had alone.
    auto colleague = SecondProcess::keeping([] {
        auto project = std::make_unique<Project>(dataLocation);
        EXPECT_TRUE(project->enter());
        return project;
    });
    enter(dataLocation);

    EXPECT_FALSE(change());
    EXPECT_TRUE(dialogs.last().text.startsWith("Unable to Gain Exclusive Access"));
    expectUnchanged();

    colleague->kill();
    EXPECT_TRUE(change());
}

TEST_F(ChangeOfReference, IsRefusedForAPrivateOrSecureDocument)
{
    for (const Document& document : {letter, received}) {
        Table& table = documentTable(project(), document.direction);
        // The letter is made private, the received document private and hidden. Each is put back
        // before the next pass, so the second refusal is due to the second document alone.
        table.update(document.row,
                     {{kalin::DOCPUBLIC, false}, {kalin::DOCHIDDEN, document.direction == Direction::Incoming}});
        EXPECT_FALSE(change());
        EXPECT_TRUE(dialogs.last().text.startsWith("Sorry, Private and/or Secure Documents Exist"));
        table.update(document.row, {{kalin::DOCPUBLIC, true}, {kalin::DOCHIDDEN, false}});
    }
    expectUnchanged();
}

TEST_F(ChangeOfReference, KeepsOthersOutUntilItIsDeclined)
{
    // Starts as true so that the test fails if no message is ever shown. Each message overwrites
    // the value, so what is checked is the state at the last question.
    bool couldEnter = true;
    dialogs.whileShown = [&](const Message&) { couldEnter = Project(dataLocation).enter(); };
    dialogs.answers = {Answer::Yes, Answer::No};

    EXPECT_FALSE(saveCompany(app, "ACME", "APEX", {}));

    const QStringList questions = dialogs.takeTexts();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_TRUE(questions[0].endsWith("AT THIS TIME.\nDO YOU WISH TO CONTINUE?")) << questions[0].toStdString();
    EXPECT_TRUE(questions[1].endsWith("COMPANY.\n\nDO YOU WANT TO CONTINUE AND CHANGE THE COMPANY REFERENCE?"))
        << questions[1].toStdString();
    EXPECT_FALSE(couldEnter);
    // Declining has to give the exclusive hold back, or nobody could enter afterwards.
    EXPECT_TRUE(Project(dataLocation).enter());
    expectUnchanged();
}

TEST_F(ChangeOfReference, CutOffAtAnyStepItLosesNoFileAndIsFinishedByRepeatingIt)
{
    app.leaveProject();
    // The model's path is fixed here, before the trials, while prepare asks for the host path
    // again each time and copies the model there.
    const std::filesystem::path model = files::hostPath("C:\\Projects").toStdString();
    const Trial trial{.prepare =
                          [&] {
                              copy(model, files::hostPath("C:\\Projects").toStdString(),
                                   std::filesystem::copy_options::recursive);
                          },
                      .act =
                          [&] {
                              enter(dataLocation);
                              return bool(change());
                          },
                      .check =
                          [&](bool succeeded) {
                              enter(dataLocation);
                              expectFilesInPlace();
                              // Either the change was completed and ACME is gone, or the step was
                              // cut off and the same call must now finish it. A run that reported
                              // success but left ACME behind fails here.
                              EXPECT_TRUE(!findCompany(project(), "ACME") || (!succeeded && change()));
                              EXPECT_THAT(references(), Each("APEX"));
                              expectFilesInPlace();
                              app.leaveProject();
                          }};
    // The lower limit guards against a trial that passes because hardly any step was interrupted.
    EXPECT_GT(tryEachStep(Fault::Die, trial), 10);
}

} // namespace
} // namespace corvanelle::test
