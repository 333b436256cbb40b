#pragma once

#include "library/app.h"
#include "library/document.h"

// The rows of KALIS, each of which distributes one document to one user. Every change goes straight to the stored
// table, and one to a row or document that has gone meanwhile is no error and writes nothing.
namespace corvanelle {

enum class Reason { Action, Info };

// Puts every user who has a distribution flag on a document that has no recipients, and leaves any other alone.
// An incoming document's addressee has reviewed it by doing so.
void makeDefaultDistribution(App& app, const Document& document);

// The same, after a question. True when the user said yes.
bool offerDefaultDistribution(App& app, const Document& document);

// Issued today. Returns the user's row, which stays as it is if there was one already; an empty one when the
// document has gone.
Row addRecipient(App& app, const DocumentKey& document, const QString& user, Reason reason);

void changeRecipient(Project& project, const DocumentKey& document, const QString& user, const Values& values);

// What ticking or unticking a reason changes: a row never has both, and may have neither.
Values reasonTicked(Reason reason, bool ticked);

// Call this when the document has opened. The first time, today goes into the logged-in user's own row.
// Returns that row, or an empty one when the user is no recipient.
Row stampFirstRead(App& app, const DocumentKey& document);

// Deletes the rows that say nothing: no reason, unread, not dealt with and without remarks.
void purgeEmptyRows(Project& project, const DocumentKey& document);

// Takes an incoming document off its addressee's list of those that await distribution. An outgoing document keeps
// the same mark, which nothing reads.
void markReviewed(Project& project, const DocumentKey& document);

void setNotes(Project& project, const DocumentKey& document, const QString& notes);

} // namespace corvanelle
