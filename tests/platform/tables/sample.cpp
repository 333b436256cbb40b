/*
 * Makes the sample table and keeps a plain model of it, a map from row numbers to letters, for the
 * engine to be checked against. Letters invented from a seed go into both, and the model then
 * works out keys, order and numbering without the engine. The keys are built here in C++ as the
 * tags' expressions in sample.h build them, so a change to one needs the same change to the other.
 */
#include "sample.h"

#include "platform/files/file.h"

#include <random>

namespace corvanelle::sample {

// The same seed must give the same letter, as `fill` invents each one twice. The product fits an
// int up to the seed 271181.
Letter Letter::invent(int seed)
{
    std::minstd_rand random(seed * 7919 + 1);
    const auto text = [&](unsigned longest) {
        QString result;
        // Two of the five characters are blanks, which gives the inner ones. Those at the ends are
        // trimmed, because a text column does not give back trailing blanks.
        for (auto length = random() % longest; length > 0; --length)
            result += QChar("ab  C"[random() % 5]);
        return result.trimmed();
    };
    // The members draw from one generator in the order written here, so moving a line changes the
    // letters.
    return {.number = numberText(seed),
            .company = QString("CO%1").arg(random() % 12),
            .title = text(random() % 2 == 0 ? 4 : TITLE.width),
            .raised = random() % 9 == 0 ? QDate() : QDate(2020, 1, 1).addDays(static_cast<int>(random() % 60)),
            .done = random() % 2 == 0,
            .notes = text(200)};
}

Letter Letter::of(const Row& row)
{
    return {row[DOCNO], row[COMPREF], row[TITLE], row[RAISED], row[DONE], row[NOTES]};
}

Values Letter::values() const
{
    return {{DOCNO, number}, {COMPREF, company}, {TITLE, title}, {RAISED, raised}, {DONE, done}, {NOTES, notes}};
}

std::string Letter::keyIn(const Tag& tag) const
{
    QString key = title.leftJustified(TITLE.width);
    if (tag.name == byNumber.name)
        key = number;
    else if (tag.name == byCompany.name)
        key = company.leftJustified(8) + (done ? "Y" : "N") + QString("%1").arg(100'000'000 - number.toInt(), 9);
    else if (tag.name == byDate.name)
        key = raised.toString("yyyyMMdd").leftJustified(8) + number;
    return key.toStdString();
}

// Prints a row as the Python script in outside_test.cpp does, hence True and False in words.
std::ostream& operator<<(std::ostream& out, const Letter& letter)
{
    const QStringList parts = {letter.number,
                               letter.company,
                               letter.title,
                               letter.raised.toString(Qt::ISODate),
                               letter.done ? "True" : "False",
                               letter.notes};
    return out << parts.join('|').toStdString();
}

QString numberText(int number)
{
    return QString::number(number).rightJustified(8, '0');
}

Table create(Access access)
{
    return Table::create(tablePath, access, fields, tags);
}

Table open(Access access)
{
    return {tablePath, access, tags};
}

void fill(Table& table, Model& model, int count)
{
    // The lock keeps other tables from appending between the count and the last row. In a new
    // table row 27 thus holds number 00000027, on which tests rely.
    table.locked([&] {
        for (int seed = table.rowCount() + 1; count-- > 0; ++seed)
            model[table.append(Letter::invent(seed).values()).number()] = Letter::invent(seed);
    });
}

Model make(int count)
{
    Model model;
    Table table = create();
    fill(table, model, count);
    return model;
}

Model contentOf(const Table& table)
{
    Model model;
    for (const Row& row : table.rows())
        model[row.number()] = Letter::of(row);
    return model;
}

Model renumbered(const Model& model)
{
    Model packed;
    // The map runs in row order and the size is taken before the insertion, so the rows 1, 3, 4
    // become 1, 2, 3.
    for (const auto& [number, letter] : model)
        packed.emplace(packed.size() + 1, letter);
    return packed;
}

std::vector<RowNumber> numbersOf(const Rows& rows)
{
    std::vector<RowNumber> numbers;
    for (const Row& row : rows)
        numbers.push_back(row.number());
    return numbers;
}

std::vector<RowNumber> inOrderOf(const Tag& tag, const Model& model)
{
    // Equal keys stay in the order of insertion, which is by row number. A descending tag turns
    // that round too, so among equal keys the highest row comes first.
    std::multimap<std::string, RowNumber> sorted;
    for (const auto& [number, letter] : model)
        sorted.emplace(letter.keyIn(tag), number);
    std::vector<RowNumber> numbers;
    for (const auto& [key, number] : sorted)
        numbers.push_back(number);
    if (tag.order == Order::Descending)
        std::ranges::reverse(numbers);
    return numbers;
}

void expectAgreement(const Table& table, const Model& model)
{
    EXPECT_EQ(contentOf(table), model);
    for (const Tag& tag : tags) {
        std::vector<RowNumber> expected = inOrderOf(tag, model);
        EXPECT_EQ(numbersOf(table.rows(tag)), expected) << tag.name;
        std::ranges::reverse(expected);
        EXPECT_EQ(numbersOf(table.rows(tag).reversed()), expected) << tag.name << " backwards";
    }
}

void patch(const QString& path, std::int64_t offset, std::string_view bytes)
{
    files::File(path, files::File::Mode::Write).write(offset, bytes);
}

testing::Matcher<std::function<void()>> failsWith(ErrorNumber number, const QString& path)
{
    using namespace testing;
    return Throws<Error>(
        AllOf(Property(&Error::number, number), Property(&Error::what, HasSubstr(path.toStdString()))));
}

} // namespace corvanelle::sample
