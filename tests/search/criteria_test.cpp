/*
 * Checks the document search from three sides: which rows it finds, who may find them, and how it
 * behaves while it runs. Random rows and criteria are put through both the search and a plain
 * filter, and the two lists must agree in content and order. Further tests log in different users
 * against one private document, interrupt a scan through the dialog callback or a real key press,
 * and look for documents whose file is not in its folder.
 */
#include "forms/windowdialogs.h"
#include "library/privacy.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "search/criteria.h"
#include "search/scan.h"
#include "support/office/office.h"

#include <QTest>
#include <QTimer>

#include <random>
#include <thread>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

// Keeps the order of the rows, so comparing two such lists also compares their sorting.
QStringList numbersOf(const std::vector<Row>& rows)
{
    QStringList numbers;
    for (const Row& row : rows)
        numbers << row[kalin::DOCNO];
    return numbers;
}

// The row test, said as plainly as can be.
bool meets(const Document& document, const Criteria& criteria)
{
    // An empty criterion accepts any value; otherwise the code must match in full, so A does not
    // find AB.
    const auto is = [](const QString& value, const QString& code) { return code.isEmpty() || value == code; };
    // The criterion is trimmed and case is ignored, so " CAFÉ " finds "a café". One that is blank
    // trims to nothing, which every text contains.
    const auto has = [&](const TextField& field, const QString& text) {
        return document[field].contains(text.trimmed(), Qt::CaseInsensitive);
    };
    const QStringList keywords = {document[kalin::KEYWORD1], document[kalin::KEYWORD2], document[kalin::KEYWORD3],
                                  document[kalin::KEYWORD4]};
    // A document without a date passes any range. Both ends of the range are included, and a null
    // end is open.
    const QDate date = document.date();
    return is(document.owner(), criteria.owner) && is(document[kalin::COMPREF], criteria.company) &&
           is(document.contact(), criteria.contact) && is(document[kalin::DOCTYPE], criteria.type) &&
           is(document[kalin::CATEGORY], criteria.category) && has(kalin::DOCTITLE, criteria.title) &&
           has(kalin::OTHREF, criteria.theirRef) && has(kalin::COMMENTS, criteria.comments) &&
           std::ranges::all_of(criteria.keywords, [&](const QString& word) { return keywords.contains(word); }) &&
           document[kalin::ENQNO].startsWith(criteria.enqNo) && document[kalin::JOBNO].startsWith(criteria.jobNo) &&
           (date.isNull() ||
            ((criteria.from.isNull() || criteria.from <= date) && (criteria.to.isNull() || date <= criteria.to)));
}

class Scans : public Office {
protected:
    QString anyOf(const QStringList& texts) { return texts[random() % texts.size()]; }
    // So few values make matches frequent, while A and AB would expose a comparison by prefix.
    QString code() { return anyOf({"A", "AB", "É"}); }
    // Numbers are compared from their first character, blanks included: "12" finds "12" and "123"
    // but not the padded one.
    QString number() { return anyOf({"12", "123", "        12"}); }
    // The halves join into texts that are awkward to search: "Roof " and "ababc" contain "F A"
    // across the join, and "ABC" inside "ababc" is missed by a matcher that does not go back after
    // a false start.
    QString text() { return anyOf({"", "Roof ", "a café", "PROOF"}) + anyOf({"", "ababc", "CAFÉ roo"}); }
    // One date in six or so is null; the others fall on 1 to 4 January 2024, so ranges often end
    // exactly on a document's date.
    QDate date() { return random() % 6 == 0 ? QDate() : QDate(2024, 1, 1).addDays(static_cast<int>(random() % 4)); }

    // Fills the table of either direction through the same kalin fields; only the date field
    // differs and comes from the traits. Every twentieth row is removed again, so 400 leave 380
    // and the numbers have gaps.
    void generate(Direction direction, int count)
    {
        Table& table = documentTable(project(), direction);
        table.locked([&] {
            for (int i = 1; i <= count; ++i) {
                Values values = {{kalin::DOCNO, paddedNumber(i)}, {traitsOf(direction).date, date()},
                                 {kalin::ENQNO, number()},        {kalin::JOBNO, number()},
                                 {kalin::DOCTITLE, text()},       {kalin::OTHREF, text()},
                                 {kalin::COMMENTS, text()}};
                for (const TextField& field : {kalin::MADEBY, kalin::COMPREF, kalin::NAMEREF, kalin::DOCTYPE,
                                               kalin::CATEGORY, kalin::KEYWORD1, kalin::KEYWORD4})
                    values.emplace_back(field, code());
                if (const Row row = table.append(values); i % 20 == 0)
                    table.remove(row);
            }
        });
    }

    // Each criterion is set only now and then, about one time in three or in seven, since many at
    // once would find nothing. The two dates are drawn independently, so a range may end before it
    // begins; then only undated documents meet it.
    Criteria randomCriteria()
    {
        const auto often = [this](const QString& value) { return random() % 3 == 0 ? value : QString(); };
        const auto seldom = [this]<typename Value>(const Value& value) { return random() % 7 == 0 ? value : Value(); };
        const auto phrase = [&] { return seldom(anyOf({"ROOF", " CAFÉ ", "ABC", "F A", "o"})); };
        return {.company = often(code()),
                .contact = often(code()),
                .type = often(code()),
                .owner = often(code()),
                .category = seldom(code()),
                .from = seldom(date()),
                .to = seldom(date()),
                .title = phrase(),
                .theirRef = phrase(),
                .comments = phrase(),
                .keywords = seldom(QStringList{code()}) + seldom(QStringList{code()}),
                .enqNo = seldom(number()),
                .jobNo = seldom(number())};
    }

    // Default-constructed, so it starts from the same state in each test and a failing round can
    // be repeated.
    std::mt19937 random;
};

TEST_F(Scans, AgreeWithAPlainFilterAndKeepTheTagsOrder)
{
    for (const auto& [direction, tag] : {std::pair(Direction::Outgoing, KALIN1), {Direction::Incoming, KALREC1}}) {
        generate(direction, 400);
        // Taken once after filling, as the rounds only read. Its order is the tag's, which the
        // expected lists inherit.
        const std::vector<Row> all = documentTable(project(), direction).rows(tag).toVector();
        int fruitful = 0;
        for (int round = 0; round < 150; ++round) {
            // The first round sets no criterion and must return the whole table.
            const Criteria criteria = round == 0 ? Criteria() : randomCriteria();
            QStringList expected;
            for (const Row& row : all) {
                if (meets({direction, row}, criteria))
                    expected << row[kalin::DOCNO];
            }
            ASSERT_EQ(numbersOf(findDocuments(app, direction, criteria)), expected) << "round " << round;
            fruitful += expected.isEmpty() ? 0 : 1;
        }
        // Guards against a comparison that agrees only because both lists are empty.
        EXPECT_GT(fruitful, 100);
    }
}

// A search that a private document met on what the user may not read would spell its title out, a search at a time.
TEST_F(Scans, FindAPrivateDocumentByWhatItHoldsOnlyForThoseWhoMayReadIt)
{
    addUser("ANN");
    addUser("BOB");
    addUser("CAROL");
    addUser("BOSS", {{kalusr::SUPERUSER, true}});
    for (const Direction direction : {Direction::Outgoing, Direction::Incoming}) {
        SCOPED_TRACE(direction == Direction::Outgoing ? "outgoing" : "incoming");
        const DirectionTraits& traits = traitsOf(direction);
        const Values privately = {{kalin::DOCNO, "00000011"},
                                  {kalin::DOCPUBLIC, false},
                                  {traits.owner, "BOB"},
                                  {kalin::ENTEREDBY, "BOB"},
                                  {kalin::DOCTITLE, "TENDER INVOICE CLADDING"},
                                  {kalin::OTHREF, "T/0011"},
                                  {kalin::KEYWORD2, "CLADDING"},
                                  {kalin::COMMENTS, "Priced by the square metre"}};
        const Document tender = direction == Direction::Outgoing ? addOutgoing(privately) : addIncoming(privately);
        // Makes CAROL a recipient, which lets her search by the hidden fields although the list
        // still masks the title for her.
        project().kalis().append(
            {{kalis::DOCNO, tender.number()}, {kalis::COMPREF, traits.marker}, {kalis::NAMEREF, "CAROL"}});

        // Who finds it by each criterion: the owner, a superuser and a recipient by all; anybody else by those that
        // the lists show of it.
        const QStringList everybody = {"ANN", "BOB", "CAROL", "BOSS"};
        const QStringList readers = {"BOB", "CAROL", "BOSS"};
        for (const auto& [criteria, finders] : std::initializer_list<std::pair<Criteria, QStringList>>{
                 {{.title = "invoice"}, readers},
                 {{.theirRef = "t/00"}, readers},
                 {{.keywords = {"CLADDING"}}, readers},
                 {{.comments = "square"}, readers},
                 {{.company = "ACME", .title = " "}, everybody}, // a blank criterion is none
                 {{.company = "ACME", .type = "LETTER", .category = "GEN"}, everybody}}) {
            for (const QString& user : everybody) {
                logIn(user);
                const std::vector<Row> hits = findDocuments(app, direction, criteria);
                // For example, ANN gets no hit for "invoice" but one for the company alone.
                ASSERT_EQ(hits.size(), finders.contains(user) ? 1 : 0) << user.toStdString();
                if (!hits.empty()) {
                    // The result list masks it for all but its owner and a superuser, a recipient included.
                    EXPECT_EQ(docTitle(app.user, {direction, hits[0]}) == privateTitle,
                              user == "ANN" || user == "CAROL");
                }
            }
        }
        // The search for missing files keeps the same rule: ANN meets the document by its company
        // but not by a word of its title.
        logIn("ANN");
        files::erase(documentFile(project(), tender).path);
        if (direction == Direction::Outgoing) {
            EXPECT_THAT(numbersOf(findMissingDocuments(app, {.company = "ACME"})), ElementsAre("00000011"));
            EXPECT_THAT(numbersOf(findMissingDocuments(app, {.title = "cladding"})), testing::IsEmpty());
        }
        // The second round then sets up its document as ADMIN, not as ANN.
        logIn("ADMIN");
    }
}

TEST_F(Scans, StopAtEscWithTheHitsMetSoFarInTheTagsOrderAndHoldUpNobody)
{
    // The file is read in its own order, as outside code left it: in the tag's order its last row comes first and its
    // first hundred rows come last.
    Table& table = project().kalin();
    const Row model = addOutgoing({{kalin::MADEBY, "C"}}).row;
    table.locked([&] {
        for (int number = 2; number <= 3000; ++number) {
            // Gives C to numbers 1 to 100, B to 101 to 2999 and A to 3000 alone.
            const QString owner = number <= 100 ? "C" : number < 3000 ? "B" : "A";
            table.append(model, {{kalin::DOCNO, paddedNumber(number)}, {kalin::MADEBY, owner}});
        }
    });
    Table& elsewhere = secondDesk().project().kalin();
    int tested = 0;
    // Saves a row from another desk in the middle of the scan, which could not go through if the
    // scan kept the table locked.
    dialogs.onKeepGoing = [&] {
        elsewhere.update(elsewhere.row(1), {{kalin::DOCTITLE, "Saved meanwhile"}});
        return tested < 1000; // the user presses Esc once a thousand rows have been read
    };
    // Accepts every row and counts it; the count is also what triggers the stop.
    const auto everyRow = [&](const Row& /*row*/) { return ++tested > 0; };

    const QStringList hits = numbersOf(criteriaScan(app, {table, KALIN1, {}, everyRow}));

    EXPECT_THAT(dialogs.notices, ElementsAre("Searching..."));
    EXPECT_GE(tested, 1000);
    // The scan may run on a little after Esc, but has to ask again within the next thousand rows.
    EXPECT_LT(tested, 2000);
    QStringList read;
    for (const Row& row : table.rows(KALIN1)) {
        // Rows lie in the file in number order, so those read are the numbers up to the count. Had
        // it stopped at exactly 1000, the hits would be 101 to 1000 and then 1 to 100, and 3000
        // would be unread.
        if (row[kalin::DOCNO].toInt() <= tested)
            read << row[kalin::DOCNO];
    }
    EXPECT_EQ(hits, read);
    EXPECT_EQ(hits.first(), paddedNumber(101));
}

// A window of the program, which the scan must keep painting.
class Window : public QWidget {
public:
    // Starts as a function that does nothing, because calling an empty std::function would throw
    // at the first painting.
    std::function<void()> onPainted = [] {};

protected:
    void paintEvent(QPaintEvent* /*event*/) override { onPainted(); }
};

TEST_F(Scans, KeepTheWindowPaintedAndStopWhenTheUserPressesEsc)
{
    using namespace std::chrono_literals;
    generate(Direction::Outgoing, 400);
    WindowDialogs windows;
    dialogs.onKeepGoing = [&] { return windows.keepGoing(); };
    Window window;
    window.show();
    // Lets the painting caused by show() happen now, before the hook is set.
    QApplication::processEvents();

    // Once the window has been painted during the scan, the user presses Esc.
    QTimer::singleShot(50ms, &window, [&] {
        // The key press is put off by a zero timer so that it does not arrive inside the paint
        // event. Both timers, and the painting between them, depend on the scan letting events
        // through.
        window.onPainted = [&] { QTimer::singleShot(0, &window, [&] { QTest::keyClick(&window, Qt::Key_Escape); }); };
        window.update();
    });
    std::size_t tested = 0;
    const auto slowly = [&tested](const Row& /*row*/) {
        // At 2 ms a row the 380 rows take at least 760 ms, which leaves ample time after the 50 ms
        // timer to stop before row 190.
        std::this_thread::sleep_for(2ms); // as over a slow share
        return ++tested > 0;
    };
    const std::vector<Row> hits = criteriaScan(app, {project().kalin(), KALIN1, {}, slowly});

    EXPECT_GT(tested, 0);
    EXPECT_LT(tested, project().kalin().rows().toVector().size() / 2);
    EXPECT_LE(hits.size(), tested);
}

TEST_F(Scans, MissOnlyOriginalsWhoseFileIsNotInItsFolder)
{
    addOutgoing();
    const Document erased = addOutgoing({{kalin::MADEBY, "ZED"}});
    // The copy leads to the same erased file but must not be reported beside its original.
    addCopy(erased);
    files::erase(documentFile(project(), erased).path);
    const Document misfiled = addOutgoing();
    // Changes the company in the row without moving the file, so the folder worked out from the
    // row no longer holds it.
    project().kalin().update(misfiled.row, {{kalin::COMPREF, "BOLT"}});

    // The later number comes first because the order is the tag's and ZED sorts last. By company
    // only the erased one is left, as the other now belongs to BOLT.
    EXPECT_THAT(numbersOf(findMissingDocuments(app, {})), ElementsAre(misfiled.number(), erased.number()));
    EXPECT_THAT(numbersOf(findMissingDocuments(app, {.company = "ACME"})), ElementsAre(erased.number()));
}

} // namespace
} // namespace corvanelle::test
