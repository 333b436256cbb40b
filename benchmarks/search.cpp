/*
 * Times the program's document searches against other ways to the same answer: SQLite queries on
 * the twin, a stat call for each file, or the same search on another share. Projects, twins and
 * files are prepared while a comparison is built, so the timed functions find them ready. Nearly
 * every search has its hits counted against a number known from the project's size, so that a
 * quick but wrong answer throws instead of giving a figure.
 */
#include "forms/form.h"
#include "frame/calls.h"
#include "frame/case.h"
#include "frame/desk.h"
#include "frame/projects.h"
#include "frame/sqlite.h"
#include "frame/twin.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "search/criteria.h"
#include "search/hitlists.h"

#include <QTimer>

#include <sys/stat.h>

#include <optional>

namespace corvanelle::bench {
namespace {

void requireCount(std::size_t found, std::size_t expected)
{
    if (found != expected)
        throw std::runtime_error("Found " + std::to_string(found) + " instead of " + std::to_string(expected));
}

// From the start of the scan until the result list has been painted.
double secondsToList(App& app, const Criteria& criteria, std::size_t expected)
{
    const auto start = std::chrono::steady_clock::now();
    std::vector<Row> hits = findDocuments(app, Direction::Outgoing, criteria);
    requireCount(hits.size(), expected);

    std::chrono::duration<double> taken{};
    // Queued before the list is shown, because showResults returns only once its form has closed.
    // The timer fires in the form's event loop, paints at once, reads the clock and then cancels
    // the form, so closing it is not timed.
    QTimer::singleShot(0, [&] {
        Form::front()->repaint();
        taken = std::chrono::steady_clock::now() - start;
        Form::front()->cancel();
    });
    showResults(app, Direction::Outgoing, std::move(hits));
    return taken.count();
}

const Case searchTitle("search-title", 1.0, [] {
    // One document in 2000 has the rare word in its title: 100 of 200,000.
    constexpr std::size_t expected = largeProject / 2000;
    const auto desk = std::make_shared<Desk>(projectOf(largeProject));
    const auto twin = std::make_shared<Sqlite>(twinOf(projectOf(largeProject)));
    const auto ours = [=] {
        requireCount(findDocuments(desk->app, Direction::Outgoing, {.title = rareWord}).size(), expected);
    };
    const auto theirs = [=] {
        // The leading % keeps SQLite from using an index, so it too has to look at every title.
        Statement select = twin->prepare("SELECT * FROM KALIN WHERE DOCTITLE LIKE ?");
        std::size_t found = 0;
        for (select.bind({'%' + rareWord + '%'}); select.step();)
            ++found;
        requireCount(found, expected);
    };
    return Comparison{[=] { return secondsOf(ours); }, [=] { return secondsOf(theirs); }};
});

const Case searchAll("search-all", 1.0, [] {
    // Made before the copy is taken, since the twin lies in the data folder and can then be copied
    // with it. The copy is needed because SQLite's side writes a table into its twin.
    twinOf(projectOf(largeProject));
    const QString folder = copyOf(projectOf(largeProject));
    const auto desk = std::make_shared<Desk>(folder);
    const auto twin = std::make_shared<Sqlite>(twinOf(folder));

    // One transaction, ended by the COMMIT added below, so that SQLite does not commit after each
    // statement.
    QString copy = "BEGIN;" + createTableSql(kalin::table, "TMPIN") + "INSERT INTO TMPIN SELECT * FROM KALIN;";
    for (const char* column : {"DOCNO", "MADEBY", "DATERAISED", "COMPREF", "NAMEREF"})
        copy += QString("CREATE INDEX BY%1 ON TMPIN (%1);").arg(column);
    const auto theirs = [=] {
        // Outside the clock. Dropping the table drops its indexes too, which frees their names for
        // the next run.
        twin->execute("DROP TABLE IF EXISTS TMPIN");
        return secondsOf([&] { twin->execute(copy + "COMMIT"); });
    };
    const auto ours = [=] {
        // Files left by an earlier run go before the clock starts, as SQLite's table does.
        for (const QString& name : files::list(desk->app.workstation.tempDir, "TMPIN.*"))
            files::erase(desk->app.workstation.tempDir + name);
        return secondsToList(desk->app, {}, largeProject);
    };
    return Comparison{ours, theirs, 5};
});

// Over a share whose server holds every call, against one whose server does not.
const std::optional<Case> searchOnDelay =
    plainShareMount().isEmpty() ? std::nullopt : std::optional<Case>(std::in_place, "delay-search-title", 1.5, [] {
        constexpr std::size_t expected = largeProject / 2000;
        const auto searchOn = [](const QString& dataLocation) {
            // The desk is made along with the function, so entering the project is not timed.
            return [desk = std::make_shared<Desk>(dataLocation)] {
                return secondsOf([&] {
                    requireCount(findDocuments(desk->app, Direction::Outgoing, {.title = rareWord}).size(), expected);
                });
            };
        };
        const auto counted = std::make_shared<Desk>(projectOf(largeProject));
        return Comparison{.ours = searchOn(projectOf(largeProject)),
                          .yardstick = searchOn(projectOnPlainShare(largeProject)),
                          .calls = [=] {
                              // A first search, left uncounted, does the reading that only the
                              // first one after entry needs; the count is then that of a repeated
                              // search.
                              findDocuments(counted->app, Direction::Outgoing, {.title = rareWord});
                              return callsOf("a title search", [&] {
                                  findDocuments(counted->app, Direction::Outgoing, {.title = rareWord});
                              });
                          }};
    });

// Gives all but each hundredth document its file. Returns where each should be on the host.
std::vector<std::string> makeFiles(const Project& project)
{
    FolderRule rule(project);
    std::vector<std::string> paths;
    for (const Row& row : project.kalin().rows()) {
        const QString folder = rule.folderOf(Document{Direction::Outgoing, row});
        const QString path = folder + documentName(row).text();
        // Rows whose number divides by 100 get a folder but no file: 200 of 20,000, if numbered
        // without gaps. Their paths are still listed, for stat to find missing.
        if (files::makeFolder(folder) && row.number() % 100 != 0)
            files::File(path, files::File::Mode::OpenOrCreate).resize(0);
        paths.push_back(files::hostPath(path).toStdString());
    }
    return paths;
}

const Case missing("missing", 5, [] {
    constexpr int documents = 20'000;
    const auto desk = std::make_shared<Desk>(copyOf(projectOf(documents)));
    const auto ours = [=] { requireCount(findMissingDocuments(desk->app, {}).size(), documents / 100); };
    // The files are made here, as the capture is set up, and so before either side first runs.
    const auto theirs = [paths = makeFiles(desk->app.project())] {
        struct stat status {};
        const auto isMissing = [&](const std::string& path) { return ::stat(path.c_str(), &status) != 0; };
        requireCount(std::ranges::count_if(paths, isMissing), documents / 100);
    };
    return Comparison{[=] { return secondsOf(ours); }, [=] { return secondsOf(theirs); }};
});

} // namespace
} // namespace corvanelle::bench
