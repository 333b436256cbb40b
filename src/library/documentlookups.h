#pragma once

#include "library/document.h"

// What belongs to a document. Each takes the key as given: for a copy record, pass its originalKey().
namespace corvanelle {

// In the order of their recipients.
Rows distributionOf(const Project& project, const DocumentKey& document);

// The row that distributes the document to this user, or an empty one.
Row recipientRow(const Project& project, const DocumentKey& document, const QString& userCode);

// In the order of their numbers.
Rows attachmentsOf(const Project& project, const DocumentKey& document);
Rows copiesOf(const Project& project, const QString& outgoingNumber);

// Whether any recipient has made remarks.
bool isCommentByDocNo(const Project& project, const DocumentKey& document);

bool isAttByDocNo(const Project& project, const DocumentKey& document);

// Who has a letter: a line for its own recipient, then one for each copy record.
QString getCopiesTo(const Project& project, const QString& outgoingNumber);

template <typename Value>
Value getFieldByDocNo(const Project& project, const DocumentKey& document, const Field<Value>& field)
{
    return findDocument(project, document)[field];
}

} // namespace corvanelle
