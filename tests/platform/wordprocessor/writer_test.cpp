/*
 * Drives a word processor through Writer and reads the results back with independent readers, or
 * puts a small shell script in front of it or in its place to make it fail in a chosen way. Each
 * test holds a Use, which names the program, while it calls the writer. Scripts leave process
 * numbers or start marks in files, from which the tests learn which process to kill or how often
 * one was started.
 */
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/wordprocessor/writer.h"
#include "support/fakeprogram.h"
#include "support/programs.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <csignal>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;
using test::FakeProgram;
using testing::HasSubstr;
using testing::Not;

class WriterTest : public testing::Test, public test::Sandbox {
protected:
    // Space, percent sign and hash have a meaning in URLs, so a path put into one unescaped would
    // name another file.
    const QString letter = "C:\\50% #1.DOC";
    Writer writer{{.patience = 5min}};

    std::string readBy(const QString& reader, QStringList options) const
    {
        return test::runProgram(reader, options << files::hostPath(letter)).output.toStdString();
    }
};

// The process whose number the fake program has written down.
pid_t processOf(const FakeProgram& program)
{
    // The script starts in its own time, so its number may not be there yet; a missing one ends as
    // 0.
    EXPECT_TRUE(test::eventually([&] { return !program.lines("pid").isEmpty(); }));
    return program.lines("pid").value(0).toInt();
}

// Counts a process as ended when its /proc entry is gone or shows state Z, a zombie that nobody
// has reaped yet.
bool hasEnded(pid_t process)
{
    QFile status(QString("/proc/%1/stat").arg(process));
    return !status.open(QFile::ReadOnly) || status.readAll().contains(") Z ");
}

TEST_F(WriterTest, FillsTagsEverywhereLiterallyAndInTheirOwnType)
{
    files::write(letter, R"({\rtf1\ansi{\header Head [REF]\par}{\footer Foot [ref]\par})"
                         R"(\trowd\cellx4000\intbl Cell [Ref]\cell\row\pard )"
                         R"(Twice [REF][REF] and {\b [NAME]} plain [OTHER]\par )"
                         R"({\i [ADDRESS]}\par Price [PRICE], none [NONE].\par )" +
                             QByteArray("Antiword refuses a short file. ").repeated(50) + '}');
    const WordProcessor::Use use(writer, {});
    // With no tags to fill, the call only turns the RTF above into the binary format, whose
    // signature the next line checks.
    files::write(letter, writer.replaceText(letter, {})); // a real .DOC, as templates are
    ASSERT_TRUE(files::read(letter).startsWith("\xD0\xCF\x11\xE0"));
    // The values hold characters that a search and replace could interpret, such as $1, & and \n,
    // and tags in brackets that must not be filled a second time.
    const QByteArray merged = writer.replaceText(letter, {{"[REF]", "42/JS"},
                                                          {"[NAME]", "Zoë"},
                                                          {"[ADDRESS]", "1 High St\r\nLeeds\nLS1"},
                                                          {"[PRICE]", "£5 $1& \\n [price] [none]"},
                                                          {"[NONE]", ""}});
    files::write(letter, merged);

    // With -f antiword marks bold with asterisks and italics with slashes, which shows that the
    // values took on the type of their tags.
    const std::string body = readBy("antiword", {"-f", "-m", "8859-1.txt", "-w", "0"});
    EXPECT_THAT(body, HasSubstr("Cell 42/JS"));
    EXPECT_THAT(body, testing::ContainsRegex(R"(Twice 42/JS42/JS and \*Zo.+\* plain \[OTHER\])"));
    EXPECT_THAT(body, HasSubstr("/1 High St/\n/Leeds/\n/LS1/\n"));

    const std::string all = readBy("catdoc", {"-w", "-d", "utf-8"});
    EXPECT_THAT(all, HasSubstr("Price £5 $1& \\n [price] [none], none ."));
    EXPECT_THAT(all, HasSubstr("Head 42/JS"));
    EXPECT_THAT(all, HasSubstr("Foot 42/JS"));
}

TEST_F(WriterTest, SurvivesADamagedFileAndComesBackFromItsOwnDeath)
{
    // exec keeps the shell's process number, so the number in pid is that of soffice itself.
    const FakeProgram office("office", R"(echo $$ > pid; exec soffice "$@")");
    const QString program = files::systemPath(office.path());
    const LetterLayout layout{.font = "Arial", .body = {{{{.text = "Hello"}}}}};
    const WordProcessor::Use use(writer, program);

    files::write(letter, writer.create(layout).left(2000));
    try {
        writer.render(letter);
        ADD_FAILURE() << "half a file was rendered";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), testing::AllOf(HasSubstr(letter.toStdString()), Not(HasSubstr("0x80070003"))));
    }
    files::write(letter, writer.create(layout));

    const pid_t first = processOf(office);
    ASSERT_GT(first, 0);
    kill(first, SIGKILL);
    // Signal 0 only asks whether the process exists. A zombie still does, so this also waits until
    // it has been reaped.
    ASSERT_TRUE(test::eventually([&] { return kill(first, 0) != 0; }));
    EXPECT_THROW(writer.render(letter), WordProcessorUnavailable);

    // The Use that saw the death keeps failing the call above; a new one brings the program back.
    const WordProcessor::Use next(writer, program);
    EXPECT_TRUE(writer.render(letter).startsWith("%PDF"));
}

// As a first start on a new machine may: with a new profile, a cold font cache, or beside another first start.
TEST_F(WriterTest, StartsAgainAWordProcessorThatEndsBeforeItCanBeReached)
{
    // The first run finds one line in starts and exits with 81; the second finds two and becomes
    // soffice.
    const FakeProgram office(
        "office", R"sh(echo start >> starts; [ "$(wc -l < starts)" -gt 1 ] || exit 81; exec soffice "$@")sh");
    const WordProcessor::Use use(writer, files::systemPath(office.path()));
    EXPECT_TRUE(writer.create({.body = {{{{.text = "Hello"}}}}}).startsWith("\xD0\xCF\x11\xE0"));
    EXPECT_EQ(office.lines("starts").size(), 2);
}

TEST_F(WriterTest, GivesUpOnAProgramThatIsAbsentOrEnds)
{
    const FakeProgram quitter("quitter", "exit 0");
    for (const QString& program : {QString("C:\\missing.EXE"), files::systemPath(quitter.path())}) {
        const WordProcessor::Use use(writer, program);
        EXPECT_THROW(writer.awaitReady(), WordProcessorUnavailable) << program.toStdString();
    }
}

TEST_F(WriterTest, GivesUpOnAProgramThatHangsAndEndsAllThatItStarted)
{
    // $! is the number of the background sleep, a child of the script and so a grandchild of this
    // test.
    const FakeProgram sleeper("sleeper", "sleep 600 & echo $! > pid; wait");
    int pulses = 0;
    Writer impatient({.whileWaiting = [&] { ++pulses; }, .patience = 1s});
    const WordProcessor::Use use(impatient, files::systemPath(sleeper.path()));
    const pid_t grandchild = processOf(sleeper);

    EXPECT_THROW(impatient.awaitReady(), WordProcessorUnavailable);
    EXPECT_GT(pulses, 0);
    EXPECT_TRUE(test::eventually([&] { return hasEnded(grandchild); }));
}

} // namespace
} // namespace corvanelle
