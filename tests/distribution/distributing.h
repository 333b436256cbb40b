#pragma once

#include "distribution/recipients.h"
#include "library/documentlookups.h"
#include "support/office/office.h"

namespace corvanelle::test {

// Puts the user on the document's distribution for information, with `values` over that. The document need not exist.
inline void distribute(App& app, const DocumentKey& document, const QString& user, const Values& values = {})
{
    const Row row = Row().with({{kalis::DOCNO, document.number},
                                {kalis::COMPREF, document.marker()},
                                {kalis::NAMEREF, user},
                                {kalis::ISSUDATE, app.clock.today()},
                                {kalis::STD_COPY, true}});
    app.project().kalis().append(row, values);
}

// The stored rows of a document, each as its recipient and its marks: "ANN action read done".
inline QStringList recipientsOf(const Project& project, const Document& document)
{
    QStringList lines;
    for (const Row& row : distributionOf(project, document.key())) {
        lines << row[kalis::NAMEREF] + (row[kalis::STD_ACTN] ? " action" : "") + (row[kalis::STD_COPY] ? " info" : "") +
                     (row[kalis::READ_DOC].isValid() ? " read" : "") + (row[kalis::DEALTWITH] ? " done" : "");
    }
    return lines;
}

inline bool isReviewed(const Project& project, const Document& document)
{
    const Document stored = findDocument(project, document.key());
    return document.direction == Direction::Incoming ? stored[kalrecd::INCOMING] : stored[kalin::INCOMING];
}

} // namespace corvanelle::test
