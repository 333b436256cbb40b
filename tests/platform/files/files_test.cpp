/*
 * Exercises listing, copying, moving, placing and erasing on real files in a sandbox, above all
 * for what these must leave alone: files in use, names already taken and whatever lies outside an
 * erased tree. A refusal comes back as false, except from write, which throws Error. The fixture's
 * two files contain their own short names, so reading one tells which file ended up there. The
 * BrokenCopy tests hand prepare, act and check to tryEachStep, which brings a fault into the
 * copying.
 */
#include "platform/base/error.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/faults.h"
#include "support/sandbox.h"

#include <QDir>

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace corvanelle::files {
namespace {

using testing::ElementsAre;

class Files : public testing::Test {
protected:
    Files()
    {
        makeFolder("C:\\In\\");
        write(one, "one");
        write(two, "two");
    }

    // The group's three permission bits as one digit: mode 0770 gives 7, mode 0660 gives 6.
    static int groupRights(const QString& path)
    {
        struct stat status {};
        ::stat(qPrintable(hostPath(path)), &status);
        return (status.st_mode & S_IRWXG) >> 3;
    }

    // Tries to change the first file as source, as target and through its folder. The second file
    // is free, but a refused move or copy must not use it up either, so the last line reads both.
    void expectUntouchable()
    {
        EXPECT_TRUE(isInUse(one));
        EXPECT_FALSE(erase(one));
        EXPECT_FALSE(move(one, "C:\\Moved.DOC"));
        EXPECT_FALSE(move(two, one, Existing::Replace));
        EXPECT_FALSE(copy(two, one, Existing::Replace));
        EXPECT_THROW(write(one, "x"), Error);
        EXPECT_FALSE(move("C:\\In\\", "C:\\Out\\"));
        EXPECT_FALSE(eraseTree("C:\\In\\"));
        EXPECT_EQ(read(one) + read(two), "onetwo");
    }

    test::Sandbox sandbox;
    const QString one = "C:\\In\\00000001.DOC";
    const QString two = "C:\\In\\two.doc";
};

TEST_F(Files, AreListedByPatternAndKind)
{
    // A folder whose name fits the pattern, to show that list leaves folders out unless asked for
    // them.
    makeFolder("C:\\In\\Sub.doc\\");
    for (const char* name : {".hidden.doc", "README", "A(1)[x].TBK"})
        write(QString("C:\\In\\") + name, "");
    EXPECT_THAT(list("C:\\IN\\", "*.Doc"), ElementsAre("00000001.DOC", "two.doc"));
    // Only ? and * are wildcards; brackets and parentheses stand for themselves.
    EXPECT_THAT(list("C:\\In\\", "a(?)[x].tb*"), ElementsAre("A(1)[x].TBK"));
    EXPECT_THAT(list("C:\\In\\", "*", Entries::Folders), ElementsAre("Sub.doc"));
    // The five are the fixture's two files, Sub.doc, README and A(1)[x].TBK. README counts
    // although it has no dot, and the hidden file does not.
    EXPECT_EQ(list("C:\\In\\", "*.*", Entries::All).size(), 5);
    EXPECT_THAT(list("T:\\"), ElementsAre());
}

TEST_F(Files, NeverLandOnAnotherUnlessAskedTo)
{
    // "TWO.DOC" leads to two.doc, because names are matched without regard to case.
    const QString shouted = two.toUpper();
    EXPECT_FALSE(copy(one, shouted));
    EXPECT_FALSE(place(one, shouted));
    EXPECT_FALSE(move(one, shouted));
    EXPECT_EQ(read(two), "two");

    EXPECT_FALSE(moveOwn(one, shouted));
    EXPECT_FALSE(moveOwnToFreeName(one, two));
    EXPECT_FALSE(copyOwn(one, two));
    EXPECT_EQ(read(two), "two");

    EXPECT_TRUE(move(one, shouted, Existing::Replace));
    EXPECT_EQ(read(two), "one");
    // The target is the file itself in another case, so this counts as a rename and needs no
    // Replace. The listing shows that no second file came of it.
    EXPECT_TRUE(move(two, shouted));
    EXPECT_THAT(QDir(hostPath("C:\\In\\")).entryList(QDir::Files | QDir::Hidden), ElementsAre("TWO.DOC"));
}

TEST_F(Files, ThatAreHeldStayAsTheyAre)
{
    const auto held = hold(one, Sharing::Shared);
    expectUntouchable();
    setReadOnly(one, true);
    expectUntouchable();
}

TEST_F(Files, ThatAWordProcessorHasOpenStayAsTheyAre)
{
    // The first is the lock file of LibreOffice. The second is that of Word, which puts ~$ in
    // place of the first two characters: 00000001.DOC becomes ~$000001.DOC.
    for (const QString& lock : QStringList{"C:\\In\\.~lock.00000001.DOC#", "C:\\In\\~$000001.DOC"}) {
        write(lock, "");
        expectUntouchable();
        // Each lock file has to protect on its own, so it goes before the next round. The erasure
        // that succeeds afterwards shows that nothing else was in the way.
        erase(lock);
    }
    EXPECT_TRUE(eraseTree("C:\\In\\"));
}

TEST_F(Files, AreCopiedWritableWithTheirTimeAndRightToRun)
{
    const QByteArray large = QByteArray("0123456789").repeated(60'000);
    write(one, large);
    const QDateTime time(QDate(2001, 2, 3), QTime(4, 5));
    QFile file(hostPath(one));
    ASSERT_TRUE(file.open(QFile::ReadOnly) && file.setFileTime(time, QFile::FileModificationTime));
    ASSERT_TRUE(makeExecutable(one) && setReadOnly(one, true) && isReadOnly(one));

    const QString own = "C:\\In\\" + ownName("staging");
    // Both copies are made while the list is built, before the loop looks at the first result.
    for (const bool copied : {copy(one, two, Existing::Replace), copyOwn(one, own)})
        ASSERT_TRUE(copied);
    for (const QString& copy : {two, own}) {
        EXPECT_TRUE(sameContent(one, copy) && isExecutable(copy) && !isReadOnly(copy));
        EXPECT_EQ(lastModified(copy), time);
    }
    // Same length, with only the last of the 600,000 bytes different, so the comparison has to go
    // to the end.
    write(two, large.chopped(1) + 'x');
    EXPECT_FALSE(sameContent(one, two));
    EXPECT_TRUE(erase(one));
    EXPECT_FALSE(copyOwn(one, "C:\\In\\" + ownName("staging")));
    // The two earlier copies remain; the copy that failed for want of a source left nothing
    // behind.
    EXPECT_EQ(QDir(hostPath("C:\\In\\")).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Files, ReachAnotherFileSystem)
{
    // /dev/shm is usually held in memory as a file system of its own. A plain rename cannot cross
    // to it, so a move has to carry the content over.
    const QTemporaryDir memory("/dev/shm/corvanelle");
    if (!memory.isValid())
        GTEST_SKIP() << "There is no second file system to write to.";
    const QString there = asFolder(systemPath(memory.path()));
    EXPECT_TRUE(place(one, there + "1") && move(two, there + "2"));
    EXPECT_EQ(read(there + "1") + read(there + "2"), "onetwo");
    EXPECT_TRUE(exists(one) && !exists(two));
    EXPECT_TRUE(moveOwn(there + "2", two));
    EXPECT_EQ(read(two), "two");
}

TEST_F(Files, AreAsOpenToTheGroupAsTheirFolder)
{
    ::chmod(qPrintable(hostPath("C:\\In\\")), 0770);
    ASSERT_TRUE(makeFolder("C:\\In\\A\\B\\") && copy(one, "C:\\In\\A\\B\\1") && place(two, "C:\\In\\A\\B\\2"));
    // Folders get the group's full 7, files only 6, as these were not made executable.
    EXPECT_EQ(groupRights("C:\\In\\A\\B\\"), 7);
    EXPECT_EQ(groupRights("C:\\In\\A\\B\\1"), 6);
    EXPECT_EQ(groupRights("C:\\In\\A\\B\\2"), 6);

    ASSERT_TRUE(makePrivateFolder("C:\\In\\Mine\\"));
    write("C:\\In\\Mine\\1", "");
    // Neither term can be negative, so a sum of 0 means that both are closed to the group.
    EXPECT_EQ(groupRights("C:\\In\\Mine\\") + groupRights("C:\\In\\Mine\\1"), 0);
}

TEST_F(Files, OutsideATreeSurviveItsErasure)
{
    makeFolder("C:\\Temp\\Deep\\");
    // A link out of the tree: erasing must remove the link itself and not follow it into the other
    // folder.
    QFile::link(hostPath("C:\\In\\"), hostPath("C:\\Temp\\Deep\\Link"));
    EXPECT_FALSE(eraseFolder("C:\\Temp\\"));
    EXPECT_FALSE(eraseTree("C:\\"));
    EXPECT_TRUE(eraseTree("C:\\Temp\\"));
    EXPECT_FALSE(folderExists("C:\\Temp\\"));
    EXPECT_TRUE(exists(one));
}

TEST(BrokenCopy, LeavesTheOldFileOrTheWholeNewOne)
{
    const QByteArray large(600'000, 'n');
    for (const auto fault : {test::Fault::Fail, test::Fault::DiskFull, test::Fault::Die}) {
        const auto prepare = [&] {
            write("C:\\New", large);
            write("C:\\Old", "old");
        };
        const auto act = [] { return copy("C:\\New", "C:\\Old", Existing::Replace); };
        const auto check = [&](bool succeeded) {
            const bool isNew = read("C:\\Old") == large;
            EXPECT_TRUE(isNew || read("C:\\Old") == "old");
            // A process that dies can neither report nor clean up, so for that fault only the
            // content of the old name is checked. Otherwise the answer must fit the content, and
            // no temporary file may join the two.
            if (fault != test::Fault::Die) {
                EXPECT_EQ(isNew, succeeded);
                EXPECT_EQ(QDir(hostPath("C:\\")).entryList(QDir::Files | QDir::Hidden).size(), 2);
            }
        };
        // The lower bound keeps the test from passing when hardly any step was reached.
        EXPECT_GE(test::tryEachStep(fault, {prepare, act, check}), 5);
    }
}

TEST(BrokenCopy, ToAnOwnNameLeavesTheWholeFileOrNone)
{
    const QByteArray large(600'000, 'n');
    const QString own = "C:\\" + ownName("staging");
    for (const auto fault : {test::Fault::Fail, test::Fault::DiskFull}) {
        const auto prepare = [&] { write("C:\\New", large); };
        const auto act = [&] { return copyOwn("C:\\New", own); };
        const auto check = [&](bool succeeded) {
            // The name was free before, so a failed copy must leave nothing there, not even a
            // part.
            EXPECT_EQ(exists(own), succeeded);
            EXPECT_TRUE(!succeeded || read(own) == large);
        };
        EXPECT_GE(test::tryEachStep(fault, {prepare, act, check}), 3);
    }
}

} // namespace
} // namespace corvanelle::files
