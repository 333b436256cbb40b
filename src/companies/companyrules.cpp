/*
 * Adds, deletes and finds companies, by reference through KALCOMP1 and by name through KALCOMP2. A
 * search matches the start of the key. The attachments folder is made only once the row is in, so
 * a refused company leaves no folder behind.
 */
#include "companies/companyrules.h"

#include "library/safenames.h"
#include "library/texts.h"
#include "platform/files/files.h"

namespace corvanelle {

namespace {

// The index tells capitals from small letters, so each spelling is followed for as long as some name has it.
Row findSpelling(const Table& companies, const QString& spelt, QStringView rest)
{
    // Asks for a name that begins with what is spelt so far. A miss ends this branch, since no
    // longer spelling can match either; with nothing left to spell, the hit is the answer.
    Row first = companies.find(KALCOMP2, Leading{spelt});
    if (!first || rest.isEmpty())
        return first;

    const QChar capital = rest.front().toUpper();
    const QChar small = rest.front().toLower();
    // The capital is tried first, then the small letter: "ab" goes through AB, Ab, aB and ab, but
    // drops both of the first two at once if no name begins with A. A digit or blank is the same
    // in both cases and is tried once.
    Row found = findSpelling(companies, spelt + capital, rest.sliced(1));
    return found || small == capital ? found : findSpelling(companies, spelt + small, rest.sliced(1));
}

} // namespace

Row addCompany(Project& project, const QString& reference, Values details)
{
    details.emplace_back(kalcomp::COMPREF, reference);
    Row company = project.kalcomp().appendUnlessFound(KALCOMP1, {Leading{reference}}, details);
    if (company)
        files::makeFolder(project.dataLocation() + "Attachments\\" + safeName(dosFile(reference)) + "\\");
    return company;
}

// The conditions run from left to right and the first refusal ends them: contacts, the user's
// answer, a row that exists, contacts again. Only after all four is the row removed.
bool deleteCompany(App& app, const Row& company)
{
    Project& project = app.project();
    const QString shown = padded(company, kalcomp::COMPREF);
    const auto refusedForContacts = [&] {
        const bool hasContacts = !project.kalcont().rows(KALCONT1, company[kalcomp::COMPREF]).empty();
        if (hasContacts)
            app.dialogs.warn("Unable to Delete " + shown + " contacts exist.", "Are You Sure");
        return hasContacts;
    };

    // Another workstation may add a contact while the question stands.
    if (refusedForContacts() || !app.dialogs.ask("Delete " + shown, "Are You Sure") || !company || refusedForContacts())
        return false;
    project.kalcomp().remove(company);
    return true;
}

Row findCompanyByCode(const Project& project, const QString& start)
{
    // Blanks at the end are dropped, or a padded reference would have to match them too.
    return project.kalcomp().find(KALCOMP1, Leading{withoutTrailingBlanks(start)});
}

Row findCompanyByName(const Project& project, const QString& start)
{
    // Starts with nothing spelt and the whole text still to go.
    return findSpelling(project.kalcomp(), {}, withoutTrailingBlanks(start));
}

} // namespace corvanelle
