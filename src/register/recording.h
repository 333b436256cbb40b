#pragma once

#include "attachments/pickedfile.h"
#include "library/letters.h"
#include "register/details.h"

#include <memory>

// New rows of the register, each under the next number. Every function reports its own failures.
namespace corvanelle {

struct Letter {
    Document document;                         // false when the numbers have run out
    QString file;                              // empty when it could not be made; the document is recorded all the same
    std::shared_ptr<const TemplateCopy> model; // what the file was filed from, while there is a file
};

// Records an outgoing letter and files a copy of its type's template, which is made first when it is missing.
// The tags are not filled yet: that is for mergeLetter.
Letter recordLetter(App& app, const Details& details);

// Records a document of either direction and moves the picked file into the store. False when nothing was recorded.
Document recordFile(App& app, const Details& details, const PickedFile& file);

// Records today that a letter was copied to a further recipient. False when nothing was recorded.
Document recordCopy(App& app, const QString& parentNumber, const QString& company, const QString& contact);

} // namespace corvanelle
