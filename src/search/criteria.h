#pragma once

#include "library/app.h"
#include "library/document.h"

namespace corvanelle {

// What a document must meet. A criterion that is empty is not given.
struct Criteria {
    // Whole codes.
    QString company;
    QString contact;
    QString type;
    QString owner; // the originator of an outgoing document, the addressee of an incoming one
    QString category;

    // Both count, and a document without a date is always within them.
    QDate from;
    QDate to;

    // Contained, in any letter case.
    QString title;
    QString theirRef;
    QString comments;

    QStringList keywords; // each is one of the document's four

    // Leading parts.
    QString enqNo;
    QString jobNo;
};

// Each runs the criteria scan. A document that the user may not read is a hit like any other, except by a criterion
// on what privacy hides of it: its title, their reference, its keywords or its comments.
std::vector<Row> findDocuments(App& app, Direction direction, const Criteria& criteria);

// The outgoing documents whose file is not where the folder rule says. A copy record has none, and is never a hit.
std::vector<Row> findMissingDocuments(App& app, const Criteria& criteria);

// A typed document number as it is stored. Empty for one of zeros only.
QString typedDocumentNumber(const QString& typed);

} // namespace corvanelle
