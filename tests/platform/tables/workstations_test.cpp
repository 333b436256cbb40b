/*
 * Runs several processes at once against one shared table, then compares the table with a model of
 * what must have survived if no process lost another's work.
 */
#include "sample.h"
#include "support/secondprocess.h"

#include <list>

namespace corvanelle::sample {
namespace {

class Workstations : public testing::Test, public test::Sandbox {
protected:
    void awaitAll()
    {
        for (test::SecondProcess& process : processes)
            EXPECT_EQ(process.wait(), 0);
    }

    std::list<test::SecondProcess> processes;
};

TEST_F(Workstations, NeverDrawTheSameNumber)
{
    create();
    for (int i = 0; i < 8; ++i) {
        processes.emplace_back([] {
            Table table = open();
            for (int row = 0; row < 500; ++row) {
                // Reading the last number and appending the next share one lock; without it two
                // processes could both read 7 and both append 8.
                table.locked(
                    [&] { table.append(Letter::invent(table.rows(byNumber).last()[DOCNO].toInt() + 1).values()); });
                EXPECT_FALSE(table.rows(byTitle).take(20).empty());
            }
        });
    }
    awaitAll();

    Model model;
    // Eight processes of 500 rows make 4000, so the numbers must run from 1 to 4000 without gap or
    // repeat.
    for (int number = 1; number <= 4000; ++number)
        model[number] = Letter::invent(number);
    expectAgreement(open(), model);
}

TEST_F(Workstations, KeepEachOthersChangesToOneRow)
{
    Model model = make(1);
    for (const TextField& field : {TITLE, NOTES}) {
        processes.emplace_back([field] {
            Table table = open();
            // Every update starts from this ageing copy, so writing back whole rows would undo the
            // other process's field.
            const Row asFirstRead = table.row(1);
            for (int i = 1; i <= 300; ++i) {
                table.update(asFirstRead, {{field, numberText(i)}});
                ASSERT_EQ(table.row(1)[field], numberText(i));
            }
        });
    }
    awaitAll();

    model[1].title = model[1].notes = numberText(300);
    expectAgreement(open(), model);
}

} // namespace
} // namespace corvanelle::sample
