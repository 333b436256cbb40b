#include "platform/base/error.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "support/sandbox.h"
#include "support/secondprocess.h"

#include <gmock/gmock.h>

#include <thread>

namespace corvanelle::files {
namespace {

using namespace std::chrono_literals;

class OpenFile : public testing::Test {
protected:
    File open() const { return File(path, File::Mode::OpenOrCreate); }

    test::Sandbox sandbox;
    const QString path = "C:\\A.HDL";
};

TEST_F(OpenFile, NamesItselfInEveryFailure)
{
    const auto namesTheFile = testing::ThrowsMessage<Error>(testing::HasSubstr("C:\\A.HDL"));
    EXPECT_THAT([&] { File(path, File::Mode::Write).sync(); }, namesTheFile);
    open().write(0, "kept");
    EXPECT_THAT([&] { File(path, File::Mode::CreateNew).sync(); }, namesTheFile);
    EXPECT_THAT([&] { File(path, File::Mode::Read).write(0, "x"); }, namesTheFile);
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
    EXPECT_TRUE(open().lock(Sharing::Exclusive, 0ms));
}

TEST_F(OpenFile, CannotBeHeldOnceItsNameLeadsElsewhere)
{
    File stale = open();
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
    do {
        lateReader.unlock();
        std::this_thread::sleep_for(1ms);
    } while (lateReader.lock(Sharing::Shared, 0ms));
    reader.unlock();
    waiting.join();
    EXPECT_FALSE(reader.lock(Sharing::Shared, 0ms));
}

} // namespace
} // namespace corvanelle::files
