/*
 * Turns the text of a layout file into a ListLayout or a SheetLayout. statementsOf cuts the source
 * into statements that remember their line, and parseLayout picks the kind. build then applies the
 * statements in order to an empty layout and refuses the result if something essential is missing.
 * apply and isComplete have one overload for each kind, so a keyword of the other kind is
 * rejected. A repeated keyword replaces the earlier value, except that column and note add to a
 * list.
 */
#include "platform/reports/layout.h"

#include "platform/base/error.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace corvanelle::reports {

namespace {

// One "keyword: part | part" line.
struct Statement {
    QString keyword;
    QStringList parts;
    QString place;

    [[noreturn]] void reject() const { throw Error(ErrorNumber::FileDamaged, place + " is not understood."); }

    // Callers may index the parts up to this count without a check of their own, as any other
    // count throws.
    const QStringList& exactly(int count) const
    {
        if (parts.size() != count)
            reject();
        return parts;
    }

    QString text() const { return exactly(1).front(); }

    double number(const QString& digits) const
    {
        const double value = digits.toDouble();
        if (value <= 0)
            reject();
        return value;
    }

    // Reads "70x37" as 70 and 37. Both must be above 0.
    QSizeF pair() const
    {
        const QStringList numbers = text().split('x');
        if (numbers.size() != 2)
            reject();
        return {number(numbers[0]), number(numbers[1])};
    }
};

std::vector<Statement> statementsOf(const QString& name, const QString& source)
{
    std::vector<Statement> statements;
    int number = 0;
    for (const QString& line : source.split('\n')) {
        // Skipped lines count too, so that the number in an error is the one an editor shows.
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        // Only the first colon separates, so "note: Open: daily" keeps its second one. A line
        // without a colon gets one empty part.
        QStringList parts = line.section(':', 1).split('|');
        // Trimming comes first, so a line break written as \n at either end of a part survives.
        for (QString& part : parts)
            part = part.trimmed().replace("\\n", "\n");
        // The keyword is not trimmed: a blank before it or before the colon makes it an unknown
        // one.
        statements.push_back({line.section(':', 0, 0), parts, QString("Line %1 of layout %2").arg(number).arg(name)});
    }
    return statements;
}

// Reads, for example, "Name | 2* bold | {NAME}": the heading, then the width with any styles, then
// the text.
ListColumn columnOf(const Statement& statement)
{
    const QStringList& parts = statement.exactly(3);
    ListColumn column{.heading = parts[0], .text = parts[2]};

    // simplified leaves single blanks, so the split yields no empty styles. If the whole part is
    // empty, so is the width, and number refuses it.
    QStringList styles = parts[1].simplified().split(' ');
    const QString width = styles.takeFirst();
    // "*" is one share of the free width and "2*" two, while "25" is a fixed 25 mm.
    if (width.endsWith('*'))
        column.share = width == "*" ? 1 : statement.number(width.chopped(1));
    else
        column.width = statement.number(width);

    for (const QString& style : styles) {
        if (style == "bold")
            column.bold = true;
        else if (style == "centre")
            column.alignment = Qt::AlignHCenter;
        else if (style == "right")
            column.alignment = Qt::AlignRight;
        else
            statement.reject();
    }
    return column;
}

void apply(const Statement& statement, ListLayout& list)
{
    const QString& keyword = statement.keyword;
    if (keyword == "title") {
        list.title = statement.text();
    } else if (keyword == "subtitle") {
        list.subtitle = statement.text();
    } else if (keyword == "page" && statement.text() == "portrait") {
        // A page line with any word but these two matches neither branch and ends in reject.
        list.paper = a4;
    } else if (keyword == "page" && statement.text() == "landscape") {
        list.paper = a4.transposed();
    } else if (keyword == "column") {
        list.columns.push_back(columnOf(statement));
    } else if (keyword == "note") {
        list.notes.push_back(statement.text());
    } else if (keyword == "group") {
        // exactly(2) has to run before the second part is read on the next line.
        list.groupKey = statement.exactly(2)[0];
        list.groupHeading = statement.parts[1];
    } else if (keyword == "count") {
        list.one = statement.exactly(2)[0];
        list.several = statement.parts[1];
    } else {
        statement.reject();
    }
}

void apply(const Statement& statement, SheetLayout& sheet)
{
    const QString& keyword = statement.keyword;
    if (keyword == "sheet") {
        // number lets fractions through: 2.6 becomes 3 columns, while 0.4 becomes 0, which
        // isComplete refuses.
        sheet.columns = qRound(statement.pair().width());
        sheet.rows = qRound(statement.pair().height());
    } else if (keyword == "label") {
        sheet.label = statement.pair();
    } else if (keyword == "corner") {
        sheet.corner = {statement.pair().width(), statement.pair().height()};
    } else if (keyword == "pitch") {
        sheet.pitch = statement.pair();
    } else if (keyword == "logo") {
        sheet.logo = statement.pair();
    } else if (keyword == "text") {
        sheet.text = statement.text();
    } else {
        statement.reject();
    }
}

bool isComplete(const ListLayout& list)
{
    return !list.columns.empty();
}

// Corner, logo and text may be missing. Counts above 0 also keep LabelSheets from dividing by
// zero.
bool isComplete(const SheetLayout& sheet)
{
    return sheet.columns > 0 && sheet.rows > 0 && !sheet.label.isEmpty() && !sheet.pitch.isEmpty();
}

template <typename Kind>
Kind build(const QString& name, const std::vector<Statement>& statements)
{
    Kind layout;
    for (const Statement& statement : statements)
        apply(statement, layout);
    if (!isComplete(layout))
        throw Error(ErrorNumber::FileDamaged, "Layout " + name + " is incomplete.");
    return layout;
}

} // namespace

Layout parseLayout(const QString& name, const QString& source)
{
    const std::vector<Statement> statements = statementsOf(name, source);
    // The kind must be known before the first statement is applied, so the whole source is
    // searched and the sheet line may stand anywhere.
    if (std::ranges::any_of(statements, [](const Statement& statement) { return statement.keyword == "sheet"; }))
        return build<SheetLayout>(name, statements);
    return build<ListLayout>(name, statements);
}

Layout loadLayout(const QString& name)
{
    // The leading colon names a Qt resource, so layouts come from within the program and not from
    // the disk.
    QFile file(":/layouts/" + name + ".layout");
    if (!file.open(QIODevice::ReadOnly))
        throw Error(ErrorNumber::FileAccess, "Layout " + name + " does not exist.");
    return parseLayout(name, QString::fromUtf8(file.readAll()));
}

} // namespace corvanelle::reports
