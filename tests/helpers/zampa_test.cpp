/*
 * Runs the built packer in a sandbox, with -a to pack a folder and -e to unpack, and compares the
 * results with what zip, unzip and diff make of them. The constructor lays out C:\Data with
 * awkward cases: an empty folder, an empty file, a long one, and a name with a leading dot and an
 * accent. Exit code 0 means success, 1 a failed job and 2 a wrong call.
 */
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"
#include "support/sandbox.h"

#include <QCoreApplication>
#include <QFile>

#include <gmock/gmock.h>

namespace corvanelle {
namespace {

using test::runProgram;
using testing::ElementsAre;

class Zampa : public testing::Test {
protected:
    Zampa()
    {
        files::makeFolder("C:\\Data\\Empty\\");
        files::makeFolder("C:\\Data\\.NET Café\\");
        files::write("C:\\Data\\TABLE.DBF", QByteArray(300'000, 'x'));
        files::write("C:\\Data\\NOTHING.TXT", "");
        files::write(letter, "Dear Sir");
    }

    int add(const QString& archive, const QString& folder = "C:\\Data\\") const
    {
        return runProgram(zampa, {"-a", files::hostPath(archive), files::hostPath(folder)}).status;
    }

    int extract(const QString& archive) const
    {
        return runProgram(zampa, {"-e", "-p", files::hostPath(archive), files::hostPath("C:\\Out\\")}).status;
    }

    test::Sandbox sandbox;
    const QString zampa = QCoreApplication::applicationDirPath() + "/ZAMPA.EXE";
    const QString letter = "C:\\Data\\.NET Café\\00000001(Att 00000002).DOC";
};

TEST_F(Zampa, GivesBackTheFolderThatItPackedWithoutTheArchiveItself)
{
    // The seconds are even because ZIP's basic time field counts in steps of two.
    const QDateTime written(QDate(2019, 3, 4), QTime(5, 6, 8));
    ASSERT_TRUE(files::setLastModified(letter, written) && files::setReadOnly(letter, true));

    ASSERT_EQ(add("C:\\Data\\ALL.ZIP"), 0);
    // The second run finds the first archive inside the folder it packs and must leave it out.
    ASSERT_EQ(add("C:\\Data\\ALL.ZIP"), 0);
    // Out of the folder before the comparison, or diff would report the archive itself.
    ASSERT_TRUE(files::move("C:\\Data\\ALL.ZIP", "C:\\ALL.ZIP"));
    ASSERT_EQ(extract("C:\\ALL.ZIP"), 0);

    EXPECT_EQ(runProgram("unzip", {"-t", "ALL.ZIP"}).status, 0);
    EXPECT_EQ(runProgram("diff", {"-r", "Data", "Out"}).output, "");
    const QString restored = QString(letter).replace("Data", "Out");
    EXPECT_EQ(files::lastModified(restored), written);
    EXPECT_TRUE(files::isReadOnly(restored));
}

TEST_F(Zampa, PacksWhatALinkLeadsTo)
{
    files::makeFolder("C:\\Elsewhere\\");
    files::write("C:\\Elsewhere\\PLAN.PDF", "plan");
    ASSERT_TRUE(QFile::link(sandbox.home() + "/Elsewhere", sandbox.home() + "/Data/Attachments"));

    ASSERT_EQ(add("C:\\ALL.ZIP"), 0);
    ASSERT_EQ(extract("C:\\ALL.ZIP"), 0);

    EXPECT_EQ(files::read("C:\\Out\\Attachments\\PLAN.PDF"), "plan");
}

TEST_F(Zampa, RefusesAnEntryThatIsALinkOrLeavesTheFolder)
{
    // Seven characters, as long as each bad name below, so the swap leaves every length and offset
    // in the archive valid.
    files::write("C:\\1234567", "evil");
    ASSERT_TRUE(QFile::link("/etc", sandbox.home() + "/link"));
    // With -y, zip stores the link itself and not what it points to.
    ASSERT_EQ(runProgram("zip", {"-y", "LINK.ZIP", "Data/NOTHING.TXT", "link"}).status, 0);
    ASSERT_EQ(runProgram("zip", {"PLAIN.ZIP", "Data/NOTHING.TXT", "1234567"}).status, 0);

    EXPECT_EQ(extract("C:\\LINK.ZIP"), 1);
    for (const char* name : {"../evil", "a/../..", "..\\evil", "/x/evil", "C:/evil"}) {
        files::write("C:\\BAD.ZIP", files::read("C:\\PLAIN.ZIP").replace("1234567", name));
        EXPECT_EQ(extract("C:\\BAD.ZIP"), 1) << name;
    }
    // Each archive begins with a harmless entry, so the missing folder shows that nothing is
    // unpacked before all names are checked.
    EXPECT_FALSE(files::folderExists("C:\\Out\\"));
    // The unchanged archive unpacks, so it was the names that caused the refusals.
    EXPECT_EQ(extract("C:\\PLAIN.ZIP"), 0);
}

TEST_F(Zampa, FailsOnADamagedArchiveAndLeavesNoDamagedFile)
{
    // Stored without compression, so that the text can be found and changed in the archive.
    ASSERT_EQ(runProgram("zip", {"-0", "-j", "ALL.ZIP", files::hostPath(letter)}).status, 0);
    const QByteArray whole = files::read("C:\\ALL.ZIP");

    // In turn: the closing record of 22 bytes and a little more cut off, contents of the same
    // length that no longer match their checksum, and an empty file.
    for (const QByteArray& damaged : {whole.chopped(30), QByteArray(whole).replace("Sir", "Cur"), QByteArray()}) {
        files::write("C:\\BAD.ZIP", damaged);
        EXPECT_EQ(extract("C:\\BAD.ZIP"), 1);
        EXPECT_THAT(files::list("C:\\Out\\"), ElementsAre());
    }
}

TEST_F(Zampa, KeepsTheFormerArchiveWhenItCannotWriteTheNew)
{
    files::write("C:\\ALL.ZIP", "former");

    // With this limit the disc is as good as full.
    const QString onFullDisc = R"(trap '' XFSZ; ulimit -f 1; "$0" -a "$PWD/ALL.ZIP" "$PWD/Data")";
    EXPECT_EQ(runProgram("sh", {"-c", onFullDisc, zampa}).status, 1);
    EXPECT_EQ(add("C:\\ALL.ZIP", "C:\\Nowhere\\"), 1);
    EXPECT_EQ(add("C:\\ALL.ZIP", "C:\\Data\\Empty\\"), 1);
    EXPECT_EQ(runProgram(zampa, {"-x", "ALL.ZIP", "Data"}).status, 2);

    EXPECT_EQ(files::read("C:\\ALL.ZIP"), "former");
    // No partly written archive may be left beside the former one.
    EXPECT_THAT(files::list("C:\\"), ElementsAre("ALL.ZIP"));
}

} // namespace
} // namespace corvanelle
