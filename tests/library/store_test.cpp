/*
 * Checks how files get into the document store, move within it and leave it, and that rows and
 * files stay in step throughout. A file is found from its row: category and company give the
 * folder, number and extension the name. The tests therefore put obstacles in the way, such as
 * left-over files, files in use, a full disk or a link, and then look at both the table and the
 * folders. The rule behind most of them is that a failed operation leaves the earlier state, and
 * no file that belongs to a row is lost.
 */
#include "library/filing.h"
#include "library/relocation.h"
#include "library/viewing.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/faults.h"
#include "support/office/office.h"

#include <QDir>
#include <QFile>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Store : public Office {
protected:
    // Files a source that is to be erased afterwards. The folder follows from the category and
    // company passed to fileDocument, while the row comes from the callback, so the two must agree
    // for the file to be found again.
    Filing file(const QString& source, const QString& number = "00000001")
    {
        const Values values{
            {kalin::DOCNO, number}, {kalin::CATEGORY, "GEN"}, {kalin::COMPREF, "ACME"}, {kalin::DOCPUBLIC, true}};
        return fileDocument(project(), {.category = "GEN", .compRef = "ACME"}, {source, Intake::Source::Erase},
                            [&] { return values; });
    }

    // Finds the file through its row and not through the path that the filing returned, so it also
    // proves that the row leads to the file.
    QByteArray contentOf(const Row& row)
    {
        return files::read(documentFile(project(), {Direction::Outgoing, row}).path);
    }

    // The company code is filled up with underscores to eight characters: ACME becomes ACME____.
    const QString folder = dataLocation + R"(Attachments\GEN\ACME____\)";
    const QString newFolder = dataLocation + R"(Attachments\NEW\ACME____\)";
    const Values toNewFolder{{kalin::CATEGORY, "NEW"}};
};

TEST_F(Store, AFileKeepsItsWholeExtensionAndIsFoundByThreeLetters)
{
    struct Case {
        QString source, stored, attExt;
    };
    int number = 0;
    // Just the part after the last dot counts as the extension. The file keeps it whole in
    // capitals, the row its first three letters: docx is stored as DOCX and DOC. A character that
    // cannot be kept becomes an underscore in the file name and a question mark in the row.
    for (const Case& each : std::vector<Case>{{"a.v2.docx", "00000001.DOCX", "DOC"},
                                              {"a.c", "00000002.C", "C"},
                                              {"README", "00000003", ""},
                                              {"a.\u0416x", "00000004._X", "?X"}}) {
        const QString source = makeFile("C:\\In\\" + each.source, each.source.toUtf8());
        const Filing filing = file(source, paddedNumber(++number));
        EXPECT_EQ(filing.file, folder + each.stored);
        EXPECT_EQ(filing.row[kalin::ATTEXT], each.attExt);
        EXPECT_EQ(contentOf(filing.row), each.source.toUtf8());
        EXPECT_FALSE(files::exists(source));
    }

    FileCensus census(project());
    for (const Row& row : project().kalin().rows()) {
        EXPECT_TRUE(census.hasFile({Direction::Outgoing, row}));
        // The number alone is not enough: a row with DOC finds 00000001.DOCX, but the same row
        // with XLS finds nothing.
        EXPECT_FALSE(census.hasFile({Direction::Outgoing, row.with({{kalin::ATTEXT, "XLS"}})}));
    }
}

TEST_F(Store, AnExtensionFromARowNamesAFileInItsFolderAndNoOther)
{
    const Document document = addOutgoing({{kalin::ATTEXT, R"(\..)"}});
    const Row attachment = addAttachment(document, {{kalatt::ATTEXT, ":*?"}});
    // The backslash becomes an underscore and the dots stay, so the result is a plain name in the
    // folder and not a path leading out of it.
    EXPECT_EQ(documentFile(project(), document).path, folder + "00000001._..");
    EXPECT_EQ(attachmentFile(project(), document, attachment).path, folder + "00000001(Att 00000001).___");
    EXPECT_EQ(files::list(folder).size(), 2);
}

TEST_F(Store, LeftOversAreSetAsideAndNeverTakenForTheNewFile)
{
    for (const char* name : {"00000001.doc", "00000001.DOCM", "00000001(1).DOC", "00000001.PDF"})
        makeFile(folder + name, name);

    EXPECT_EQ(contentOf(file(makeFile("C:\\In\\a.docx", "new")).row), "new");
    // The new row will hold DOC, which would also fit the .doc and .DOCM files, so these are
    // renamed. 00000001(1).DOC is taken already, so the .doc file becomes number 2. The PDF cannot
    // be mistaken for the new file and keeps its name.
    EXPECT_THAT(files::list(folder),
                ElementsAre("00000001(1).DOC", "00000001(1).DOCM", "00000001(2).DOC", "00000001.DOCX", "00000001.PDF"));
    EXPECT_EQ(files::read(folder + "00000001(2).DOC"), "00000001.doc");
}

TEST_F(Store, ALeftOverOfTheWholeNameInAnotherCaseIsSetAsideAndNotJoinedByASecondSpelling)
{
    makeFile(folder + "00000001.Docx", "left over");
    const Filing filing = file(makeFile("C:\\In\\a.docx", "new"));
    EXPECT_EQ(contentOf(filing.row), "new");
    // Lists the host's folder directly, with names in the case they have on disk, so that a second
    // spelling of the same name would show.
    EXPECT_THAT(QDir(files::hostPath(folder)).entryList(QDir::Files | QDir::Hidden),
                ElementsAre("00000001(1).Docx", "00000001.DOCX"));
    EXPECT_EQ(files::read(folder + "00000001(1).Docx"), "left over");
}

TEST_F(Store, ALeftOverCanBeFiledUnderItsOwnName)
{
    // Source and target are one path here. The filing must not lose the file by setting it aside
    // or by erasing the source afterwards.
    EXPECT_EQ(contentOf(file(makeFile(folder + "00000001.PDF", "mine")).row), "mine");
}

TEST_F(Store, ARowsOwnFileIsTakenInAsACopyAndStays)
{
    const Document letter = addOutgoing();
    const Row attachment = addAttachment(letter);
    const Document received = addIncoming();
    const QStringList sources{documentFile(project(), letter).path, attachmentFile(project(), letter, attachment).path,
                              documentFile(project(), received).path};
    // 00000001 belongs to the letter, so the first number filed is 00000002.
    int number = 1;
    for (const QString& source : sources) {
        // Each file holds its own path as text, which tells the three apart. Erasing the source is
        // asked for both times, yet the file has to stay because a row still needs it.
        files::write(source, source.toUtf8());
        EXPECT_EQ(contentOf(file(source, paddedNumber(++number)).row), source.toUtf8());
        ASSERT_TRUE(files::exists(source)) << "a row lost its file";
        const Filing attached = fileAttachment(project(), letter.key(), {source, Intake::Source::Erase}, {});
        EXPECT_EQ(files::read(attached.file), source.toUtf8());
        ASSERT_TRUE(files::exists(source)) << "a row lost its file";
    }
    EXPECT_TRUE(attThere(project(), attachment));

    const QString stranger = makeFile(folder + "00000009.DOC", "nobody's");
    EXPECT_EQ(contentOf(file(stranger, "00000010").row), "nobody's");
    EXPECT_FALSE(files::exists(stranger)) << "a file that no row has is moved in like any other";
}

TEST_F(Store, AFailedFilingMakesNoRow)
{
    EXPECT_EQ(file("C:\\In\\gone.pdf").outcome, Filing::Outcome::SourceMissing);
    // A file with this name stands where the category's folder is needed, so the copy cannot be
    // placed. The source must then stay, although it was to be erased.
    makeFile(dataLocation + "Attachments\\GEN");
    EXPECT_EQ(file(makeFile("C:\\In\\a.pdf")).outcome, Filing::Outcome::CopyFailed);
    EXPECT_TRUE(files::exists("C:\\In\\a.pdf"));
    EXPECT_TRUE(project().kalin().rows().empty());
}

// The disk fills once the copy has its name, so that the row cannot be written, and by then the word processor has the
// file open.
TEST_F(Store, AFiledCopyThatCannotBeTakenAwayAgainIsToldOf)
{
    const QString source = makeFile("C:\\In\\a.doc");
    const QString placed = folder + "00000001.DOC";
    // Empty until the hook fills it, so the steps before the naming do not meet the fault. It then
    // stays in force until the test ends.
    std::optional<FaultAt> full;
    const BeforeStep naming(files::hostPath(placed).toStdString(), [&] {
        makeFile(folder + ".~lock.00000001.DOC#");
        full.emplace(Fault::DiskFull, 2); // from the step after the naming
    });

    EXPECT_THAT([&] { std::ignore = file(source); },
                testing::ThrowsMessage<Error>(
                    testing::HasSubstr("The file " + placed.toStdString() + " could not be taken away again.")));
    EXPECT_TRUE(files::exists(placed));
    // The source may go only once the row is written, so the user still has the document even
    // though a copy without a row is left in the store.
    EXPECT_TRUE(files::exists(source));
    EXPECT_TRUE(project().kalin().rows().empty());
}

TEST_F(Store, AMoveTakesTheAttachmentsOfItsOwnDirection)
{
    const Document document = addOutgoing();
    addAttachment(document);
    // The second attachment keeps its row but loses its file. The move has to succeed without it,
    // and so one attachment arrives in the new folder.
    files::erase(attachmentFile(project(), document, addAttachment(document)).path);
    const Row foreign = addAttachment(addIncoming());

    EXPECT_EQ(relocate(project(), document, toNewFolder).saved[kalin::CATEGORY], "NEW");
    EXPECT_THAT(files::list(folder), IsEmpty());
    EXPECT_THAT(files::list(newFolder), ElementsAre("00000001(Att 00000001).PDF", "00000001.DOC"));
    EXPECT_TRUE(attThere(project(), foreign));
}

TEST_F(Store, ABlockedMoveChangesNothing)
{
    const Document document = addOutgoing();
    addAttachment(document);
    // Nothing may have changed after a refusal: the stored category, both files in the old folder
    // and the content of the new one.
    const auto expectBlocked = [&](const QStringList& inNewFolder) {
        EXPECT_EQ(relocate(project(), document, toNewFolder).outcome, MoveResult::Outcome::Blocked);
        EXPECT_EQ(reread(project(), document)[kalin::CATEGORY], "GEN");
        EXPECT_EQ(files::list(folder).size(), 2);
        EXPECT_EQ(files::list(newFolder), inNewFolder);
    };

    // 00000001.DOCX is not the name the letter would get, but a row with DOC would find it too, so
    // it blocks the move just as an equal name does.
    for (const QString name : {"00000001(Att 00000001).PDF", "00000001.DOCX"}) {
        makeFile(newFolder + name, "another's");
        expectBlocked({name});
        EXPECT_EQ(files::read(newFolder + name), "another's");
        files::erase(newFolder + name);
    }
    // Held until the test ends. One attachment in use is enough to keep the whole document where
    // it is.
    const auto inUse = files::hold(folder + "00000001(Att 00000001).PDF", files::Sharing::Shared);
    expectBlocked({});
}

TEST_F(Store, AMoveBetweenTwoNamesOfOneFolderLosesNothing)
{
    const Document document = addOutgoing();
    const QString root = dataLocation + "Attachments\\";
    // The two folder paths differ but lead to the same files, so copying and then erasing the old
    // path would destroy the document.
    ASSERT_TRUE(QFile::link(files::hostPath(root + "GEN"), files::hostPath(root + "NEW")));

    EXPECT_EQ(contentOf(relocate(project(), document, toNewFolder).saved.row), "00000001.DOC");
}

TEST_F(Store, ARemovedDocumentIsNotConfusedWithTheNextOfItsNumber)
{
    const Document removed = addOutgoing();
    // The next document gets the same number. A search by number alone would move that one in
    // place of the removed document.
    project().kalin().remove(removed.row);
    addOutgoing();

    EXPECT_EQ(relocate(project(), removed, toNewFolder).outcome, MoveResult::Outcome::DocumentGone);
}

TEST_F(Store, AHandBackThatComesTooLateLeavesTheFileToItsNewRow)
{
    const QString stored = documentFile(project(), addOutgoing()).path;

    // The callback answers no, as when another row has taken the file over in the meantime.
    // Nothing is handed back then.
    EXPECT_TRUE(handBack(project(), Direction::Outgoing, {stored}, "C:\\In\\", [] { return false; }).empty());

    EXPECT_TRUE(files::exists(stored));
    EXPECT_TRUE(files::list("C:\\In\\").isEmpty());
}

TEST_F(Store, ARunOfMovesIsMadeWholeOrNotAtAll)
{
    const std::vector<FileMove> moves{{makeFile("C:\\A\\1", "1"), "C:\\B\\1"}, {makeFile("C:\\A\\2", "2"), "C:\\B\\2"}};
    makeFile("C:\\B\\2", "other");
    // The second target holds a different text, so that move is returned as the obstacle. The
    // callback must not run, and the first file must not be left in the new folder.
    EXPECT_EQ(moveFiles(moves, [] { ADD_FAILURE(); }), moves[1]);
    EXPECT_THAT(files::list("C:\\B\\"), ElementsAre("2"));

    makeFile("C:\\B\\2", "2");
    // The target now has the same content as its source and no longer blocks. The callback runs
    // while the files are in both folders; the old ones go after it.
    EXPECT_FALSE(moveFiles(moves, [] { EXPECT_EQ(files::list("C:\\A\\"), files::list("C:\\B\\")); }));
    EXPECT_THAT(files::list("C:\\A\\"), IsEmpty());
}

TEST_F(Store, AViewCopyIsReadOnlyAndReplacedUnlessItIsInUse)
{
    const StoredFile stored = documentFile(project(), addOutgoing());
    // An earlier copy that is itself read-only must not prevent its replacement.
    const QString copy = makeFile(app.workstation.tempDir + "00000001.DOC", "earlier");
    files::setReadOnly(copy, true);

    EXPECT_TRUE(viewCopy(app, stored));
    EXPECT_EQ(files::read(copy), "00000001.DOC");
    EXPECT_TRUE(files::isReadOnly(copy));
    EXPECT_FALSE(files::isReadOnly(stored.path));

    // With this lock file beside it the copy counts as open, so it is neither replaced nor opened
    // again, and the list of opened files keeps its one entry.
    makeFile(app.workstation.tempDir + ".~lock.00000001.DOC#");
    EXPECT_FALSE(viewCopy(app, stored));
    EXPECT_THAT(dialogs.takeTexts(),
                ElementsAre("Unable to access document - may be in use/open already.\nFile Name : 00000001.DOC"));
    EXPECT_THAT(desktop.opened, ElementsAre(copy));
}

} // namespace
} // namespace corvanelle::test
