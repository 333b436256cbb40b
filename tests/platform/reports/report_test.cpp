/*
 * Sends small layouts through the whole path of a report: parseLayout reads the text, runLayout
 * fills it from the rows of a scratch table, toPdf writes it, and test::Pdf reads the result back.
 * The expectations therefore concern what stands on the paper, as text, pages or the boxes of
 * words. Rows must be appended before run is called, because it takes the table's rows at that
 * moment.
 */
#include "platform/base/error.h"
#include "platform/reports/report.h"
#include "platform/tables/table.h"
#include "support/pdf.h"
#include "support/sandbox.h"

#include <QDir>

namespace corvanelle::reports {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto CODE = textField("CODE", 8);
constexpr auto TEAM = textField("TEAM", 8);
constexpr auto DUE = dateField("DUE");
constexpr auto DONE = logicalField("DONE");
constexpr auto NOTES = memoField("NOTES");
constexpr std::array<AnyField, 5> fields = {CODE, TEAM, DUE, DONE, NOTES};

class Reports : public testing::Test, test::Sandbox {
protected:
    // Gives null when the progress function calls the work off, so a caller that passes one must
    // check before using the report.
    std::unique_ptr<Report> run(const QString& source, const Progress& progress = {})
    {
        // Besides the table's fields, a layout may name {small}, worked out for each row, and
        // {selection}, the same text throughout.
        ReportContent content{.rows = table.rows().toVector(),
                              .values = {{"small", [](const Row& row) { return row[CODE].toLower(); }}},
                              .texts = {{"selection", "Everything"}}};
        return runLayout(parseLayout("TEST", source), content, {.title = "Harbour Works", .date = {2024, 3, 5}},
                         progress);
    }

    test::Pdf print(const QString& source) { return test::Pdf(toPdf(*run(source))); }

    Table table = Table::create("C:\\ITEMS.DBF", Access::Scratch, fields);
};

TEST_F(Reports, ShowsFieldsValuesAndTextsAndLeavesOutLinesThatSayNothing)
{
    table.append({{CODE, "A1"}, {DUE, QDate(2024, 12, 31)}, {DONE, true}, {NOTES, "One\r\nTwo"}});
    // Only the code is set, so the column "By {DUE}" prints nothing at all, not even "By", and the
    // note's line is left out. The row shrinks to "B2/b2".
    table.append({{CODE, "B2"}});

    EXPECT_EQ(print("title: Items\nsubtitle: Of {selection}\ncolumn: Code | 30 | {CODE}/{small}\n"
                    "column: Due | * | By {DUE}\ncolumn: Done | 20 centre | {DONE}\nnote: Notes: {NOTES}\n"
                    "count: item | items")
                  .text(),
              "Harbour Works\nItems\nOf Everything\nCode Due Done\nA1/a1 By 31/12/2024 Yes\nNotes: One\nTwo\nB2/b2\n"
              "2 items\nPrinted 05/03/2024 Page 1 of 1");
}

TEST_F(Reports, AListWithoutRowsIsOnePageThatSaysSo)
{
    // With no row there is no group heading either, and the count takes its plural: "No items".
    EXPECT_THAT(print("group: {TEAM} | {TEAM}\ncolumn: Code | * | {CODE}\ncount: item | items").text(),
                HasSubstr("Code\nNo items\nPrinted 05/03/2024 Page 1 of 1"));
}

TEST_F(Reports, EveryPageRepeatsTheHeadingsAndNoRowIsLostOrParted)
{
    // Dividing by 45 makes teams T0 to T3 of 45 rows each and T4 of the last 20, so groups run
    // across page ends.
    for (int item = 0; item < 200; ++item)
        table.append({{CODE, QString("C%1").arg(item)}, {TEAM, QString("T%1").arg(item / 45)}});

    const QStringList pages =
        print("title: Items\ngroup: {TEAM} | Team {TEAM}\ncolumn: Code | * | {CODE}\\n{small}").pages();

    ASSERT_GT(pages.size(), 5);
    for (int index = 0; index < pages.size(); ++index) {
        const std::string page = pages[index].toStdString();
        // Each row prints two lines, first "C7" and then "c7". A page that starts its rows with a
        // C and ends them with a c has therefore parted none.
        EXPECT_THAT(page, ContainsRegex("^Harbour Works\nItems\nCode\nTeam T[0-9]( \\(continued\\))?\nC"));
        EXPECT_THAT(
            page, ContainsRegex(
                      QString("\nc[0-9]+\nPrinted .* Page %1 of %2$").arg(index + 1).arg(pages.size()).toStdString()));
    }
    const QStringList lines = pages.join('\n').split('\n');
    // Whole lines are counted, so C1 is not found again in C10.
    for (int item = 0; item < 200; ++item)
        EXPECT_EQ(lines.count(QString("C%1").arg(item)), 1) << item;
    // Further pages say "(continued)", so the plain heading appears once.
    EXPECT_EQ(lines.count("Team T2"), 1);
}

TEST_F(Reports, LongTextStaysInItsColumnAndRunsOnOverPages)
{
    // Far wider than its column and without a space, so it can only fit if it is broken inside the
    // word.
    QStringList words{QString(150, 'W')};
    for (int word = 0; word < 900; ++word)
        words.append(QString("word%1").arg(word));
    table.append({{CODE, "A1"}, {NOTES, words.join(' ')}});

    const test::Pdf pdf = print("column: Code | 20 | {CODE}\ncolumn: Notes | 50 | {NOTES}");

    QString printed;
    for (const test::Pdf::Word& word : pdf.words()) {
        if (word.text.startsWith("word") || word.text.startsWith("WW")) {
            printed += word.text;
            // The column starts at 35, the margin of 15 plus the first column's 20, and is 50
            // wide.
            EXPECT_TRUE(QRectF(35, 25, 50, 252).contains(word.box)) << word.text.toStdString();
        }
    }
    // Joined without spaces, because the breaks within the long word leave none to tell apart.
    // Equality shows that nothing was lost, repeated or moved.
    EXPECT_EQ(printed, words.join(""));
    EXPECT_GT(pdf.pages().size(), 2);
}

TEST_F(Reports, LongWorkCanBeAbandoned)
{
    for (int item = 0; item < 2500; ++item)
        table.append({{CODE, "A"}});
    const Progress abandon = [](int, int) { return false; };

    EXPECT_FALSE(run("column: Code | * | {CODE}", abandon));
    // The report is first completed without interruption, so that here only the writing of the PDF
    // is abandoned. The result is then empty and not a partial file.
    EXPECT_TRUE(toPdf(*run("column: Code | * | {CODE}"), abandon).isEmpty());
}

TEST_F(Reports, LabelsRunOnToFurtherSheets)
{
    // Four labels fit a sheet and are filled downwards: A and the blank one in the first column, C
    // and D in the second. Read across, that gives "A C" and then "D". The blank row keeps its
    // place, so E needs a second sheet.
    for (const char* code : {"A", "", "C", "D", "E"})
        table.append({{CODE, code}});

    EXPECT_THAT(print("sheet: 2 x 2\nlabel: 90 x 40\ncorner: 5 x 5\npitch: 100 x 40\ntext: {CODE}").pages(),
                testing::ElementsAre("A C\nD", "E"));
}

TEST_F(Reports, AFaultyLayoutIsNamedWithItsFault)
{
    table.append({});
    // Lines are counted from 1. A layout that lacks something has no line to blame, so its message
    // names only the layout.
    const std::map<QString, std::string> faults = {
        {"title: A\ncolour: red", "Line 2 of layout TEST"},
        {"column: A | wide | {CODE}", "Line 1 of layout TEST"},
        {"column: A | 20 italic | {CODE}", "Line 1 of layout TEST"},
        {"column: A | 20", "Line 1 of layout TEST"},
        {"title: A", "TEST is incomplete"},
        {"sheet: 2 x 7", "TEST is incomplete"},
        {"column: A | 20 | {CODES}", "{CODES}"},
        {"column: A | 20 | {large}", "{large}"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { run(fault.first); }, ThrowsMessage<Error>(HasSubstr(fault.second)));
    EXPECT_THAT([] { loadLayout("NOSUCH"); }, ThrowsMessage<Error>(HasSubstr("NOSUCH")));
}

TEST(Layouts, EveryListLeavesItsColumnsRoom)
{
    const QFileInfoList files = QDir(":/layouts").entryInfoList();
    // Without this, a missing set of layouts would pass, as the loop would have nothing to check.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files) {
        const Layout layout = loadLayout(file.baseName());
        if (const auto* list = std::get_if<ListLayout>(&layout)) {
            // The paper's width less a margin of 15 on either side. A column with a share of the
            // remaining room is counted at 15, the others at their fixed width. On paper 210 wide,
            // columns of 30 and 20 and one with a share leave 180 - 30 - 20 - 15 = 115.
            double spare = list->paper.width() - 30;
            for (const ListColumn& column : list->columns)
                spare -= column.share > 0 ? 15 : column.width;
            EXPECT_GE(spare, 0) << file.baseName().toStdString();
        }
    }
}

} // namespace
} // namespace corvanelle::reports
