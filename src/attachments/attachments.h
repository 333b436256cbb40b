#pragma once

#include "attachments/pickedfile.h"
#include "library/app.h"
#include "library/document.h"

// The further files of a document. Each function goes by the document as it is stored at that moment, asks its own
// questions and reports its own failures.
namespace corvanelle {

// Told what is being done, for a form's message line.
using Progress = std::function<void(const QString& step)>;

// A file from the incoming folder is moved, any other is copied. Empty when nothing was filed.
Row addAttachment(App& app, const DocumentKey& document, const PickedFile& file, const Progress& progress);

// Opens the stored file, which is writable only for those who answer for the document.
void viewAttachment(App& app, const Row& attachment);

// Asks first, and offers to hand the file back to the incoming folder.
void deleteAttachment(App& app, const Row& attachment, const Progress& progress);

} // namespace corvanelle
