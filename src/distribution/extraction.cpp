/*
 * Scans the distribution rows of one direction, keeps those that meet a selection and turns them
 * into the content of a report. extractDistribution tests the row and then its document, and sorts
 * what is left; distributionReport takes that vector and attaches functions that compute the
 * printed values. Both steps find the document through the marker and number in the row, so a
 * document is looked up again for a value rather than carried along with its row.
 */
#include "distribution/extraction.h"

#include "library/lookups.h"
#include "library/privacy.h"

namespace corvanelle {
namespace {

constexpr int rowsBetweenReports = 2000;

Document documentOf(const Project& project, const Row& distribution)
{
    return findDocument(project, {directionOfMarker(distribution[kalis::COMPREF]), distribution[kalis::DOCNO]});
}

// forAction picks which flag is tested: true asks for STD_ACTN and false for STD_COPY, so a row
// with neither flag fails both ways.
bool matches(const DistributionSelection& selection, const Row& row)
{
    return betweenDates(row[kalis::ISSUDATE], selection.issuedFrom, selection.issuedTo) &&
           (!selection.read || *selection.read == row[kalis::READ_DOC].isValid()) &&
           (!selection.forAction || row[*selection.forAction ? kalis::STD_ACTN : kalis::STD_COPY]) &&
           (!selection.dealtWith || *selection.dealtWith == row[kalis::DEALTWITH]);
}

bool matches(const DistributionSelection& selection, const Document& document)
{
    return document &&
           (selection.company.isEmpty() || selection.company == document.of(kalin::COMPREF, kalrecd::COMPREF)) &&
           (selection.contact.isEmpty() || selection.contact == document.contact());
}

// Direction and recipient narrow the index range; the other conditions are tested row by row.
Rows rowsToScan(const Project& project, const DistributionSelection& selection)
{
    const QString& marker = traitsOf(selection.direction).marker;
    return selection.recipient.isEmpty() ? project.kalis().rows(KALIS2, marker)
                                         : project.kalis().rows(KALIS2, marker, selection.recipient);
}

// With recipient AB and read set to false the text is "Distributed to AB;  Unread Only".
QString inWords(const DistributionSelection& selection, DateFormat format)
{
    QStringList terms;
    const auto name = [&](const QString& caption, const QString& value) {
        if (!value.isEmpty())
            terms << caption + ' ' + value;
    };
    const auto choose = [&](std::optional<bool> wanted, const QString& yes, const QString& no) {
        if (wanted)
            terms << (*wanted ? yes : no);
    };
    name("Distributed to", selection.recipient);
    name("Company", selection.company);
    name("Contact", selection.contact);
    name("Issued from", dateText(selection.issuedFrom, format));
    name("Issued up to", dateText(selection.issuedTo, format));
    choose(selection.read, "Read Only", "Unread Only");
    choose(selection.forAction, "Action Only", "Info Only");
    choose(selection.dealtWith, "Dealt With Only", "Not Dealt With Only");
    return terms.isEmpty() ? "All recipients and documents" : terms.join(";  ");
}

// Action is tested first and so wins over Info.
QString reasonOf(const Row& row)
{
    if (row[kalis::STD_ACTN])
        return "Action";
    return row[kalis::STD_COPY] ? "Info" : "";
}

} // namespace

std::optional<std::vector<Row>> extractDistribution(const Project& project, const DistributionSelection& selection,
                                                    const std::function<bool(std::size_t)>& goOn)
{
    std::vector<Row> kept;
    int scanned = 0;
    for (const Row& row : rowsToScan(project, selection)) {
        // Scanned rows are counted, not kept ones, so the caller can also stop a run that finds
        // nothing. goOn is asked at rows 2000, 4000 and so on, and a scan of 1999 rows never asks.
        if (++scanned % rowsBetweenReports == 0 && !goOn(kept.size()))
            return std::nullopt;
        // The row is tested first, so the document is looked up only for rows that passed.
        if (matches(selection, row) && matches(selection, documentOf(project, row)))
            kept.push_back(row);
    }
    // Rows alike in recipient and date stay in the order of the scan.
    std::ranges::stable_sort(
        kept, {}, [](const Row& row) { return std::pair(row.bytes(kalis::NAMEREF), row.bytes(kalis::ISSUDATE)); });
    return kept;
}

ReportContent distributionReport(const App& app, const DistributionSelection& selection, std::vector<Row> rows)
{
    const Project& project = app.project();
    const DateFormat format = project.settings.dateFormat;
    ReportContent content{.rows = std::move(rows), .texts = {{"selection", inWords(selection, format)}}};

    // The stored functions refer to the project, and two of them to the app, so both must outlive
    // the returned content.
    const auto ofDocument = [&](const QString& name, auto value) {
        content.values[name] = [&project, value](const Row& row) { return value(documentOf(project, row)); };
    };
    ofDocument("date", [format](const Document& document) { return dateText(document.date(), format); });
    ofDocument("owner", [](const Document& document) { return document.owner(); });
    ofDocument("company", [&project](const Document& document) {
        return getCompName(project, document.of(kalin::COMPREF, kalrecd::COMPREF));
    });
    ofDocument("contact", [&project](const Document& document) {
        return getContFullName(project, document.of(kalin::COMPREF, kalrecd::COMPREF), document.contact());
    });
    ofDocument("title", [&app](const Document& document) {
        return mayRead(app, document) ? document.of(kalin::DOCTITLE, kalrecd::DOCTITLE) : privateTitle;
    });

    content.values["recipient"] = [&project](const Row& row) { return getUserFullName(project, row[kalis::NAMEREF]); };
    content.values["reason"] = reasonOf;
    // Blank remarks are returned before the document is looked up.
    content.values["remarks"] = [&app](const Row& row) {
        const QString remarks = row[kalis::COMMENTS];
        return remarks.isEmpty() || mayRead(app, documentOf(app.project(), row)) ? remarks : QString();
    };
    return content;
}

} // namespace corvanelle
