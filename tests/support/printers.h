#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <ostream>

// GoogleTest finds these by their name, and so shows Qt's values legibly in a failure.
// NOLINTBEGIN(readability-identifier-naming)

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << '"' << bytes.toPercentEncoding(" ").toStdString() << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "(no date)");
}

// NOLINTEND(readability-identifier-naming)
