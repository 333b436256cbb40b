#pragma once

#include "library/app.h"

namespace corvanelle {

// The sibling document-control program that a project's settings name.
struct DocumentControl {
    QString folder;
    QString name; // of the program, of its window and of its database container
    QString dataFolder;
};

// Nothing when no folder is set, or none of the known programs lies in it.
std::optional<DocumentControl> findDocumentControl(const Project& project);

// Brings its window to the front, or else starts it on its database.
void showDocumentControl(App& app, const DocumentControl& program);

} // namespace corvanelle
