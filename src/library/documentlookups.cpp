/*
 * Finds the rows that hang on a document: its distribution, its attachments and its copy records.
 * The first two need the marker beside the number, since both registers share those tables; copy
 * records are found by the parent's number alone. The yes-or-no questions and the list of who has
 * a letter are built on these lookups.
 */
#include "library/documentlookups.h"

#include "library/texts.h"

namespace corvanelle {

Rows distributionOf(const Project& project, const DocumentKey& document)
{
    return project.kalis().rows(KALIS1, document.number, document.marker());
}

Row recipientRow(const Project& project, const DocumentKey& document, const QString& userCode)
{
    return project.kalis().find(KALIS1, document.number, document.marker(), userCode);
}

Rows attachmentsOf(const Project& project, const DocumentKey& document)
{
    // This index takes the marker first and then the number, the reverse of KALIS1 above.
    return project.kalatt().rows(KALATT1, document.marker(), document.number);
}

Rows copiesOf(const Project& project, const QString& outgoingNumber)
{
    // Every document that is no copy has the blank parent.
    return outgoingNumber.isEmpty() ? Rows() : project.kalin().rows(KALIN4, outgoingNumber);
}

bool isCommentByDocNo(const Project& project, const DocumentKey& document)
{
    // Remarks of nothing but blanks do not count.
    return std::ranges::any_of(distributionOf(project, document),
                               [](const Row& row) { return !row[kalis::COMMENTS].trimmed().isEmpty(); });
}

bool isAttByDocNo(const Project& project, const DocumentKey& document)
{
    return !attachmentsOf(project, document).empty();
}

QString getCopiesTo(const Project& project, const QString& outgoingNumber)
{
    const auto lineOf = [&](const Row& row) -> QString {
        return padded(row[kalin::NAMEREF], kalin::NAMEREF.width) + " at " +
               padded(row[kalin::COMPREF], kalin::COMPREF.width) + " on " +
               dateText(row[kalin::DATERAISED], project.settings.dateFormat);
    };
    // The letter's own line comes first, whatever copiesOf finds, so a letter with two copy
    // records gives three lines.
    QStringList lines{lineOf(project.kalin().find(KALIN3, outgoingNumber))};
    for (const Row& copy : copiesOf(project, outgoingNumber))
        lines << lineOf(copy);
    return lines.join('\n');
}

} // namespace corvanelle
