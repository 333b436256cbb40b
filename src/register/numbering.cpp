#include "register/numbering.h"

#include "library/parameters.h"
#include "library/texts.h"

namespace corvanelle {

std::optional<int> nextNumber(const Project& project, Direction direction)
{
    const Row last = documentTable(project, direction).rows(traitsOf(direction).byNumber).last();
    const DescRef floor = direction == Direction::Outgoing ? parameter::outgoingFloor : parameter::incomingFloor;
    const int next = std::max(val(last[kalin::DOCNO]) + 1, val(getDescByRef(project, floor)));
    return next <= highestNumber ? std::optional(next) : std::nullopt;
}

QString documentReference(int number, const Details& details, const QString& keyedBy)
{
    QStringList parts{QString::number(number), details.owner.trimmed()};
    if (details.owner != keyedBy)
        parts << keyedBy;
    if (!details.enqNo.trimmed().isEmpty())
        parts << "E" + details.enqNo.trimmed();
    if (!details.jobNo.trimmed().isEmpty())
        parts << details.jobNo.trimmed();
    return parts.join('/').left(kalin::DOCREF.width);
}

} // namespace corvanelle
