#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "support/programs.h"
#include "support/secondprocess.h"
#include "system/stress/clerk.h"
#include "system/stress/journal.h"

#include <csignal>
#include <iostream>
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
    // Returns when the last clerk has been killed.
    void runOffice(int seconds)
    {
        app.leaveProject(); // the clerks would share the locks of any open file
        int clerks = 0;
        const auto hire = [&] { return std::make_unique<SecondProcess>([n = ++clerks] { Clerk(n).work(); }); };
        const auto dismiss = [](SecondProcess& clerk) {
            clerk.kill();
            EXPECT_EQ(clerk.wait(), 128 + SIGKILL) << "a workstation ended by itself";
        };

        std::vector<std::unique_ptr<SecondProcess>> desks(workstations);
        std::ranges::generate(desks, hire);
        for (int second = 0; second < seconds || (journal::read("removed").isEmpty() && second < 120); ++second) {
            std::this_thread::sleep_for(1s);
            auto& desk = desks[QRandomGenerator::global()->bounded(workstations)];
            dismiss(*desk);
            desk = hire();
        }
        for (const auto& desk : desks)
            dismiss(*desk);
        std::cout << "workstations killed: " << clerks << '\n';
        enter(dataLocation);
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
            EXPECT_EQ(contentOf(documentFile(project(), document)), title);
            held << title;
            for (const Row& attachment : attachmentsOf(project(), document.key())) {
                EXPECT_EQ(contentOf(attachmentFile(project(), document, attachment)), attachment[kalatt::ORIGNAME]);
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
        const Table& table = project().table(spec);
        const QString countRows = "import dbfread, sys; print(len(list(dbfread.DBF(sys.argv[1]))), end='')";
        EXPECT_EQ(runProgram("/usr/bin/python3", {"-c", countRows, spec.fileName()}, dataLocation).output,
                  QString::number(table.rows().toVector().size()));

        std::vector<int> everyRow(table.rowCount());
        std::iota(everyRow.begin(), everyRow.end(), 1);
        for (const Tag& tag : spec.tagsAt(currentStructure)) {
            const QStringList options{"--tag=" + QString(tag.name.data()), "--type=char", spec.name + ".CDX"};
            const QString dump = runProgram("index_dump", options, dataLocation).output;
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
    static void expectNoFileLost()
    {
        QSet<QString> lost = noted("filed");
        for (const QString& attached : journal::read("attached"))
            lost << attached.section(' ', 1);
        for (const QString& path : files::listTree("C:\\")) {
            if (path.endsWith(".PDF") || path.endsWith(".DOCX"))
                lost.remove(files::read("C:\\" + path));
        }
        EXPECT_THAT(lost, IsEmpty());
    }

    static void printFigures()
    {
        for (const char* event : {"filed", "moved", "attached", "distributed", "removed", "error"})
            std::cout << event << ": " << journal::read(event).size() << '\n';
        const QStringList told = journal::read("told");
        for (const QString& text : noted("told"))
            std::cout << "told \"" << text.toStdString() << "\": " << told.count(text) << '\n';
    }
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
    EXPECT_THAT(noted("error"), IsEmpty());
    expectNoRowWithoutItsDocument(project().kalatt());
    expectNoRowWithoutItsDocument(project().kalis());
    expectNoFileLost();
    for (const TableSpec* spec : {&kalin::table, &kalrecd::table, &kalatt::table, &kalis::table})
        expectSoundFiles(*spec);
}

} // namespace
} // namespace corvanelle::test
