#pragma once

#include "database/tablespec.h"
#include "platform/tables/row.h"

// The SQLite twin of a project: its KALIN, with the same column names, rows, memos and indexes.
// Texts have no trailing blanks, dates are YYYYMMDD, and logicals are T or F.
namespace corvanelle::bench {

// The file, which lies in the data folder and is made when it is missing.
QString twinOf(const QString& dataLocation);

// The statements that make a table of this name with the columns of `spec`, its indexes, and one of its rows.
QString createTableSql(const TableSpec& spec, const QString& name);
QString createIndexesSql(const TableSpec& spec, const QString& name);
QString insertSql(const TableSpec& spec, const QString& name);

// The values for insertSql.
QStringList twinValues(const TableSpec& spec, const Row& row);

} // namespace corvanelle::bench
