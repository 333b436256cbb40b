/*
 * Checks the mapping between drive paths and host paths in both directions, by hostPath and
 * systemPath. The sandbox's home serves as C:, a link in its Drives folder adds a drive, and Z: is
 * the root of the host. A path that leads nowhere maps to an empty string. The tests of path parts
 * need no files, as these functions only cut text.
 */
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/sandbox.h"

#include <QFile>

#include <gtest/gtest.h>

namespace corvanelle::files {
namespace {

class Paths : public testing::Test {
protected:
    Paths()
    {
        makeFolder("C:\\Drives\\");
        // The link's name is the drive's letter, so this makes the shared folder S:.
        QFile::link(share.path(), home + "/Drives/s");
    }

    test::Sandbox sandbox;
    QString home = sandbox.home();
    QTemporaryDir share;
};

TEST_F(Paths, MatchEachLevelWithoutRegardToCaseAndTheExactNameFirst)
{
    makeFolder("C:\\Projects\\Été\\");
    write("C:\\Projects\\Été\\kalin.dbf", "");
    EXPECT_EQ(hostPath("c:\\PROJECTS\\ÉTÉ\\KALIN.DBF"), home + "/Projects/Été/kalin.dbf");
    // Levels that do not exist yet keep the case in which they were written.
    EXPECT_EQ(hostPath("C:\\projects\\New\\File.Txt"), home + "/Projects/New/File.Txt");

    // Now two names differ only in case, and each must be found by its exact spelling.
    QFile::copy(home + "/Projects/Été/kalin.dbf", home + "/Projects/Été/Kalin.dbf");
    EXPECT_EQ(hostPath("C:\\PROJECTS\\été\\kalin.dbf"), home + "/Projects/Été/kalin.dbf");
    EXPECT_EQ(hostPath("C:\\PROJECTS\\été\\Kalin.dbf"), home + "/Projects/Été/Kalin.dbf");
}

TEST_F(Paths, EndingInAnOwnNameKeepItAsWritten)
{
    const QString own = ownName("staging");
    EXPECT_TRUE(isOwnName(own));
    EXPECT_NE(own, ownName("staging"));
    // Near misses: the wrong case, a number too simple, the first character gone, an extension
    // added.
    for (const QString& notOwn : {own.toUpper(), QString(".staging-1"), own.mid(1), own + ".DOC"})
        EXPECT_FALSE(isOwnName(notOwn)) << notOwn.toStdString();

    makeFolder("C:\\Projects\\Été\\");
    // An own name is matched exactly, so a file that differs from it only in case must not be
    // taken for it.
    write("C:\\Projects\\Été\\" + own.toUpper(), "another's");
    EXPECT_EQ(hostPath("c:\\PROJECTS\\ÉTÉ\\" + own), home + "/Projects/Été/" + own);
    EXPECT_EQ(hostPath("c:\\PROJECTS\\ÉTÉ\\" + own.toUpper()), home + "/Projects/Été/" + own.toUpper());
}

TEST_F(Paths, LeadIntoTheirDriveOrNowhere)
{
    EXPECT_EQ(hostPath("Z:\\"), "/");
    EXPECT_EQ(hostPath("Z:\\USR\\bin\\"), "/usr/bin");
    // Going up stops at the drive's root, so the surplus steps are lost and B lies directly in C:.
    EXPECT_EQ(hostPath("C:\\A\\..\\..\\..\\B"), home + "/B");
    write("S:\\A.TXT", "a");
    EXPECT_TRUE(QFile::exists(share.filePath("A.TXT")));
    for (const QString& nowhere : QStringList{"", "MULTIPLE", "T:\\A", "\\\\server\\share", "/usr", "1:\\"})
        EXPECT_EQ(hostPath(nowhere), "") << nowhere.toStdString();
    EXPECT_FALSE(makeFolder("T:\\A\\"));
}

TEST_F(Paths, OfTheHostTakeTheLongestMatchingDrive)
{
    EXPECT_EQ(systemPath(home + "/In/a b.pdf"), "C:\\In\\a b.pdf");
    EXPECT_EQ(systemPath(home), "C:\\");
    EXPECT_EQ(systemPath(share.path() + "/P1/"), "S:\\P1\\");
    // This folder lies below C: as well, but the link's longer match makes it S:.
    EXPECT_EQ(systemPath(home + "/Drives/s/P1"), "S:\\P1");
    // The home's path is only a beginning of this folder's name and not a whole level, so C: does
    // not match and Z: takes it.
    EXPECT_EQ(systemPath(home + "2/x"), "Z:" + QString(home).replace('/', '\\') + "2\\x");
    EXPECT_EQ(systemPath("/"), "Z:\\");
    EXPECT_EQ(systemPath("T:\\Kept\\"), "T:\\Kept\\");
    EXPECT_TRUE(isExecutable(programFile()));
}

TEST(PathParts, AreCutAtTheLastSeparatorAndDot)
{
    const auto parts = [](const QString& path) {
        return QStringList{folderOf(path), nameOf(path), stemOf(path), extensionOf(path)}.join('|');
    };
    EXPECT_EQ(parts("C:\\In\\Plan.v2.pdf"), "C:\\In\\|Plan.v2.pdf|Plan.v2|pdf");
    // The dot belongs to the folder and must not be taken for the start of an extension.
    EXPECT_EQ(parts("C:\\In.box\\README"), "C:\\In.box\\|README|README|");
    EXPECT_EQ(parts("C:\\In\\"), "C:\\In\\|||");
    EXPECT_EQ(parts("a.b"), "|a.b|a|b");
}

} // namespace
} // namespace corvanelle::files
