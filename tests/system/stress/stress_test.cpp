#include "database/creation.h"
#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"
#include "support/secondprocess.h"
#include "system/stress/clerk.h"
#include "system/stress/journal.h"
#include "system/stress/mounts.h"

#include <QDir>
#include <QMap>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <map>
#include <numeric>
#include <thread>

namespace corvanelle::test {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr int workstations = 16;

int secondsToRun()
{
    const int asked = qEnvironmentVariableIntValue("CORVANELLE_STRESS_SECONDS");
    return asked > 0 ? asked : 6;
}

// Every workstation reaches the share as drive S:, through the mount of its own machine.
constexpr auto onShare = "S:\\P1\\";

// What scripts/stress says to the office, and the office to it: files in this folder.
QString signal(const char* name)
{
    return qEnvironmentVariable("CORVANELLE_STRESS_SIGNALS") + '/' + name;
}

bool isSignalled(const char* name)
{
    return !qEnvironmentVariableIsEmpty("CORVANELLE_STRESS_SIGNALS") && QFile::exists(signal(name));
}

void give(const char* name)
{
    if (!qEnvironmentVariableIsEmpty("CORVANELLE_STRESS_SIGNALS"))
        QFile(signal(name)).open(QIODevice::WriteOnly);
}

// The environment of a program on the machine of the last mount, whose clock is off; empty when none is.
QStringList offClock()
{
    return qEnvironmentVariable("CORVANELLE_STRESS_CLOCK").split(' ', Qt::SkipEmptyParts);
}

// A clerk at a desk of that machine, for the program that this one starts there: number, home, mount and data folder.
constexpr auto clerkElsewhere = "CORVANELLE_STRESS_CLERK";

// Gives this process a drive C: of its own in `home`, whose drive S: is the client mount at `mount`.
void moveToMachine(const QString& home, const QString& mount)
{
    ASSERT_TRUE(QDir().mkpath(home + "/Drives"));
    ASSERT_TRUE(QFile::link(mount, home + "/Drives/S"));
    qputenv("CORVANELLE_HOME", home.toLocal8Bit());
}

// Outside readers read through the client's caches, which hold what this process read before the others wrote.
void forgetCached(const QString& folder)
{
    for (const QString& name : files::list(folder)) {
        const int descriptor = ::open(QFile::encodeName(files::hostPath(folder + name)).constData(), O_RDONLY);
        struct statx status {};
        ::statx(descriptor, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &status);
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }
}

int clerkOf(const QString& subject)
{
    return subject.section('-', 0, 0).mid(1).toInt();
}

QSet<QString> noted(const QString& event)
{
    const QStringList subjects = journal::read(event);
    return {subjects.begin(), subjects.end()};
}

QString contentOf(const StoredFile& file)
{
    return file.exists ? QString(files::read(file.path)) : "missing: " + file.path;
}

class Stress : public Office {
protected:
    void SetUp() override
    {
        if (mounts.isEmpty())
            return;
        app.leaveProject();
        ASSERT_TRUE(QDir().mkpath(home() + "/Drives") && QFile::link(mounts.front(), home() + "/Drives/S"));
        files::eraseTree(onShare);
        makeDatabase(location);
        enter(location);
        logIn(adminCode);
    }

    // Returns when the last clerk has been killed.
    void runOffice(int seconds)
    {
        app.leaveProject(); // the clerks would share the locks of any open file
        journal::settle();
        int clerks = 0;
        const auto hire = [&](std::size_t desk) {
            const int clerk = ++clerks;
            const QString mount = mounts.isEmpty() ? QString() : mounts[static_cast<int>(desk) % mounts.size()];
            mountOf_[clerk] = static_cast<int>(desk) % std::max<int>(mounts.size(), 1);
            const QString machine = QString("%1/Machines/%2").arg(home()).arg(clerk);
            const bool isOffClock = !offClock().isEmpty() && mount == mounts.back();
            return std::make_unique<SecondProcess>([this, clerk, mount, machine, isOffClock] {
                if (isOffClock)
                    startClerkElsewhere({QString::number(clerk), machine, mount, location});
                if (!mount.isEmpty())
                    moveToMachine(machine, mount);
                Clerk::serve(clerk, location);
            });
        };
        const auto dismiss = [](SecondProcess& clerk) {
            clerk.kill();
            EXPECT_EQ(clerk.wait(), 128 + SIGKILL) << "a workstation ended by itself";
        };

        std::vector<std::unique_ptr<SecondProcess>> desks(workstations);
        for (std::size_t desk = 0; desk < desks.size(); ++desk)
            desks[desk] = hire(desk);
        give("working");
        const auto start = std::chrono::steady_clock::now();
        for (int second = 0; second < seconds || (journal::read("removed").isEmpty() && second < 120); ++second) {
            std::this_thread::sleep_for(1s);
            const auto desk = static_cast<std::size_t>(QRandomGenerator::global()->bounded(workstations));
            dismiss(*desks[desk]);
            desks[desk] = hire(desk);
            tally(isSignalled("fault"));
            if (isSignalled("fault") && !clerksBeforeLoss_)
                clerksBeforeLoss_ = clerks;
            if (isSignalled("remounted") && !filedBeforeRemount_)
                filedBeforeRemount_ = journal::read("filed").size();
        }
        for (const auto& desk : desks)
            dismiss(*desk);
        minutes_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
        std::cout << "workstations killed: " << clerks << '\n';
        // The machines' drives are theirs: the audit reaches the share through this one's, and one may be lost.
        for (const QString& machine : files::list("C:\\Machines\\", "*", files::Entries::Folders))
            QFile::remove(files::hostPath("C:\\Machines\\" + machine + "\\Drives\\S"));
        awaitCalm();
        enter(location);
    }

    // Counts what was filed in the last second, as a second under a fault or without.
    void tally(bool underFault)
    {
        const auto filed = journal::read("filed").size();
        (underFault ? filedUnderFault_ : filedWithout_) += filed - filedSoFar_;
        (underFault ? secondsUnderFault_ : secondsWithout_) += 1;
        filedSoFar_ = filed;
    }

    // Until scripts/stress has undone its faults.
    static void awaitCalm()
    {
        if (qEnvironmentVariableIsEmpty("CORVANELLE_STRESS_SIGNALS"))
            return;
        give("ending");
        for (int waited = 0; !isSignalled("calm") && waited < 600; ++waited)
            std::this_thread::sleep_for(1s);
        ASSERT_TRUE(isSignalled("calm")) << "the faults were not undone";
    }

    // In a program of its own, under the environment that puts its clock off. Returns only if that cannot be.
    static void startClerkElsewhere(const QStringList& clerk)
    {
        for (const QString& setting : offClock())
            qputenv(setting.section('=', 0, 0).toLocal8Bit(), setting.section('=', 1).toLocal8Bit());
        qputenv(clerkElsewhere, clerk.join('|').toLocal8Bit());
        const QByteArray filter = "--gtest_filter=ClerkElsewhere.Works";
        std::freopen("/dev/null", "w", stdout); // he has nothing to say but through the journal
        char* const arguments[] = {const_cast<char*>("stress_tests"), const_cast<char*>(filter.constData()), nullptr};
        ::execv("/proc/self/exe", arguments);
        ADD_FAILURE() << "cannot start a clerk on the machine whose clock is off";
    }

    // Checks each row against its file, and returns what the register holds, in the journal's words.
    QSet<QString> audit(Direction direction)
    {
        QSet<QString> held;
        for (const Row& row : documentTable(project(), direction).rows()) {
            const Document document{direction, row};
            const QString title = row[kalin::DOCTITLE];
            EXPECT_FALSE(held.contains(title)) << title.toStdString() << " is there twice";
            EXPECT_EQ(findDocument(project(), document.key()).row.number(), row.number());
            EXPECT_EQ(row[kalin::COMMENTS], "About " + title);
            EXPECT_EQ(contentOf(documentFile(project(), document)), title) << historyOf({title}) << whereIs(title);
            held << title;
            for (const Row& attachment : attachmentsOf(project(), document.key())) {
                EXPECT_EQ(contentOf(attachmentFile(project(), document, attachment)), attachment[kalatt::ORIGNAME])
                    << historyOf({title}) << "attachment " << attachment[kalatt::ATTNO].toStdString() << " of "
                    << column(attachmentsOf(project(), document.key()), kalatt::ATTNO).join(' ').toStdString() << '\n'
                    << whereIs(attachment[kalatt::ORIGNAME]);
                held << title + ' ' + attachment[kalatt::ORIGNAME];
            }
            QStringList recipients = column(distributionOf(project(), document.key()), kalis::NAMEREF);
            EXPECT_EQ(recipients.removeDuplicates(), 0);
            for (const QString& user : recipients)
                held << title + ' ' + user;
        }
        return held;
    }

    void expectNoRowWithoutItsDocument(const Table& table)
    {
        for (const Row& row : table.rows())
            EXPECT_TRUE(findDocument(project(), documentOf(row))) << table.path().toStdString() << ' ' << row.number();
    }

    // Outside readers must find all the rows and memos, and every row once in every tag, in the order of the keys.
    void expectSoundFiles(const TableSpec& spec)
    {
        forgetCached(location);
        const Table& table = project().table(spec);
        const QString countRows = "import dbfread, sys; print(len(list(dbfread.DBF(sys.argv[1]))), end='')";
        EXPECT_EQ(runProgram("/usr/bin/python3", {"-c", countRows, spec.fileName()}, location).output,
                  QString::number(table.rows().toVector().size()));

        std::vector<int> everyRow(table.rowCount());
        std::iota(everyRow.begin(), everyRow.end(), 1);
        for (const Tag& tag : spec.tagsAt(currentStructure)) {
            const QStringList options{"--tag=" + QString(tag.name.data()), "--type=char", spec.name + ".CDX"};
            const QString dump = runProgram("index_dump", options, location).output;
            QStringList keys;
            std::vector<int> rows;
            for (const QString& entry : dump.split('\n', Qt::SkipEmptyParts)) {
                keys << entry.section(' ', 0, -2);
                rows.push_back(entry.section(' ', -1).toInt());
            }
            std::ranges::sort(rows);
            EXPECT_TRUE(rows == everyRow && std::is_sorted(keys.begin(), keys.end())) << tag.name;
        }
    }

    // Even a removed document's files are somewhere: in an incoming folder, or left in the store.
    void expectNoFileLost() const
    {
        QSet<QString> lost = noted("filed");
        for (const QString& attached : journal::read("attached"))
            lost << attached.section(' ', 1);
        std::string elsewhere; // under names that no document has, for a failure
        for (const QString& folder : {QString("C:\\"), location}) {
            for (const QString& path : files::listTree(folder)) {
                if (path.endsWith('\\') || path.endsWith(".log"))
                    continue;
                const QString content = files::read(folder + path);
                if (path.endsWith(".PDF") || path.endsWith(".DOCX"))
                    lost.remove(content);
                else if (content.startsWith('F'))
                    elsewhere += (content + " in " + folder + path + '\n').toStdString();
            }
        }
        EXPECT_THAT(lost, IsEmpty()) << historyOf(lost) << elsewhere;
    }

    // Where files of that content lie, for a failure.
    std::string whereIs(const QString& content) const
    {
        std::string found;
        for (const QString& folder : {QString("C:\\"), location}) {
            for (const QString& path : files::listTree(folder)) {
                if (!path.endsWith('\\') && !path.endsWith(".log") && files::read(folder + path) == content.toUtf8())
                    found += "found in " + (folder + path).toStdString() + '\n';
            }
        }
        return found;
    }

    // What the journal says of these subjects, for a failure.
    static std::string historyOf(const QSet<QString>& subjects)
    {
        std::string history;
        for (const char* event : {"filed", "trace", "attached", "distributed", "removing", "removed"}) {
            for (const QString& line : journal::read(event)) {
                if (std::ranges::any_of(subjects, [&](const QString& subject) { return line.contains(subject); }))
                    history += event + (' ' + line.toStdString()) + '\n';
            }
        }
        return history;
    }

    void printFigures() const
    {
        for (const char* event : {"filed", "moved", "attached", "distributed", "removed", "refused", "error"})
            std::cout << event << ": " << journal::read(event).size() << '\n';
        const QStringList filed = journal::read("filed");
        std::cout << "filed a minute: " << std::lround(filed.size() / minutes_) << '\n';
        for (int mount = 0; mount < mounts.size(); ++mount) {
            const auto count = std::ranges::count_if(
                filed, [&](const QString& title) { return mountOf_.at(clerkOf(title)) == mount; });
            std::cout << "filed a minute through " << mounts[mount].toStdString() << ": "
                      << std::lround(static_cast<double>(count) / minutes_) << '\n';
        }
        if (secondsUnderFault_ > 0) {
            std::cout << "filed a minute under the fault: " << std::lround(60.0 * filedUnderFault_ / secondsUnderFault_)
                      << " in " << secondsUnderFault_
                      << " s; without it: " << std::lround(60.0 * filedWithout_ / std::max(secondsWithout_, 1))
                      << " in " << secondsWithout_ << " s\n";
        }
        const QStringList told = journal::read("told");
        for (const QString& text : noted("told"))
            std::cout << "told \"" << text.toStdString() << "\": " << told.count(text) << '\n';
        QMap<QString, qsizetype> refusals; // by their reason, which follows the last colon
        for (const QString& text : journal::read("refused"))
            ++refusals[text.section(':', -1).trimmed()];
        for (auto reason = refusals.begin(); reason != refusals.end(); ++reason)
            std::cout << "refused, \"" << reason.key().toStdString() << "\": " << reason.value() << '\n';
    }

    // A machine whose client was lost and mounted again at its place files again, through the same mount.
    void expectFilingAfterTheRemount() const
    {
        if (!filedBeforeRemount_)
            return;
        const QStringList after = journal::read("filed").mid(*filedBeforeRemount_);
        const int remounted = static_cast<int>(mounts.size()) - 1;
        const auto through = [&](const QString& title) { return mountOf_.at(clerkOf(title)) == remounted; };
        const auto satThrough = [&](const QString& title) {
            return through(title) && clerkOf(title) <= clerksBeforeLoss_;
        };
        const auto filed = std::ranges::count_if(after, through);
        std::cout << "filed through the mount after it was mounted again: " << filed << ", by workstations that sat "
                  << "through the loss: " << std::ranges::count_if(after, satThrough) << '\n';
        EXPECT_GT(filed, 0) << "nothing was filed through the mount that was mounted again";
    }

    // Every brick of a volume of replicas holds what the share shows, byte for byte, and nothing more.
    void expectBricksAsTheShare() const
    {
        const QStringList bricks = qEnvironmentVariable("CORVANELLE_STRESS_BRICKS").split(':', Qt::SkipEmptyParts);
        if (bricks.size() < 2)
            return;
        QStringList shown = files::listTree(location);
        shown.removeIf([](const QString& path) { return path.startsWith('.'); });
        for (const QString& brick : bricks) {
            const QString data = "Z:" + QString(brick).replace('/', '\\') + "\\P1\\";
            QStringList held = files::listTree(data);
            held.removeIf([](const QString& path) { return path.startsWith('.'); });
            EXPECT_EQ(held, shown) << brick.toStdString();
            for (const QString& path : shown) {
                if (!path.endsWith('\\')) {
                    EXPECT_EQ(files::read(data + path), files::read(location + path))
                        << (brick + ' ' + path).toStdString();
                }
            }
        }
        std::cout << "bricks read directly: " << bricks.size() << ", each as the share\n";
    }

    const QStringList mounts = clientMounts();
    const QString location = mounts.isEmpty() ? dataLocation : onShare;

private:
    std::map<int, int> mountOf_; // of each clerk
    int clerksBeforeLoss_ = 0;   // hired before the first fault was signalled
    std::optional<qsizetype> filedBeforeRemount_;
    double minutes_ = 1;
    qsizetype filedSoFar_ = 0;
    qsizetype filedUnderFault_ = 0;
    qsizetype filedWithout_ = 0;
    int secondsUnderFault_ = 0;
    int secondsWithout_ = 0;
};

TEST_F(Stress, NothingThatWasAcknowledgedIsLostWhileWorkstationsDie)
{
    runOffice(secondsToRun());
    printFigures();

    const QSet<QString> held = audit(Direction::Outgoing) + audit(Direction::Incoming);
    const QSet<QString> doomed = noted("removing");
    for (const char* event : {"filed", "attached", "distributed"}) {
        QSet<QString> missing = noted(event) - held;
        missing.removeIf([&](const QString& subject) { return doomed.contains(subject.section(' ', 0, 0)); });
        EXPECT_THAT(missing, IsEmpty()) << event;
    }
    EXPECT_FALSE(noted("removed").isEmpty());
    EXPECT_THAT(noted("removed") & held, IsEmpty());
    EXPECT_TRUE(noted("error").isEmpty()) << journal::read("error").join('\n').toStdString();
    // Only a server that fails calls, restarts or is lost may refuse what a workstation asks, and always says so.
    if (qEnvironmentVariableIsEmpty("CORVANELLE_STRESS_REFUSALS")) {
        EXPECT_THAT(noted("refused"), IsEmpty());
    }
    expectNoRowWithoutItsDocument(project().kalatt());
    expectNoRowWithoutItsDocument(project().kalis());
    expectNoFileLost();
    for (const TableSpec* spec : {&kalin::table, &kalrecd::table, &kalatt::table, &kalis::table})
        expectSoundFiles(*spec);
    expectBricksAsTheShare();
    expectFilingAfterTheRemount();
}

// The clerk that a Stress office starts on the machine whose clock is off, in a program of his own.
TEST(ClerkElsewhere, Works)
{
    const QStringList clerk = qEnvironmentVariable(clerkElsewhere).split('|');
    if (clerk.size() != 4)
        GTEST_SKIP() << "only for a Stress office";
    moveToMachine(clerk[1], clerk[2]);
    Clerk::serve(clerk[0].toInt(), clerk[3]);
}

} // namespace
} // namespace corvanelle::test
