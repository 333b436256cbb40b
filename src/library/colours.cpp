/*
 * Picks a row's colour from its flags and references. The functions keep no state, and only
 * awaitingStatRow looks beyond the row it is given, into another table.
 */
#include "library/colours.h"

namespace corvanelle {
namespace {

Colour correspondentColour(bool ofCompany, bool ofContact)
{
    // The company is tested first, so a contact reference that happens to match at another company
    // still gives silver.
    if (!ofCompany)
        return colour::silver;
    return ofContact ? colour::yellow : colour::white;
}

} // namespace

Colour compStatRow(const Row& company)
{
    return company[kalcomp::FLAG] ? colour::silver : colour::white;
}

Colour contStatRow(const Row& contact)
{
    return contact[kalcont::FLAG] ? colour::silver : colour::white;
}

Colour docStatRow(const Row& outgoing, const QString& company, const QString& contact)
{
    return correspondentColour(outgoing[kalin::COMPREF] == company, outgoing[kalin::NAMEREF] == contact);
}

Colour incStatRow(const Row& incoming, const QString& company, const QString& contact)
{
    return correspondentColour(incoming[kalrecd::COMPREF] == company, incoming[kalrecd::MADEBY] == contact);
}

Colour incomingStatRow(const Row& item, const QString& user)
{
    // Comes before the other tests: another user's item is grey even when it has been dealt with.
    if (item[kalis::NAMEREF] != user)
        return colour::grey;
    if (item[kalis::DEALTWITH])
        return colour::green;
    // An item without a valid reading date counts as unread.
    return item[kalis::READ_DOC].isValid() ? colour::yellow : colour::cyan;
}

Colour documentStatRow(const Row& item, const QString& user)
{
    return incomingStatRow(item, user);
}

Colour awaitingStatRow(const Project& project, const Row& incoming)
{
    const QString incomingMarker;
    const bool reviewed = incoming[kalrecd::INCOMING];
    // An entry in kalis under the document's number means that it has recipients; the review flag
    // then chooses within each pair of colours.
    if (project.kalis().find(KALIS1, incoming[kalrecd::DOCNO], incomingMarker))
        return reviewed ? colour::green : colour::yellow;
    return reviewed ? colour::silver : colour::cyan;
}

} // namespace corvanelle
