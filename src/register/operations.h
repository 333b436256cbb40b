#pragma once

#include "library/app.h"
#include "library/document.h"

// What the buttons under a list of documents do, in the hub and in the result lists. Each operation goes by the
// document as it is stored at that moment, tests the user's right to it, asks its own questions and reports its own
// failures. For distribution see distribution/distributionforms.h.
namespace corvanelle {

// The result lists, the missing documents among them, keep to rules of their own in small things.
enum class Caller { Hub, ResultList };

// Whether to enable View and Attachments. In the hub, a recipient may read a private incoming document.
bool mayView(const App& app, const Document& document, Caller caller);

// Opens the stored file, of its parent for a copy record, and stamps the first reading of an incoming document.
// From the hub, the file is made read-only for a user without owner rights and writable for one with them.
void viewDocument(App& app, const DocumentKey& document, Caller caller);

void showDocumentAttachments(App& app, const DocumentKey& document, Caller caller);

// Returns the document as saved; false when nothing was.
Document editDocument(App& app, const DocumentKey& document, Caller caller);

// For superusers. The files go back to the incoming folder. True when the document is no longer in the register.
bool removeDocument(App& app, const DocumentKey& document, Caller caller);

// Records copies of a letter, or of its parent if it is a copy record.
void copyDocumentTo(App& app, const DocumentKey& document);

// The forms for a new document, with what follows them: options, attachments and distribution. The first two refuse a
// company with which correspondence has ceased, and composing such a contact too.
// Each returns the new document; false when none was made, or a letter could not be given its file.
Document composeLetter(App& app, const QString& company, const QString& contact);
Document introduceDocument(App& app, const QString& company, const QString& contact);
Document registerIncoming(App& app, const QString& company);

} // namespace corvanelle
