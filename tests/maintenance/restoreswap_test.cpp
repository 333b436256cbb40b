/*
 * Checks that a restore cut off at any step ends as the whole old database or the whole new one.
 * prepare() lays out the old files and the unpacked ones, commitRestore() and completeRestore()
 * exchange them, and finishInterruptedRestore() settles a restore that was cut off. found() reads
 * the folder back as a map of names to contents, which is compared with before and after.
 */
#include "library/project.h"
#include "maintenance/restoreswap.h"
#include "platform/files/files.h"
#include "support/faults.h"
#include "support/office/office.h"

#include <set>

namespace corvanelle {
namespace {

using Content = std::map<QString, QByteArray>;

const QString data = "C:\\Data\\";

const Content before = {{"Corvanelle.DBC", "old"},     {"KALIN.DBF", "old"},          {"KALIN.CDX", "old"},
                        {"Attachments\\1.DOC", "old"}, {"Attachments\\2.DOC", "old"}, {"KALATT.DBF", "old"}};
const Content unpacked = {
    {"Corvanelle.DBC", "new"}, {"KALIN.DBF", "new"}, {"Attachments\\1.DOC", "new"}, {"Templates\\A.DOC", "new"}};
// The tables are replaced as a set, so KALIN.CDX and KALATT.DBF disappear because the back-up
// lacks them. Attachments are merged, so 2.DOC stays.
const Content after = {{"Corvanelle.DBC", "new"},
                       {"KALIN.DBF", "new"},
                       {"Attachments\\1.DOC", "new"},
                       {"Attachments\\2.DOC", "old"},
                       {"Templates\\A.DOC", "new"}};

void prepare()
{
    for (const auto& [name, content] : before)
        test::makeFile(data + name, content);
    for (const auto& [name, content] : unpacked)
        test::makeFile(unpackingFolder(data) + name, content);
}

Content found()
{
    Content content;
    for (const QString& path : files::listTree(data)) {
        // Folders, and the file that marks who is present, are not part of the database's content.
        if (!path.endsWith('\\') && path != presenceFileName)
            content[path] = files::read(data + path);
    }
    return content;
}

TEST(RestoreSwap, LeavesTheOldDatabaseOrTheNewWhereverItIsCutOff)
{
    const auto swap = [] {
        commitRestore(data);
        completeRestore(data);
        return true;
    };
    for (const test::Fault fault : {test::Fault::Die, test::Fault::Fail}) {
        std::set<Content> seen;
        const auto check = [&](bool succeeded) {
            ASSERT_TRUE(finishInterruptedRestore(data));
            // A run that was not cut off must give the new database. After a fault either state
            // will do.
            EXPECT_TRUE(!succeeded || found() == after);
            seen.insert(found());
        };
        test::tryEachStep(fault, {.prepare = prepare, .act = swap, .check = check});
        // Both states must turn up, which shows that the faults fell on both sides of the commit.
        // A mixture of old and new would be a third element.
        EXPECT_THAT(seen, testing::UnorderedElementsAre(before, after));
    }
}

TEST(RestoreSwap, IsLeftAloneWhileAnotherWorkstationIsAtIt)
{
    const test::Sandbox sandbox;
    prepare();
    Project restoring(data);
    const ExclusiveUse claim(restoring);

    // Nothing is committed yet, so there is nothing to finish and the claim does not matter. After
    // the commit the same call must give way to the claim's holder.
    EXPECT_TRUE(finishInterruptedRestore(data));
    commitRestore(data);
    EXPECT_FALSE(finishInterruptedRestore(data));
    completeRestore(data);

    EXPECT_EQ(found(), after);
}

} // namespace
} // namespace corvanelle
