/*
 * Times lookups, appends and packing on a KALIN table against the same work in SQLite. Each case
 * opens both through one shared Registers, prepares its input, and hands Comparison two closures
 * that return the seconds their side took. The closures copy the shared pointer, so table and twin
 * stay open from run to run. Lookups use the project itself; the cases that write use a copy.
 */
#include "database/database.h"
#include "frame/case.h"
#include "frame/projects.h"
#include "frame/sqlite.h"
#include "frame/twin.h"
#include "library/document.h"

#include <random>

namespace corvanelle::bench {
namespace {

// KALIN and its twin, side by side.
struct Registers {
    Registers(const QString& folder, Access access)
        : table(folder + kalin::table.fileName(), access, kalin::table.tagsAt(currentStructure)), twin(twinOf(folder))
    {}

    Table table;
    Sqlite twin;
};

// The twin is asked for before the folder is copied, so that the copy has one too.
QString copyWithTwin()
{
    twinOf(projectOf(largeProject));
    return copyOf(projectOf(largeProject));
}

void require(bool holds)
{
    if (!holds)
        throw std::runtime_error("A document was not found");
}

const Case seek("seek", 0.7, [] {
    const auto registers = std::make_shared<Registers>(projectOf(largeProject), Access::Shared);
    // Not seeded, so each start of the benchmark draws the same numbers.
    std::mt19937 random;
    QStringList numbers;
    while (numbers.size() < 50'000)
        numbers << paddedNumber(1 + static_cast<int>(random() % largeProject));

    const auto ours = [=] {
        for (const QString& number : numbers)
            require(registers->table.find(KALIN3, number)[kalin::DOCNO] == number);
    };
    const auto theirs = [=] {
        // DOCNO is named first so that text(0) is the number, whatever the order of the columns.
        Statement select = registers->twin.prepare("SELECT DOCNO, * FROM KALIN WHERE DOCNO = ?");
        for (const QString& number : numbers) {
            require(select.bind({number}).step() && select.text(0) == number);
            select.reset();
        }
    };
    return Comparison{[=] { return secondsOf(ours); }, [=] { return secondsOf(theirs); }};
});

const Case append("append", 1.5, [] {
    const auto registers = std::make_shared<Registers>(copyWithTwin(), Access::Shared);

    // Each side gets the same rows: earlier letters under new numbers.
    const auto letters = [registers](int& highest) {
        std::vector<Row> rows;
        while (rows.size() < 50) {
            ++highest;
            // Walks the original rows in steps of 37 and stays within 1 to largeProject: number
            // largeProject + 1 copies row 38, the next one row 75.
            const Row model = registers->table.row(1 + highest * 37 % largeProject);
            rows.push_back(model.with({{kalin::DOCNO, paddedNumber(highest)}}));
        }
        return rows;
    };
    // The count lives on between runs: the first appends largeProject + 1 to + 50, the second
    // starts at + 51. Rows are built before the clock starts.
    const auto ours = [=, highest = largeProject]() mutable {
        const std::vector<Row> rows = letters(highest);
        return secondsOf([&] {
            for (const Row& row : rows)
                registers->table.append(row, {});
        });
    };
    const auto theirs = [=, highest = largeProject]() mutable {
        std::vector<QStringList> rows;
        for (const Row& row : letters(highest))
            rows.push_back(twinValues(kalin::table, row));
        Statement insert = registers->twin.prepare(insertSql(kalin::table, "KALIN"));
        return secondsOf([&] {
            for (const QStringList& row : rows)
                insert.bind(row).step();
        });
    };
    return Comparison{ours, theirs};
});

const Case pack("pack", 1.0, [] {
    const auto registers = std::make_shared<Registers>(copyWithTwin(), Access::Exclusive);
    return Comparison{.ours = [=] { return secondsOf([&] { registers->table.pack(); }); },
                      .yardstick = [=] { return secondsOf([&] { registers->twin.execute("VACUUM"); }); },
                      .runs = 5};
});

} // namespace
} // namespace corvanelle::bench
