/*
 * Wraps a connection and its statements so that they are freed on every path, and turns failures
 * to open, prepare, execute or step into exceptions with the connection's own message. A statement
 * is bound, stepped until it returns false, and read between steps.
 */
#include "frame/sqlite.h"

#include "platform/files/paths.h"

#include <QStringList>

#include <sqlite3.h>

#include <stdexcept>

namespace corvanelle::bench {
namespace {

void require(bool succeeded, sqlite3* connection)
{
    if (!succeeded)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

} // namespace

Statement::Statement(sqlite3* connection, const QString& sql) : statement_(nullptr, sqlite3_finalize)
{
    sqlite3_stmt* prepared = nullptr;
    require(sqlite3_prepare_v2(connection, qUtf8Printable(sql), -1, &prepared, nullptr) == SQLITE_OK, connection);
    statement_.reset(prepared);
}

Statement& Statement::bind(const QStringList& values)
{
    // SQLite refuses new values while a statement is part way through its rows.
    reset();
    // Parameters count from 1. SQLite copies each text, as the converted bytes are gone after the
    // call.
    for (int index = 0; index < values.size(); ++index)
        sqlite3_bind_text(statement_.get(), index + 1, qUtf8Printable(values[index]), -1, SQLITE_TRANSIENT);
    return *this;
}

bool Statement::step()
{
    const int outcome = sqlite3_step(statement_.get());
    require(outcome == SQLITE_ROW || outcome == SQLITE_DONE, sqlite3_db_handle(statement_.get()));
    return outcome == SQLITE_ROW;
}

void Statement::reset()
{
    sqlite3_reset(statement_.get());
}

QString Statement::text(int column) const
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column)));
}

Sqlite::Sqlite(const QString& file) : connection_(nullptr, sqlite3_close_v2)
{
    sqlite3* opened = nullptr;
    const int outcome = sqlite3_open(qUtf8Printable(files::hostPath(file)), &opened);
    // A failed open usually still yields a handle, which holds the message and has to be closed.
    connection_.reset(opened);
    require(outcome == SQLITE_OK, opened);
}

void Sqlite::execute(const QString& sql)
{
    const int outcome = sqlite3_exec(connection_.get(), qUtf8Printable(sql), nullptr, nullptr, nullptr);
    require(outcome == SQLITE_OK, connection_.get());
}

} // namespace corvanelle::bench
