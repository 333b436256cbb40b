/*
 * Draws the next free document number and builds the reference text that carries it. The project's
 * parameters give the floor for each direction, and the last row by number gives the highest
 * number in use.
 */
#include "register/numbering.h"

#include "library/parameters.h"
#include "library/texts.h"

namespace corvanelle {

int numberFloor(const Project& project, Direction direction)
{
    const DescRef floor = direction == Direction::Outgoing ? parameter::outgoingFloor : parameter::incomingFloor;
    return val(getDescByRef(project, floor));
}

std::optional<int> nextNumber(const Project& project, Direction direction, int floor)
{
    const Row last = documentTable(project, direction).rows(traitsOf(direction).byNumber).last();
    // With 41 as the last number and a floor of 100, the next is 100. With 250 as the last, it is
    // 251.
    const int next = std::max(val(last[kalin::DOCNO]) + 1, floor);
    return next <= highestNumber ? std::optional(next) : std::nullopt;
}

std::optional<int> nextNumber(const Project& project, Direction direction)
{
    return nextNumber(project, direction, numberFloor(project, direction));
}

QString documentReference(int number, const Details& details, const QString& keyedBy)
{
    QStringList parts{QString::number(number), details.owner.trimmed()};
    // A document keyed by its own owner names that code once, as in 42/JS.
    if (details.owner != keyedBy)
        parts << keyedBy;
    if (!details.enqNo.trimmed().isEmpty())
        parts << "E" + details.enqNo.trimmed();
    if (!details.jobNo.trimmed().isEmpty())
        parts << details.jobNo.trimmed();
    // A reference too long for its field loses its tail, so the number at its head is kept.
    return parts.join('/').left(kalin::DOCREF.width);
}

} // namespace corvanelle
