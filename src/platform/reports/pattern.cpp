/*
 * Fills the names in braces in a layout's text with what they stand for. The constructor cuts the
 * text into lines and binds each name to a function of a row, so an unknown name throws before
 * anything is printed. lines then calls these functions for one row and tidies the result.
 */
#include "platform/reports/pattern.h"

#include "platform/base/error.h"

namespace corvanelle::reports {

namespace {

using Value = std::function<QString(const Row&)>;

Value storedValue(const std::string& name, FieldType type, const Letterhead& letterhead)
{
    switch (type) {
    case FieldType::Date:
        // The name and the date function are copied, because the returned function outlives this
        // call and its arguments.
        return [name, dateText = letterhead.dateText](const Row& row) {
            const QDate date = row[dateField(name)];
            return date.isValid() ? dateText(date) : QString();
        };
    // False gives an empty text, not "No", so that it counts as saying nothing in Line::filled.
    case FieldType::Logical: return [name](const Row& row) { return QString(row[logicalField(name)] ? "Yes" : ""); };
    default: return [name, type](const Row& row) { return row[TextField{{name, type, 0}}].trimmed(); };
    }
}

Value valueNamed(const QString& name, const ReportContent& content, const Letterhead& letterhead)
{
    // The report's own values come first, then its texts, and a stored field last, so a value can
    // stand in for a field of the same name.
    if (const auto value = content.values.find(name); value != content.values.end())
        return value->second;
    if (const auto text = content.texts.find(name); text != content.texts.end())
        return [text = text->second](const Row&) { return text; };

    if (name == name.toUpper()) {
        // Fields are looked up in the first row. Without one, any name in capitals is accepted and
        // stays empty.
        if (content.rows.empty())
            return [](const Row&) { return QString(); };
        const std::string stored = name.toStdString();
        if (const auto field = content.rows.front().field(stored))
            return storedValue(stored, field->type, letterhead);
    }
    throw Error(ErrorNumber::Unexpected, "The report has nothing for {" + name + "}.");
}

} // namespace

Pattern::Pattern(const QString& text, const ReportContent& content, const Letterhead& letterhead)
{
    for (const QString& source : text.split('\n')) {
        // "Dear {TITLE} {NAME}, hello" splits into "Dear {TITLE", " {NAME" and ", hello". The last
        // piece is the text after all names, and the others hold fixed text and a name on either
        // side of the brace.
        QStringList pieces = source.split('}');
        Line& line = lines_.emplace_back(Line{.after = pieces.takeLast()});
        for (const QString& piece : pieces)
            line.names.push_back({piece.section('{', 0, 0), valueNamed(piece.section('{', 1), content, letterhead)});
    }
}

QStringList Pattern::lines(const Row& row) const
{
    QStringList result;
    for (const Line& line : lines_) {
        // A value may hold line breaks of its own. A carriage return with a line feed becomes two
        // breaks, and the empty line between them is dropped below.
        for (const QString& part : line.filled(row).replace('\r', '\n').replace('\t', ' ').split('\n')) {
            if (QString trimmed = part.trimmed(); !trimmed.isEmpty())
                result.append(std::move(trimmed));
        }
    }
    return result;
}

QString Pattern::Line::filled(const Row& row) const
{
    QString text;
    // A line whose names are all empty vanishes with its fixed text: "Tel. {PHONE}" prints nothing
    // without a number. A line without names is kept.
    bool saysSomething = names.empty();
    for (const Slot& slot : names) {
        const QString value = slot.value(row);
        saysSomething = saysSomething || !value.isEmpty();
        text += slot.before;
        text += value;
    }
    return saysSomething ? text += after : QString();
}

} // namespace corvanelle::reports
