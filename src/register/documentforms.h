#pragma once

#include "register/details.h"

// The register's forms. They test no rights: operations.h is the way in.
namespace corvanelle {

// Each returns the new document; false when there is none to follow up, as for a letter that has no file.
Document showCompose(App& app, const QString& company, const QString& contact);
Document showIntroduce(App& app, const QString& company, const QString& contact);
Document showRegister(App& app, const QString& company);

struct DocumentOptions {
    bool distribute = false;
    bool addAttachments = false;
};

DocumentOptions showDocOptions(App& app, DocumentOptions proposed);

// Returns the document as saved; false when nothing was.
Document showEditDetails(App& app, const Document& stored, Purpose purpose);

// `from` is the letter or one of its copy records, whose recipient is offered first.
void showCopyTo(App& app, const Document& from);

} // namespace corvanelle
