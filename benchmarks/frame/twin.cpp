/*
 * Copies the kalin table into an SQLite file beside it, as text columns with an index for each
 * tag. The create, insert and value functions all follow the column order of the spec, since the
 * insert names no columns.
 */
#include "frame/twin.h"

#include "database/database.h"
#include "frame/sqlite.h"
#include "platform/base/codepage.h"
#include "platform/files/files.h"

#include <QRegularExpression>

namespace corvanelle::bench {
namespace {

QString indexColumns(const Tag& tag)
{
    // The descending number is replaced first, as the pattern below would cut its nested brackets
    // short. That pattern keeps a function's first argument: F(A,9)+B becomes A,B.
    QString columns = codepage::decode(tag.key);
    columns.replace("STR(100000000-VAL(DOCNO),9)", "DOCNO DESC");
    return columns.replace(QRegularExpression(R"(\w+\((\w+)[^)]*\))"), "\\1").replace('+', ',');
}

} // namespace

QString twinOf(const QString& dataLocation)
{
    QString file = dataLocation + "Twin.DB";
    if (files::exists(file))
        return file;

    // Built under another name, so that a broken build is never taken for a finished twin.
    const QString draft = dataLocation + "Draft.DB";
    files::erase(draft);
    {
        // This scope closes both databases before the file is moved.
        const Database database(dataLocation);
        Sqlite twin(draft);
        // One transaction holds the rows and the indexes, which spares a sync for every row. The
        // indexes come after the rows, so that they are built once.
        twin.execute("BEGIN;" + createTableSql(kalin::table, "KALIN"));
        Statement insert = twin.prepare(insertSql(kalin::table, "KALIN"));
        for (const Row& row : database.kalin().rows())
            insert.bind(twinValues(kalin::table, row)).step();
        twin.execute(createIndexesSql(kalin::table, "KALIN") + "COMMIT; ANALYZE");
    }
    return files::move(draft, file) ? file : draft;
}

QString createTableSql(const TableSpec& spec, const QString& name)
{
    QStringList columns;
    for (const ColumnSpec& column : spec.columns)
        columns << '"' + codepage::decode(column.field.name) + "\" TEXT NOT NULL";
    return QString("CREATE TABLE %1 (%2);").arg(name, columns.join(','));
}

QString createIndexesSql(const TableSpec& spec, const QString& name)
{
    QString sql;
    int number = 0;
    for (const Tag& tag : spec.tagsAt(currentStructure))
        sql += QString("CREATE INDEX %1%2 ON %1 (%3);").arg(name, QString::number(++number), indexColumns(tag));
    return sql;
}

QString insertSql(const TableSpec& spec, const QString& name)
{
    return QString("INSERT INTO %1 VALUES (%2)").arg(name, QStringList(std::ssize(spec.columns), "?").join(','));
}

QStringList twinValues(const TableSpec& spec, const Row& row)
{
    QStringList values;
    for (const ColumnSpec& column : spec.columns) {
        const bool isText = column.field.type == FieldType::Text || column.field.type == FieldType::Memo;
        // Fields of other types are stored as their raw characters, trimmed.
        values << (isText ? row[TextField{column.field}] : codepage::decode(row.bytes(column.field)).trimmed());
    }
    return values;
}

} // namespace corvanelle::bench
