#pragma once

#include "library/project.h"

namespace corvanelle {

enum class Direction { Outgoing, Incoming };

// All that tells the two registers apart. Every other column has one name in both, which fieldIn gives as the
// direction's own table names it.
struct DirectionTraits {
    const TableSpec& table;
    Tag byNumber;
    Tag byCompany;
    Tag byDate; // newest first
    DateField date;
    TextField owner;   // a user: the originator of an outgoing document, the addressee of an incoming one
    TextField contact; // the person at the company
    QString marker;    // the COMPREF of its distribution and attachment rows
    QString subFolder; // its level in the document store
};

const DirectionTraits& traitsOf(Direction direction);

// A column that both registers have, as the direction's own table names it.
template <typename Value>
const Field<Value>& fieldIn(Direction direction, const Field<Value>& outgoing, const Field<Value>& incoming)
{
    return direction == Direction::Outgoing ? outgoing : incoming;
}

// Of a distribution or attachment row, by its COMPREF.
Direction directionOfMarker(const QString& marker);

Table& documentTable(Project& project, Direction direction);
const Table& documentTable(const Project& project, Direction direction);

// The two registers number their documents apart, so a number alone names none.
struct DocumentKey {
    Direction direction = Direction::Outgoing;
    QString number;

    const QString& marker() const { return traitsOf(direction).marker; }
    bool operator==(const DocumentKey&) const = default;
};

// The document that a distribution or attachment row belongs to.
DocumentKey documentOf(const Row& row);

// A row of KALIN or KALRECD, or of a work table that copies one, as it was when it was read.
// It is false when there is no row.
struct Document {
    Direction direction = Direction::Outgoing;
    Row row;

    explicit operator bool() const { return static_cast<bool>(row); }

    // A column that both registers have: document.of(kalin::COMMENTS, kalrecd::COMMENTS).
    template <typename Value>
    Value of(const Field<Value>& outgoing, const Field<Value>& incoming) const
    {
        return row[fieldIn(direction, outgoing, incoming)];
    }

    template <typename Value>
    Value operator[](const Field<Value>& field) const
    {
        return row[field];
    }

    QString number() const { return of(kalin::DOCNO, kalrecd::DOCNO); }
    DocumentKey key() const { return {direction, number()}; }
    QString owner() const { return row[traitsOf(direction).owner]; }
    QString contact() const { return row[traitsOf(direction).contact]; }
    QDate date() const { return row[traitsOf(direction).date]; }

    // A copy record has no file, distribution or attachments but those of its parent.
    bool isCopy() const { return direction == Direction::Outgoing && !row[kalin::DOCPARENT].isEmpty(); }
    DocumentKey originalKey() const { return {direction, isCopy() ? row[kalin::DOCPARENT] : number()}; }
};

// The document as it is stored now.
Document findDocument(const Project& project, const DocumentKey& key);

// The very row that was read, as it is now: false once it is removed, even if its number has been issued again.
Document reread(const Project& project, const Document& stored);

// The stored parent of a copy record, which is false when it is gone. Any other document is its own original.
Document originalOf(const Project& project, const Document& document);

// A document or attachment number as it is stored: eight digits.
QString paddedNumber(int number);

inline constexpr int highestNumber = 99'999'999;

inline const QString documentGone = "This document is no longer in the register.";
inline const QString noNumberLeft = "Unable to save - there is no number after 99999999.";

} // namespace corvanelle
