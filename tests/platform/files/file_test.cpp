/*
 * Checks two separate claims on a file: the hold, shared or exclusive, that a File or the free
 * function hold keeps over time, and the lock that an operation takes and gives back. Within a
 * Step a reader's lock is kept after unlock, and keptLock tells its number, or 0 for none. Several
 * File objects on one path play the rivals within this process, while isWritableByAnother and
 * SecondProcess give the view from outside. A wait of 0ms makes a refusal show at once.
 */
#include "platform/base/error.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/files/step.h"
#include "support/faults.h"
#include "support/sandbox.h"
#include "support/secondprocess.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace corvanelle::files {
namespace {

using namespace std::chrono_literals;
using test::isWritableByAnother;

class OpenFile : public testing::Test {
protected:
    File open() const { return File(path, File::Mode::OpenOrCreate); }

    test::Sandbox sandbox;
    const QString path = "C:\\A.HDL";
};

TEST_F(OpenFile, NamesItselfInEveryFailure)
{
    const auto namesTheFile = testing::ThrowsMessage<Error>(testing::HasSubstr("C:\\A.HDL"));
    // The file does not exist yet, so opening it for writing alone must fail. Once it exists,
    // CreateNew fails in turn, and so does a write through a reader.
    EXPECT_THAT([&] { File(path, File::Mode::Write).sync(); }, namesTheFile);
    open().write(0, "kept");
    EXPECT_THAT([&] { File(path, File::Mode::CreateNew).sync(); }, namesTheFile);
    EXPECT_THAT([&] { File(path, File::Mode::Read).write(0, "x"); }, namesTheFile);
    // The four bytes of "kept" outlast the refused calls.
    EXPECT_EQ(open().size(), 4);
}

TEST_F(OpenFile, IsHeldExclusivelyOnlyWhenNobodyElseHoldsIt)
{
    File mine = open();
    ASSERT_TRUE(mine.hold(Sharing::Shared));
    auto other = hold(path, Sharing::Shared);
    ASSERT_TRUE(other);
    EXPECT_FALSE(mine.hold(Sharing::Exclusive));

    other.reset();
    EXPECT_TRUE(isInUse(path)) << "a refused change keeps the shared hold";
    EXPECT_TRUE(mine.hold(Sharing::Exclusive));
    EXPECT_FALSE(hold(path, Sharing::Shared));
    // Holds and locks do not exclude each other: another File can lock while this one has the
    // exclusive hold.
    EXPECT_TRUE(open().lock(Sharing::Exclusive, 0ms));
}

TEST_F(OpenFile, CannotBeHeldOnceItsNameLeadsElsewhere)
{
    File stale = open();
    // Puts a new file at the name while the open File still refers to the old one. Holding that
    // one would protect nothing that others can reach by the name.
    write(path, "new");
    EXPECT_FALSE(stale.hold(Sharing::Shared));
}

TEST_F(OpenFile, LosesItsHoldWhenItsProcessDies)
{
    const auto other = test::SecondProcess::keeping([&] { return hold(path, Sharing::Exclusive); });
    EXPECT_FALSE(erase(path));
    other->kill();
    EXPECT_TRUE(erase(path));
}

TEST_F(OpenFile, LetsNoNewReaderPastAWaitingWriter)
{
    const File reader = open();
    const File writer = open();
    const File lateReader = open();
    ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
    EXPECT_FALSE(writer.lock(Sharing::Exclusive, 5ms));
    ASSERT_TRUE(lateReader.lock(Sharing::Shared, 0ms)) << "a writer who gave up blocks nobody";

    std::thread waiting([&] { EXPECT_TRUE(writer.lock(Sharing::Exclusive, 60s)); });
    // The reader's lock is shared and never refuses lateReader, so the first refusal can only come
    // from the writer in the other thread. It is the sign that the writer has begun to wait.
    do {
        lateReader.unlock();
        std::this_thread::sleep_for(1ms);
    } while (lateReader.lock(Sharing::Shared, 0ms));
    reader.unlock();
    // The writer has its lock once the thread has ended, and keeps it for the refusal below.
    waiting.join();
    EXPECT_FALSE(reader.lock(Sharing::Shared, 0ms));
}

TEST_F(OpenFile, KeepsAReadersLockForAStepUntilItEndsOrAnotherLockOfItsOwnMustWait)
{
    const File reader = open();
    const File writer = open();
    {
        const Step step;
        ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
        reader.unlock();
        const std::uint64_t kept = reader.keptLock();
        EXPECT_NE(kept, 0);
        EXPECT_FALSE(isWritableByAnother(path)) << "kept";
        ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
        EXPECT_EQ(reader.keptLock(), kept) << "taken again without a call";
        reader.unlock();

        // The reader is between operations here, so its kept lock can give way. At the second
        // attempt it is in the middle of one, and the writer gives up after 5ms.
        ASSERT_TRUE(writer.lock(Sharing::Exclusive, 0ms)) << "a lock that would wait lets the kept ones go first";
        EXPECT_EQ(reader.keptLock(), 0);
        writer.unlock();
        ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
        // A different number shows that the lock was really taken anew.
        EXPECT_NE(reader.keptLock(), kept);

        EXPECT_FALSE(writer.lock(Sharing::Exclusive, 5ms)) << "but never one that an operation uses now";
        reader.unlock();
    }
    EXPECT_EQ(reader.keptLock(), 0);
    EXPECT_TRUE(isWritableByAnother(path)) << "let go as the step ends";
}

TEST_F(OpenFile, KeepsNoLockWhileTheUserIsAsked)
{
    const File reader = open();
    const Step step;
    ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
    {
        // Begun while the lock is in use, so the lock stays until its own unlock and is only then
        // let go instead of kept.
        const Waiting asking;
        EXPECT_FALSE(isWritableByAnother(path)) << "in use";
        reader.unlock();
        EXPECT_TRUE(isWritableByAnother(path)) << "let go at the end of its operation";
        ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
        reader.unlock();
        EXPECT_EQ(reader.keptLock(), 0);
    }
    ASSERT_TRUE(reader.lock(Sharing::Shared, 0ms));
    reader.unlock();
    EXPECT_NE(reader.keptLock(), 0) << "kept again once the user has answered";
}

TEST_F(OpenFile, LetsGoOfItsKeptLockToTakeAWritersLock)
{
    const File file = open();
    const Step step;
    ASSERT_TRUE(file.lock(Sharing::Shared, 0ms));
    file.unlock();
    ASSERT_TRUE(file.lock(Sharing::Exclusive, 0ms));
    EXPECT_EQ(file.keptLock(), 0);
    file.unlock();
    EXPECT_TRUE(isWritableByAnother(path)) << "a writer's lock is never kept";
}

// What the lock state of a file and the steps of a thread must never come to stops a debug build where it happens.
TEST_F(OpenFile, ABrokenRuleOfTheLockStateStopsADebugBuild)
{
    const File file = open();
    EXPECT_DEBUG_DEATH(file.unlock(), "no operation ends that did not begin");
    // The step is destroyed while the Waiting begun inside it still lives. In a release build the
    // macro merely runs the statements without expecting a death.
    EXPECT_DEBUG_DEATH(
        {
            auto outer = std::make_unique<Step>();
            const Waiting waiting;
            outer.reset();
        },
        "reverse order");
}

} // namespace
} // namespace corvanelle::files
