#pragma once

#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// SQLite as the yardstick, with its default journal and syncs. Every failure throws.
namespace corvanelle::bench {

class Statement {
public:
    Statement(sqlite3* connection, const QString& sql);

    // Starts afresh with these values for its parameters.
    Statement& bind(const QStringList& values);

    // False when there is no further row; the statement has then let go of its lock.
    bool step();
    void reset();

    QString text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

class Sqlite {
public:
    // The path is in the system's form.
    explicit Sqlite(const QString& file);

    void execute(const QString& sql);
    Statement prepare(const QString& sql) { return {connection_.get(), sql}; }

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

} // namespace corvanelle::bench
