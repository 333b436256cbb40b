/*
 * Pairs rows with named functions that work out, row by row, the values a report layout needs
 * beyond the columns. The contact and label lists reach the company through the COMPREF of each
 * row, looked up in the project while the function runs. For labels, makeLabelTable is called
 * first, and the rows of its table then go to labelList.
 */
#include "companies/contactlists.h"

#include "library/lookups.h"
#include "library/texts.h"

namespace corvanelle {

namespace {

// Of a company or a contact.
QString ceasedMark(const Row& row)
{
    return row[kalcomp::FLAG] ? "(Correspondence ceased)" : "";
}

QString headingOf(const QString& reference, const Row& company)
{
    // Trimming drops the space that an empty mark leaves behind: name N and reference R give "N
    // [R]".
    return (company[kalcomp::NAME] + " [" + reference + "] " + ceasedMark(company)).trimmed();
}

QString addressLineOf(const Row& company)
{
    QStringList parts;
    for (const QString& line : company[kalcomp::ADDRESS].split('\n')) {
        const QString part = line.trimmed();
        // The join puts the commas in, so a line's own closing comma goes, and blank lines drop
        // out: "a,\n\nb" becomes "a, b".
        if (!part.isEmpty())
            parts.append(part.endsWith(',') ? part.chopped(1) : part);
    }
    return parts.join(", ");
}

QString nameOf(const Row& contact)
{
    return fullName(contact);
}

} // namespace

ReportContent companyList(const Rows& companies)
{
    return {.rows = companies.toVector(), .values = {{"ceased", ceasedMark}}};
}

ReportContent contactList(const Project& project, const Rows& contacts, const Row& selectedCompany)
{
    // Holds the project by reference, and so do the functions below that copy this one: the
    // project must outlive the returned content.
    const auto companyOf = [&project](const Row& contact) { return findCompany(project, contact[kalcont::COMPREF]); };
    const QString selected = selectedCompany ? headingOf(selectedCompany[kalcomp::COMPREF], selectedCompany) : "";
    return {
        .rows = contacts.toVector(),
        .values = {{"name", nameOf},
                   {"ceased", ceasedMark},
                   {"companyHeading", [=](const Row& row) { return headingOf(row[kalcont::COMPREF], companyOf(row)); }},
                   {"companyAddress", [=](const Row& row) { return addressLineOf(companyOf(row)); }}},
        .texts = {{"selectedCompany", selected}}};
}

ReportContent labelList(const Project& project, const Rows& labels)
{
    const auto company = [&project](const Row& label) { return getCompName(project, label[kalcont::COMPREF]); };
    return {.rows = labels.toVector(), .values = {{"name", nameOf}, {"company", company}}};
}

Table makeLabelTable(const Project& project, const QString& tempDir, const Row& contact,
                     const std::vector<bool>& wanted)
{
    Table labels = project.kalcont().copyStructure(tempDir + "TMPLBL.DBF", Access::Scratch);
    // Blank rows keep the later labels in their places: {false, true} gives a blank row and then
    // the contact.
    for (const bool isWanted : wanted)
        labels.append(isWanted ? contact : Row(), {});
    return labels;
}

} // namespace corvanelle
