/*
 * Runs small batch files inside a sandbox and compares what a recording console received. Shell
 * scripts written under .EXE names stand in for programs, so a test can decide what they print and
 * how they fail.
 */
#include "platform/base/error.h"
#include "platform/console/batch.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"
#include "support/recordingconsole.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

namespace corvanelle {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Batch : public testing::Test {
protected:
    // The members are built before this body runs, so the sandbox is in place when the script is
    // written. It prints each argument in brackets on a line of its own, which shows where one
    // ends.
    Batch() { test::writeScript("C:\\SHOW.EXE", R"(printf '[%s]\n' "$@")"); }

    // Rewrites the same C:\RUN.BAT each time; a line that names this file therefore calls itself.
    void run(const QStringList& lines, const batch::CopyCheck& check = {})
    {
        batch::write("C:\\RUN.BAT", lines);
        batch::run("C:\\RUN.BAT", console, check);
    }

    test::Sandbox sandbox;
    test::RecordingConsole console;
};

TEST_F(Batch, RunsItsCommandsInOrder)
{
    test::writeScript("C:\\A Folder\\LIST.EXE", "printf %s *");
    files::write("C:\\ONE.TXT", "content");
    // Looks during the pause, which proves that the copy on the next line has not begun.
    console.whilePaused = [] { EXPECT_FALSE(files::exists("C:\\TWO.TXT")); };

    run({"@ECHO OFF", "ECHO ** Start **", "C:", "cd C:\\A Folder\\", R"("C:\A Folder\LIST.EXE")", "Pause",
         R"(COPY "C:\ONE.TXT" "C:\TWO.TXT")"});

    EXPECT_THAT(console.lines, ElementsAre("** Start **", "LIST.EXE", "(pause)", "Copying to C:\\TWO.TXT"));
    EXPECT_EQ(files::read("C:\\TWO.TXT"), "content");
}

TEST_F(Batch, NoPathCanChangeACommand)
{
    const QString path = "C:\\a & b; $(touch x) `y` %1 > z";
    // -a arrives as %1 and the path as %2, so the path is printed first; the absent %3 adds no
    // argument. The "%1" inside the path must stay as it is and not become -a.
    batch::write("C:\\CONVERT.BAT", {"REM swaps its items", R"("C:\SHOW.EXE" %2 %1 %3)"});

    run({R"("C:\CONVERT.BAT" -a )" + batch::quoted(path)});

    EXPECT_THAT(console.lines, ElementsAre('[' + files::hostPath(path) + ']', "[-a]"));
    // A quote or a line break would end the quoted argument early, so such paths are refused.
    EXPECT_THROW(batch::quoted("C:\\a\" -x \"b"), Error);
    EXPECT_THROW(batch::quoted("C:\\a\r\nPause"), Error);
}

TEST_F(Batch, StopsAtTheFirstLineThatFails)
{
    test::writeScript("C:\\FAIL.EXE", "echo disc full >&2; exit 3");
    test::writeScript("C:\\CRASH.EXE", "kill -9 $$");
    // A program's own error text is reported if it wrote any; CRASH.EXE dies silently, so the
    // message names it instead.
    const std::vector<std::pair<QString, std::string>> cases = {
        {R"("C:\FAIL.EXE")", "disc full"},
        {R"("C:\CRASH.EXE")", "CRASH.EXE failed"},
        {R"("C:\NONE.EXE")", "Unable to start"},
        {R"("C:\SHOW.EXE" "Q:\")", "drive of Q:"},
        {R"(COPY "C:\SHOW.EXE" "A:\SHOW.EXE")", "Unable to copy"},
        {"cd C:\\Nowhere", "Unable to find the folder"},
        {"rm SHOW.EXE", "Unknown command"},
        {R"("C:\RUN.BAT")", "keeps calling itself"},
    };
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { run({failure.first, "ECHO went on"}); }, ThrowsMessage<Error>(HasSubstr(failure.second)));
        // The console is shared by all cases, so one line carried out after a failure would show
        // here.
        EXPECT_FALSE(console.lines.contains("went on"));
    }
}

TEST_F(Batch, ARefusedCopyReplacesNothing)
{
    files::makeFolder("C:\\Disc\\");
    files::write("C:\\Disc\\FILE", "old");
    // Is given the new copy, already complete, while the old file still stands.
    const auto refuse = [](const QString& copy) {
        EXPECT_TRUE(files::sameContent(copy, "C:\\SHOW.EXE"));
        throw Error(ErrorNumber::FileDamaged, "refused");
    };

    EXPECT_THROW(run({R"(COPY "C:\SHOW.EXE" "C:\Disc\FILE")"}, refuse), Error);

    EXPECT_EQ(files::read("C:\\Disc\\FILE"), "old");
    // The refused copy must not stay behind under another name either.
    EXPECT_THAT(files::list("C:\\Disc\\"), ElementsAre("FILE"));
}

} // namespace
} // namespace corvanelle
