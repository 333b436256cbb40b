#pragma once

#include <QDateTime>
#include <QStringList>

// Whole files and folders, by paths in the system's form. A function that answers true or false throws nothing.
// None of them erases, replaces or moves a file that is in use, or a folder with such a file in it.
// What they create is as open to the group as its parent folder is.
namespace corvanelle::files {

bool exists(const QString& file);

// The same, but a look that a share's server fails, or that cannot reach it, is an Error rather than a no: for the
// decisions that a wrong no would turn into a file parted from its row.
bool isThere(const QString& file);
bool folderExists(const QString& folder);

// Whether the entry only leads to a file or folder that lies elsewhere.
bool isLink(const QString& entry);

// Whether some workstation holds the file, or a word processor has it open.
bool isInUse(const QString& file);

enum class Entries { Files, Folders, All };

// The names in `folder` that match `pattern` ("*" and "?", any letter case), sorted. Hidden entries are left out.
// A folder of a share that its server fails to list, or that cannot be reached, is an Error; any other, no names.
QStringList list(const QString& folder, const QString& pattern = "*", Entries entries = Entries::Files);

// The paths, from `folder` on, of all that lies below it, hidden entries included. A folder's ends in a backslash.
// Links are not followed. Throws Error.
QStringList listTree(const QString& folder);

// Makes the folder and its parents. True when it is there afterwards.
bool makeFolder(const QString& folder);

// The same, for a folder that only this user may enter.
bool makePrivateFolder(const QString& folder);

enum class Existing { Keep, Replace };

// Copies to disk. The destination appears whole or not at all, and a file it replaces stays whole on failure.
// It keeps the time of the last change and whether it is executable, and is never read-only.
[[nodiscard]] bool copy(const QString& source, const QString& destination, Existing existing = Existing::Keep);

// The same, to a new name that only this process knows (see moveOwn), without a draft beside it: nobody looks at the
// name before the file is moved on, and a machine that dies meanwhile leaves it for nobody all the same. It is whole
// and on disk when this answers true; when it answers false what it had made is erased.
[[nodiscard]] bool copyOwn(const QString& source, const QString& destination);

// Gives the file a second name, never over another file: a hard link where that is possible, else a copy.
[[nodiscard]] bool place(const QString& source, const QString& destination);

// Renames a file or folder in one step. A file also moves to another file system.
[[nodiscard]] bool move(const QString& source, const QString& destination, Existing existing = Existing::Keep);

// The same, never over another file, for a file that only this process knows by
// its name: one that it made under a name of its own that nobody else can hold, have open in a word processor or give
// to another file. So none of that is asked of the server.
[[nodiscard]] bool moveOwn(const QString& source, const QString& destination);

// The same, to a name that the caller has just seen free in every letter case, where nobody else can give a file that
// name meanwhile: it is taken as it is written, and the folder is not listed again for another spelling of it.
[[nodiscard]] bool moveOwnToFreeName(const QString& source, const QString& destination);

// True when the file is gone afterwards. A read-only file is erased like any other.
bool erase(const QString& file);

// Erases the folder if it is empty.
bool eraseFolder(const QString& folder);

// Erases the folder with all that it holds. Links are not followed.
bool eraseTree(const QString& folder);

bool sameContent(const QString& first, const QString& second);

// Not valid when there is no such file.
QDateTime lastModified(const QString& file);
bool setLastModified(const QString& file, const QDateTime& time);

// Whether this user may add, replace and erase the files of the folder.
bool canChange(const QString& folder);

bool isReadOnly(const QString& file);
bool setReadOnly(const QString& file, bool readOnly);

bool isExecutable(const QString& file);
bool makeExecutable(const QString& file);

// Throws Error.
QByteArray read(const QString& file);

// Creates or replaces the file in one step, on disk. Throws Error.
void write(const QString& file, const QByteArray& content);

} // namespace corvanelle::files
