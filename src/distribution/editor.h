#pragma once

#include "library/app.h"
#include "library/document.h"

// The forms that show the recipients of one stored document. Each change is written at once.
namespace corvanelle {

// INCOMINGDIST or DOCUMENTDIST, for those who are responsible for the document. Leaving it purges the empty rows.
void showEditor(App& app, const Document& document);

// DISTRIBUTION, in which a recipient changes his own row and can add others.
void showRecipientsView(App& app, const Document& document);

} // namespace corvanelle
