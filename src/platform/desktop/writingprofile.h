#pragma once

#include <QString>

#include <optional>

namespace corvanelle {

// The word processor's profile for the documents that the user writes in, made ready for a start in `folder` (on
// the host). In it a document is saved in its own format without a question, and neither Save As nor Save Remote is
// offered, so that what the user writes ends in the very file that was opened; Save a Copy and Export still put
// copies elsewhere. The profile's other settings stay as the user left them.
//
// Returns the profile's address as the word processor takes it; none when the profile cannot be written.
std::optional<QString> prepareWritingProfile(const QString& folder);

} // namespace corvanelle
