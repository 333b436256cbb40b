/*
 * Reads and writes settings, each of them one column of a KALPM row. The typed accessors differ
 * only in the column they name: reads go through findParameterRow, and writes through store, which
 * updates the row or makes it. The last three functions instead treat the rows that share a
 * designator as a list.
 */
#include "library/parameters.h"

#include "library/texts.h"

namespace corvanelle {
namespace {

Row store(Database& database, ParameterRow row, const Assignment& value)
{
    Table& parameters = database.kalpm();
    // The search and the write share one lock. Otherwise two writers could both find the row
    // missing and each append one.
    return parameters.locked([&] {
        if (const Row stored = findParameterRow(database, row))
            return parameters.update(stored, {value});
        // A new row gets its key and this one column only; the other settings that share the row
        // stay unset until they are written.
        return parameters.append({{kalpm::DESIGNATOR, row.designator}, {kalpm::CODE, row.code}, value});
    });
}

} // namespace

Row findParameterRow(const Database& database, ParameterRow row)
{
    // The key runs designator first, though ParameterRow declares the code first so that the
    // designator can be left out. The setting {"DT"} is thus sought as "0", "DT".
    return database.kalpm().find(KALPM, QString(row.designator), QString(row.code));
}

QString getDescByRef(const Database& database, DescRef setting)
{
    return findParameterRow(database, setting)[kalpm::DESCRIP];
}

QString getNotesByRef(const Database& database, NotesRef setting)
{
    return findParameterRow(database, setting)[kalpm::NOTES];
}

QString getCommentByRef(const Database& database, CommentRef setting)
{
    return findParameterRow(database, setting)[kalpm::COMMENT];
}

bool getFlagByRef(const Database& database, FlagRef setting)
{
    return findParameterRow(database, setting)[kalpm::FLAG];
}

QString getMapByRef(const Database& database, ParameterRow row)
{
    return findParameterRow(database, row)[kalpm::MAPPEDTO];
}

QString setDescByRef(Database& database, DescRef setting, const QString& value)
{
    return store(database, setting, {kalpm::DESCRIP, value})[kalpm::DESCRIP];
}

void setNotesByRef(Database& database, NotesRef setting, const QString& value)
{
    store(database, setting, {kalpm::NOTES, value});
}

void setCommentByRef(Database& database, CommentRef setting, const QString& value)
{
    store(database, setting, {kalpm::COMMENT, value});
}

void setFlagByRef(Database& database, FlagRef setting, bool value)
{
    store(database, setting, {kalpm::FLAG, value});
}

void setMappedToByRef(Database& database, ParameterRow row, const QString& value)
{
    store(database, row, {kalpm::MAPPEDTO, value});
}

QString getDefault(const Database& database, const QString& designator)
{
    // This goes through the whole table without a tag, and the first flagged row it meets wins if
    // the designator has several.
    for (const Row& row : database.kalpm().rows()) {
        if (row[kalpm::DESIGNATOR] == designator && row[kalpm::DEFAULT])
            return row[kalpm::CODE];
    }
    return {};
}

QString getAllDesc(const Database& database, const QString& designator)
{
    QStringList entries;
    // Giving only the first part of the key selects all rows of the designator.
    for (const Row& row : database.kalpm().rows(KALPM, designator))
        entries << QString("[%1]-%2").arg(padded(row, kalpm::CODE), row[kalpm::DESCRIP]);
    return entries.join(", ");
}

QString getAllDrgRese(const Database& database, const QString& leftOut)
{
    QStringList entries;
    for (const Row& row : database.kalpm().rows(KALPM, QString("S"))) {
        const QString code = padded(row, kalpm::CODE);
        // The added commas let the last code in the list match as well: "01,02" becomes "01,02,",
        // which contains "02,". Codes are compared in their padded form, so `leftOut` must list
        // them that way.
        if (row[kalpm::MAPPEDTO] != "IN" && !QString(leftOut + ',').contains(code + ','))
            entries << code + '-' + row[kalpm::DESCRIP];
    }
    return entries.join(", ");
}

} // namespace corvanelle
