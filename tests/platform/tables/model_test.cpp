/*
 * Makes random appends, updates and removals in a table and, step for step, in a Model, then
 * compares the two. One call of step changes both, and expectSeeks compares lookups by company and
 * from a title onwards with what filtering the model gives. The seed is the test's parameter, so a
 * failing sequence can be repeated.
 */
#include "sample.h"

#include <random>

namespace corvanelle::sample {
namespace {

class RandomWork : public testing::TestWithParam<int> {
protected:
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    void step(Table& table)
    {
        const Letter letter = Letter::invent(below(3000));
        const int choice = below(10);
        // Of ten choices, 0 to 4 append, 5 to 8 update and 9 removes. An empty model forces an
        // append, as below(0) would divide by zero.
        if (choice < 5 || model.empty()) {
            model[table.append(letter.values()).number()] = letter;
            return;
        }
        const auto chosen = std::next(model.begin(), below(model.size()));
        const Row row = table.row(chosen->first);
        if (choice < 9) {
            table.update(row, letter.values());
            chosen->second = letter;
        } else {
            table.remove(row);
            model.erase(chosen);
        }
    }

    void expectSeeks(const Table& table)
    {
        const Letter sought = Letter::invent(below(3000));
        Model ofCompany = model;
        std::erase_if(ofCompany, [&](const auto& entry) { return entry.second.company != sought.company; });
        EXPECT_EQ(numbersOf(table.rows(byCompany, sought.company)), inOrderOf(byCompany, ofCompany));

        Model fromTitle = model;
        std::erase_if(fromTitle,
                      [&](const auto& entry) { return entry.second.keyIn(byTitle) < sought.keyIn(byTitle); });
        EXPECT_EQ(numbersOf(table.rows(byTitle).from(Key{sought.title})), inOrderOf(byTitle, fromTitle));
    }

    test::Sandbox sandbox;
    std::mt19937 random{static_cast<unsigned>(GetParam())};
    Model model;
};

TEST_P(RandomWork, AgreesWithAMapInEveryTag)
{
    create();
    for (int round = 0; round < 4 && !HasFailure(); ++round) {
        {
            // Each has to notice what the other did to the pages that it has cached.
            std::array tables = {open(), open()};
            for (int i = 0; i < 250; ++i)
                step(tables[below(2)]);
            // The changes and the seeks run under one lock, so the seeks must also see what was
            // changed within it.
            tables[0].locked([&] {
                for (int i = 0; i < 100; ++i)
                    step(tables[0]);
                expectSeeks(tables[0]);
            });
            expectAgreement(tables[1], model);
            expectSeeks(tables[1]);
        }
        // The two shared tables are closed by now, as the exclusive opening needs. Rounds 1 and 3
        // pack, so round 2 goes on with renumbered rows.
        if (round % 2 == 1) {
            Table table = open(Access::Exclusive);
            table.pack();
            model = renumbered(model);
            expectAgreement(table, model);
        }
    }
}

// Range leaves out its end: the seeds are 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWork, testing::Range(1, 4));

TEST(Trees, SurviveAllTheirPagesFallingEmpty)
{
    const test::Sandbox sandbox;
    Model model = make(300);
    Table table = open();
    for (const QString title : {"zz", ""}) {
        // Giving all 300 rows the same title draws their keys away from the pages that held them.
        for (auto& [number, letter] : model)
            letter = Letter::of(table.update(table.row(number), {{TITLE, title}, {RAISED, QDate()}}));
        expectAgreement(open(), model);
    }
}

} // namespace
} // namespace corvanelle::sample
