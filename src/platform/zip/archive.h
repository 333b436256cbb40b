#pragma once

#include <QStringList>

// Standard zip archives. Paths are in the system's form, and every failure is an Error.
namespace corvanelle::zip {

// Packs all that the folder holds, but for the archive itself, following links. The archive appears whole or not at
// all, and one that it replaces stays whole on failure.
void pack(const QString& folder, const QString& archive);

// Unpacks the archive over what the folder holds, and returns when it is on disk. Nothing is written when any entry
// is a link or would lie outside the folder.
void unpack(const QString& archive, const QString& folder);

// Reads every entry against its checksum, refuses those that unpack would, and returns their names.
QStringList readBack(const QString& archive);

} // namespace corvanelle::zip
