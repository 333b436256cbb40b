#pragma once

#include "library/app.h"

namespace corvanelle {

// Whether a file has this name, in which "*" and "?" match as usual. Folders and hidden files do not count.
bool myFile(const QString& name);

// Copies the file over any of that name, making the destination's folder first. True only when this copy is
// complete; after a failure an older file is still whole. Nothing is reported: that is for copyErr.
[[nodiscard]] bool copyFile(const QString& source, const QString& destination);

enum class Operation {
    Open,  // with the desktop's program for it
    Print, // on the selected printer
    Start, // as a program, which a stored document never is, whatever its extension
};

// Hands the file to the desktop, with `parameters` when it is started. False, after a box, when that failed.
bool browser(App& app, const QString& file, const QStringList& parameters = {}, Operation operation = Operation::Open);

// The same for a file that the caller has just seen or written, which is not looked for again.
bool browseFound(App& app, const QString& file, Operation operation = Operation::Open);

// Of C:\Projects\P1\ these are C:\Projects\P1\, C:\Projects\ and C:. Of a file, the first two are its folder.
QString myFullPath(const QString& name);
QString myPathAbove(const QString& path);
QString myVolName(const QString& path);

// "R" makes the file read-only, "r" and "N" (normal) make it writable; a capital wins, and "N" over all. The other
// attribute letters (A, H, S, I, T) are accepted, but the host's files have no such marks.
// False when there is no such file or it cannot be changed.
bool setFileAttr(const QString& file, const QString& letters);

// "R" when read-only, then "H" when hidden and "D" for a folder; "error" when there is no such entry.
QString getFileAttrib(const QString& file);

} // namespace corvanelle
