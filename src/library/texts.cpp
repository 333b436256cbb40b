/*
 * Shapes texts for rows, file names and searches. encodeText first calls memoTrim, which in turn
 * calls uncodeText, so a text that is already encoded is decoded, wrapped and encoded afresh
 * rather than twice. The result of memoTrim itself is plain text with real line breaks.
 */
#include "library/texts.h"

#include "database/schema.h"

#include <QRegularExpression>

namespace corvanelle {
namespace {

constexpr int memoWidth = 280;

struct Escape {
    char character;
    const char* sequence;
};

// No sequence contains any of the four characters, so encoding can replace them one after another
// without touching its own output.
constexpr std::array escapes{Escape{'\r', "%/C%"}, Escape{'\n', "%/N%"}, Escape{'\'', "%/L%"}, Escape{'"', "%/Q%"}};

QString replaceAll(QString text, QStringView unsafe, QChar replacement)
{
    for (const QChar character : unsafe)
        text.replace(character, replacement);
    // A text left with nothing but replacements becomes blanks of the same length: "..." with "_"
    // gives three blanks. An empty text stays empty.
    return text.count(replacement) == text.size() ? QString(text.size(), ' ') : text;
}

} // namespace

// A longer text is cut to the width here, whereas the overload for a row's field leaves it whole.
QString padded(const QString& text, int width)
{
    return text.leftJustified(width, ' ', true);
}

QString padded(const Row& row, const TextField& field)
{
    return row[field].leftJustified(field.width);
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

int val(const QString& text)
{
    static const QRegularExpression number(R"(^\s*([-+]?\d+))");
    constexpr double most = std::numeric_limits<int>::max();
    // The detour over double lets a number too large for int end at the limit: "99999999999" gives
    // 2147483647. "12 B" gives 12, and a text that does not begin with a number gives 0.
    return static_cast<int>(std::clamp(number.match(text).capturedView(1).toDouble(), -most, most));
}

QString dosFile(const QString& text, QChar replacement)
{
    return replaceAll(text, u" .:,\\/|><", replacement);
}

QString winFile(const QString& text, QChar replacement)
{
    return replaceAll(text, u":.,\\/|><", replacement);
}

QString cleanProjectNumber(const QString& typed)
{
    static const QRegularExpression unsafe(R"([ &/\\+.:"])");
    // Trimming first drops the outer blanks, which would otherwise become "_": " 12/3 A " gives
    // "12_3_A".
    return typed.trimmed().replace(unsafe, "_").left(kalpj::PROJECTNO.width);
}

QString fullName(const QString& title, const QString& forename, const QString& surname, int width)
{
    QString name = fullNameSansTitle(forename, surname);
    if (!title.trimmed().isEmpty())
        name.prepend(title.trimmed() + ' ');
    return width > 0 ? padded(name, width) : name;
}

QString fullNameSansTitle(const QString& forename, const QString& surname)
{
    return QString(forename.trimmed() + ' ' + surname.trimmed()).trimmed();
}

QString fullName(const Row& person)
{
    return fullName(person[kalusr::TITLE], person[kalusr::FORENAME], person[kalusr::SURNAME]);
}

bool worksOut(Match match, const QString& target, const QString& searched)
{
    switch (match) {
    case Match::Starts: return searched.startsWith(target, Qt::CaseInsensitive);
    // A padded field ends in blanks, which would hide its real ending from the comparison.
    case Match::Ends: return withoutTrailingBlanks(searched).endsWith(target, Qt::CaseInsensitive);
    case Match::Contains: break;
    }
    return searched.contains(target, Qt::CaseInsensitive);
}

QString justPast(QString text)
{
    // Gives the upper end of a range: "AB" becomes "AC", which by character code sorts behind
    // every text that begins with "AB".
    if (!text.isEmpty())
        text.back() = QChar(text.back().unicode() + 1);
    return text;
}

QString encodeText(const QString& text)
{
    QString encoded = memoTrim(text);
    for (const Escape& escape : escapes)
        encoded.replace(QChar(escape.character), escape.sequence);
    return encoded;
}

QString uncodeText(QString text)
{
    for (const Escape& escape : escapes)
        text.replace(escape.sequence, QChar(escape.character), Qt::CaseInsensitive);
    return text;
}

QString memoTrim(const QString& text)
{
    // The pair stands first, so that "\r\n" counts as one break and not as two.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    QStringList lines = uncodeText(text).split(lineBreak);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();

    QString trimmed;
    for (QString line : std::as_const(lines)) {
        // The body runs at least once, so an empty line between others keeps its break. A line of
        // 300 characters becomes one of 280 and one of 20.
        do {
            trimmed += line.left(memoWidth) + "\r\n";
            line.remove(0, memoWidth);
        } while (!line.isEmpty());
    }
    return trimmed;
}

} // namespace corvanelle
