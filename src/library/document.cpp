/*
 * Holds what tells the two registers apart and finds documents in them. traitsOf keeps one
 * constant record for each direction, from which the other functions take the table, the index and
 * the marker. A document is found by its key, which pairs direction and number, or read again by
 * the position of its row. A copy record leads to its parent through the same lookup by key.
 */
#include "library/document.h"

namespace corvanelle {

const DirectionTraits& traitsOf(Direction direction)
{
    // Both records are built at the first call and last until the program ends, so a reference to
    // one stays valid.
    static const DirectionTraits outgoing{.table = kalin::table,
                                          .byNumber = KALIN3,
                                          .byCompany = KALIN2,
                                          .byDate = KALIN5,
                                          .date = kalin::DATERAISED,
                                          .owner = kalin::MADEBY,
                                          .contact = kalin::NAMEREF,
                                          .marker = "________",
                                          .subFolder = ""};
    // NAMEREF and MADEBY change places against the outgoing record: here the first is the owner
    // and the second the contact.
    static const DirectionTraits incoming{.table = kalrecd::table,
                                          .byNumber = KALREC3,
                                          .byCompany = KALREC1,
                                          .byDate = KALREC5,
                                          .date = kalrecd::DATERECD,
                                          .owner = kalrecd::NAMEREF,
                                          .contact = kalrecd::MADEBY,
                                          .marker = "",
                                          .subFolder = "INCOMING\\"};
    return direction == Direction::Outgoing ? outgoing : incoming;
}

Direction directionOfMarker(const QString& marker)
{
    // Whatever is not the outgoing marker counts as incoming, an unknown value too.
    return marker == traitsOf(Direction::Outgoing).marker ? Direction::Outgoing : Direction::Incoming;
}

Table& documentTable(Project& project, Direction direction)
{
    return project.table(traitsOf(direction).table);
}

const Table& documentTable(const Project& project, Direction direction)
{
    return project.table(traitsOf(direction).table);
}

DocumentKey documentOf(const Row& row)
{
    return {directionOfMarker(row[kalis::COMPREF]), row[kalis::DOCNO]};
}

Document findDocument(const Project& project, const DocumentKey& key)
{
    return {key.direction, documentTable(project, key.direction).find(traitsOf(key.direction).byNumber, key.number)};
}

Document reread(const Project& project, const Document& stored)
{
    return {stored.direction, documentTable(project, stored.direction).row(stored.row.number())};
}

Document originalOf(const Project& project, const Document& document)
{
    return document.isCopy() ? findDocument(project, document.originalKey()) : document;
}

QString paddedNumber(int number)
{
    // The width is only a minimum: 42 gives 00000042, but a ninth digit would not be cut off, so
    // callers must stop at highestNumber.
    return QString::number(number).rightJustified(kalin::DOCNO.width, '0');
}

} // namespace corvanelle
