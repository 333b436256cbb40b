#include "search/criteria.h"

#include "library/privacy.h"
#include "library/storedfiles.h"
#include "library/texts.h"
#include "platform/base/codepage.h"
#include "search/scan.h"

namespace corvanelle {
namespace {

using Test = std::function<bool(const Row&)>;

// A field that starts with a text. It compares stored bytes, since most rows of a scan fail and need not be converted.
struct Starts {
    Starts(const TextField& field, const QString& text) : field(field), bytes(codepage::encode(text)) {}

    bool operator()(const Row& row) const { return row.bytes(field).starts_with(bytes); }

    TextField field;
    std::string bytes;
};

Starts equals(const TextField& field, const QString& code)
{
    return {field, padded(code, field.width)};
}

Test hasKeyword(const QString& keyword)
{
    const std::array places = {equals(kalin::KEYWORD1, keyword), equals(kalin::KEYWORD2, keyword),
                               equals(kalin::KEYWORD3, keyword), equals(kalin::KEYWORD4, keyword)};
    return [places](const Row& row) { return std::ranges::any_of(places, [&](const Starts& is) { return is(row); }); };
}

Test contains(const TextField& field, const QString& text)
{
    return [field, criterion = Contains(text)](const Row& row) { return criterion.isMetBy(row, field); };
}

// Whether a criterion is given on what the lists hide of a document that the user may not read: its title, their
// reference, its keywords and its comments.
bool asksWhatPrivacyHides(const Criteria& criteria)
{
    const auto given = [](const QString& criterion) { return !criterion.trimmed().isEmpty(); };
    return given(criteria.title) || given(criteria.theirRef) || given(criteria.comments) ||
           std::ranges::any_of(criteria.keywords, given);
}

// One test for each given criterion. The comments come last, because they cost a read of their own.
std::vector<Test> testsOf(const App& app, const Criteria& criteria, Direction direction)
{
    const DirectionTraits& traits = traitsOf(direction);
    std::vector<Test> tests;
    const auto addIfGiven = [&tests](const QString& criterion, Test test) {
        if (!criterion.trimmed().isEmpty())
            tests.push_back(std::move(test));
    };
    addIfGiven(criteria.owner, equals(traits.owner, criteria.owner));
    addIfGiven(criteria.company, equals(kalin::COMPREF, criteria.company));
    addIfGiven(criteria.contact, equals(traits.contact, criteria.contact));
    addIfGiven(criteria.type, equals(kalin::DOCTYPE, criteria.type));
    addIfGiven(criteria.category, equals(kalin::CATEGORY, criteria.category));
    addIfGiven(criteria.title, contains(kalin::DOCTITLE, criteria.title));
    addIfGiven(criteria.theirRef, contains(kalin::OTHREF, criteria.theirRef));
    for (const QString& keyword : criteria.keywords)
        addIfGiven(keyword, hasKeyword(keyword));
    addIfGiven(criteria.enqNo, Starts(kalin::ENQNO, criteria.enqNo));
    addIfGiven(criteria.jobNo, Starts(kalin::JOBNO, criteria.jobNo));
    if (criteria.from.isValid() || criteria.to.isValid())
        tests.emplace_back([&](const Row& row) { return betweenDates(row[traits.date], criteria.from, criteria.to); });
    addIfGiven(criteria.comments, contains(kalin::COMMENTS, criteria.comments));
    // Otherwise a search would tell the user what a private document holds, a letter at a time. Those who see its
    // title anywhere may find it by what it holds.
    if (asksWhatPrivacyHides(criteria))
        tests.emplace_back([&app, direction](const Row& row) {
            const Document document{direction, row};
            return mayEdit(app.user, document) || mayRead(app, document);
        });
    return tests;
}

std::vector<Row> scan(App& app, Direction direction, const Criteria& criteria, const std::vector<Test>& tests)
{
    const Table& table = documentTable(app.project(), direction);
    const Test passes = [&tests](const Row& row) {
        return std::ranges::all_of(tests, [&row](const Test& test) { return test(row); });
    };
    if (direction == Direction::Outgoing)
        return criteriaScan(
            app, {table, KALIN1, {criteria.owner, criteria.company, criteria.contact, criteria.type}, passes});
    return criteriaScan(app,
                        {table, KALREC1, {criteria.company, criteria.contact, criteria.owner, criteria.type}, passes});
}

} // namespace

std::vector<Row> findDocuments(App& app, Direction direction, const Criteria& criteria)
{
    return scan(app, direction, criteria, testsOf(app, criteria, direction));
}

std::vector<Row> findMissingDocuments(App& app, const Criteria& criteria)
{
    FileCensus census(app.project());
    std::vector<Test> tests = testsOf(app, criteria, Direction::Outgoing);
    tests.emplace_back([&census](const Row& row) {
        const Document document{Direction::Outgoing, row};
        return !document.isCopy() && !census.hasFile(document);
    });
    return scan(app, Direction::Outgoing, criteria, tests);
}

QString typedDocumentNumber(const QString& typed)
{
    const QString number = typed.trimmed().rightJustified(kalin::DOCNO.width, '0');
    return number == paddedNumber(0) ? QString() : number;
}

} // namespace corvanelle
