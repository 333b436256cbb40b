#pragma once

#include "platform/wordprocessor/letterlayout.h"

namespace corvanelle {

// The template of a document type that has none of its own. It shows every merge tag, for the user to arrange.
// Without a `logoFile` the heading shows the system's name.
LetterLayout defaultTemplate(const QString& typeDescription, const QString& logoFile);

} // namespace corvanelle
