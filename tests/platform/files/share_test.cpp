/*
 * Checks that open files on a share survive lost connections, a restarted server and a new mount,
 * with their holds taken again, and that a file which is no longer the same is refused with an
 * Error. ShareStandIn makes one chosen system call fail or plays an event of the server. The next
 * ordinary call then has to notice and repair, since nothing announces a lost hold. Whether the
 * repair worked is judged from outside, by trying for an exclusive hold.
 */
#include "platform/base/error.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "support/faults.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <fstream>

// A share's failures as this machine's client meets them, played by the stand-ins of the system calls.
namespace corvanelle::files {
namespace {

using namespace std::chrono_literals;
using Call = test::ShareStandIn::Call;

class OnAShare : public testing::Test {
protected:
    OnAShare() { EXPECT_TRUE(makeFolder("C:\\SHARE")); }

    // A table's file, held as the tables of a database are.
    File openTable(const QString& path = "C:\\SHARE\\T.DBF")
    {
        File file(path, File::Mode::OpenOrCreate);
        file.write(0, "rows");
        EXPECT_TRUE(file.hold(Sharing::Shared));
        EXPECT_TRUE(file.isShared());
        return file;
    }

    test::Sandbox sandbox;
    test::ShareStandIn share{"/SHARE"};
    const QString presence = "C:\\SHARE\\P.HDL";
    const QString table = "C:\\SHARE\\T.DBF";
};

// Reads at most 16 bytes. The count that read returns sets the string's length, so an empty file
// gives an empty string.
std::string contentOf(const File& file)
{
    std::array<char, 16> bytes{};
    return {bytes.data(), file.read(0, bytes)};
}

// Whether another workstation would be kept from having the file to itself.
bool isHeldAgainstOthers(const QString& path)
{
    // The hold won by a successful try is a temporary and ends with this statement, so asking
    // changes nothing.
    return !hold(path, Sharing::Exclusive).has_value();
}

TEST_F(OnAShare, ACallThatFindsItsDescriptorLostIsMadeOnceMoreOnAConnectionMadeWhole)
{
    for (const Call call : {Call::Fcntl, Call::Pread, Call::Statx}) {
        for (const int error : {ENOTCONN, ESTALE, EBADFD}) {
            SCOPED_TRACE(testing::Message() << "call " << int(call) << ", error " << error);
            const File file = openTable();
            // Set only once the table is open and held, so that the failure meets one of the calls
            // below and not the preparation.
            share.fail(call, error);
            EXPECT_TRUE(file.lock(Sharing::Shared, 0ms));
            file.unlock();
            EXPECT_EQ(file.size(), 4);
            EXPECT_EQ(contentOf(file), "rows");
            EXPECT_TRUE(isHeldAgainstOthers(table));
        }
    }
}

TEST_F(OnAShare, ADescriptorClosedBecauseTheServerFailedToLetGoOfItsLockIsOpenedAndHeldAgain)
{
    const File file = openTable();
    ASSERT_TRUE(file.lock(Sharing::Exclusive, 0ms));
    // Letting go of the lock is itself an fcntl call, so the failure strikes in unlock.
    share.fail(Call::Fcntl, ENOTCONN);
    file.unlock();
    EXPECT_FALSE(isHeldAgainstOthers(table)) << "the hold went with the descriptor";
    // Reading opens the file again and takes the hold back on the way, which the next line relies
    // on.
    EXPECT_EQ(contentOf(file), "rows");
    EXPECT_TRUE(isHeldAgainstOthers(table));
    EXPECT_TRUE(hold(table, Sharing::Shared)) << "and no lock stays behind";
}

// A server that restarts has forgotten every lock while the client's descriptors live on. Meanwhile another
// workstation could have the database to itself.
TEST_F(OnAShare, AfterTheServersRestartEveryHoldIsTakenAgain)
{
    const std::vector<std::pair<std::string, std::function<void(const File&)>>> renewals = {
        {"by the next call of any held file", [](const File& file) { EXPECT_EQ(contentOf(file), "rows"); }},
        {"by the main menu's checks while the workstation is idle",
         [](const File&) {
             renewHolds();
             renewHolds();
         }},
    };
    for (const auto& [by, renew] : renewals) {
        SCOPED_TRACE(by);
        // No renewal below touches this file itself. A call on the table must bring this hold back
        // too.
        const auto held = hold(presence, Sharing::Shared);
        const File file = openTable();
        share.restart();
        renew(file);
        EXPECT_TRUE(isHeldAgainstOthers(presence));
        EXPECT_TRUE(isHeldAgainstOthers(table));
    }
}

TEST_F(OnAShare, MountedAgainAtItsPlaceIsUsedAgainButAFilePutAtTheNameMeanwhileIsAnother)
{
    const File file = openTable();
    const File replaced = openTable("C:\\SHARE\\U.DBF");
    const std::uint64_t device = file.identity().device;
    share.remount();
    const std::string name = host::pathOf("C:\\SHARE\\U.DBF");
    // Goes straight to the host's file system, since the functions under test would refuse to
    // replace a file that is held.
    std::filesystem::remove(name);
    std::ofstream(name) << "other";

    EXPECT_EQ(contentOf(file), "rows");
    // The new mount has another device number, so a file cannot be recognised by that number
    // alone.
    EXPECT_NE(file.identity().device, device);
    EXPECT_TRUE(isHeldAgainstOthers(table));
    // Another file now stands at the name; reading it as the table would return "other" in place
    // of its rows.
    EXPECT_THROW(contentOf(replaced), Error);
}

TEST_F(OnAShare, WhoseNameNowLeadsToAnotherShareIsNotTakenForItThoughItsFilesHaveTheSameInodes)
{
    const File file = openTable();
    share.moveElsewhere();
    // Equal inode numbers are not enough to accept a file once the name leads to another share.
    EXPECT_THROW(contentOf(file), Error);
}

TEST_F(OnAShare, AKindThatCouldNotBeAskedOfTheServerIsAskedAgainAndMeanwhileTakenForAShare)
{
    share.fail(Call::Statfs, ENOTCONN);
    // The first file meets the failed question and is treated as shared, the cautious answer. That
    // guess must not be remembered as final, so the second file asks again.
    EXPECT_TRUE(File("C:\\SHARE\\A.DBF", File::Mode::OpenOrCreate).isShared());
    EXPECT_TRUE(File("C:\\SHARE\\B.DBF", File::Mode::OpenOrCreate).isShared());
}

TEST_F(OnAShare, AFolderThatCannotBeListedInFullIsNotErased)
{
    ASSERT_TRUE(makeFolder("C:\\SHARE\\F\\SUB"));
    write("C:\\SHARE\\F\\SUB\\A.DOC", "letter");
    // Only one listing fails. An incomplete list must not pass for an empty folder, and the second
    // attempt then succeeds.
    share.fail(Call::Opendir, ENOTCONN);
    EXPECT_FALSE(eraseTree("C:\\SHARE\\F"));
    EXPECT_TRUE(exists("C:\\SHARE\\F\\SUB\\A.DOC"));
    EXPECT_TRUE(eraseTree("C:\\SHARE\\F")) << "once it can be";
}

// The rename's failure says, as any other call's does, that the server may have lost this workstation's holds.
TEST_F(OnAShare, AFailedRenameHasTheHoldsRenewedAtTheNextCall)
{
    const auto held = hold(presence, Sharing::Shared);
    File file = openTable();
    share.restart();
    share.fail(Call::Rename, ENOTCONN);
    EXPECT_THAT([&] { file.renameTo("C:\\SHARE\\V.DBF"); },
                testing::Throws<Error>(testing::Property(&Error::isShareFailure, true)));
    // This file lies outside the share, yet the call on it is enough to renew the hold on the
    // presence file.
    EXPECT_EQ(contentOf(File("C:\\L.TXT", File::Mode::OpenOrCreate)), "");
    EXPECT_TRUE(isHeldAgainstOthers(presence));
}

} // namespace
} // namespace corvanelle::files
