#pragma once

#include <QString>

// Inside the system a path is a text such as S:\Projects\P1\, and a folder's path ends in a backslash.
// Drive C: is the folder $CORVANELLE_HOME (by default ~/Corvanelle), Z: is the host's root, and any other letter is
// a link of that name in C:\Drives\.
namespace corvanelle::files {

// Where the path lies on the host. Each level that exists is matched without regard to letter case, the exact name
// first; the rest are kept as written. It has no trailing slash, and is empty unless the path names a drive that is
// there.
QString hostPath(const QString& path);

// A picked or typed path in the system's form, by its longest matching drive. One in that form already is kept.
QString systemPath(const QString& path);

// A hidden name that no other file has, nor will have: "." and the kind, "-" and 32 random hexadecimal digits. It is
// for a file of this process's own before it gets its real name, and so has only the spelling it is written in: a
// path that ends in one is never matched against the other names of its folder.
QString ownName(const QString& kind);
bool isOwnName(const QString& name);

// The file of the running program.
QString programFile();

// The path trimmed and ending in a backslash. An empty path stays empty.
QString asFolder(const QString& path);

// Of C:\In\Plan.v2.pdf these are C:\In\, Plan.v2.pdf, Plan.v2 and pdf.
QString folderOf(const QString& path);
QString nameOf(const QString& path);
QString stemOf(const QString& path);
QString extensionOf(const QString& path);

} // namespace corvanelle::files
