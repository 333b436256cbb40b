/*
 * Decides what a new contact starts with, adds contacts, and deletes those that nothing refers to.
 * A deletion looks for documents, incoming correspondence and events under the company and contact
 * references, both before and after the user confirms. Then the contact's interests are removed,
 * and the contact last.
 */
#include "companies/contactrules.h"

namespace corvanelle {

namespace {

bool wasWrittenTo(const Project& project, const QString& company, const QString& contact)
{
    // The lookup narrows by company alone, so the contact is compared row by row, up to the first
    // match.
    return std::ranges::any_of(project.kalin().rows(KALIN2, company),
                               [&](const Row& document) { return document[kalin::NAMEREF] == contact; });
}

// Empty when nothing speaks against deleting the contact.
QString reasonToKeep(const Project& project, const QString& company, const QString& contact)
{
    if (wasWrittenTo(project, company, contact))
        return "Unable to delete, Correspondence Exists";
    if (project.kalrecd().find(KALREC1, company, contact))
        return "Unable to delete, Incoming Correspondence Exists";
    if (project.kaldeleg().find(KALDELE2, company, contact))
        return "Unable to delete, Contact is Linked to Event(s)";
    return {};
}

} // namespace

ContactProposal proposeContact(App& app, const Row& company)
{
    // With no contacts yet, all three parts come from the company. Otherwise a yes below fills the
    // details only, and a no leaves everything empty.
    if (app.project().kalcont().rows(KALCONT1, company[kalcomp::COMPREF]).empty())
        return {company[kalcomp::CONTACT], company, company[kalcomp::COMMENTS]};
    if (app.dialogs.ask("Do you want to copy the contacts' Company Address & Contact Details?", "Copy Details"))
        return {.details = company};
    return {};
}

Row addContact(Project& project, const QString& company, const QString& reference, Values details)
{
    details.emplace_back(kalcont::COMPREF, company);
    details.emplace_back(kalcont::NAMEREF, reference);
    // "AB" is refused while "ABC" exists, but "ABC" can be added beside "AB".
    return project.kalcont().appendUnlessFound(KALCONT1, {company, Leading{reference}}, details);
}

bool deleteContact(App& app, const Row& contact)
{
    Project& project = app.project();
    const QString company = contact[kalcont::COMPREF];
    const QString reference = contact[kalcont::NAMEREF];
    const auto refused = [&] {
        // A row that is no longer there gives no reason and so no warning; the test of the contact
        // after the question then ends the deletion quietly.
        const QString reason = contact ? reasonToKeep(project, company, reference) : QString();
        if (!reason.isEmpty())
            app.dialogs.warn(reason, "Problem");
        return !reason.isEmpty();
    };

    // Another workstation may write to the contact while the question stands.
    if (refused() || !app.dialogs.ask("Delete " + reference, "Are You Sure") || !contact || refused())
        return false;

    Table& interests = project.kalcinte();
    // The rows are gathered into a vector first, so that the loop does not walk a selection which
    // its own removals change.
    interests.locked([&] {
        for (const Row& interest : interests.rows(KALCINT1, company, reference).toVector())
            interests.remove(interest);
    });
    // Goes last, so a failure above leaves a contact with fewer interests, not interests without a
    // contact.
    project.kalcont().remove(contact);
    return true;
}

} // namespace corvanelle
