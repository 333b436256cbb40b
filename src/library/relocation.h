#pragma once

#include "library/storedfiles.h"

// The document store: moving files when their rows are to say another folder.
//
// Every file is first placed at its new name, then the rows are written, then the old names are removed. No file is
// ever replaced. A second copy that an interrupted move left behind is recognised by its content when it is repeated.
namespace corvanelle {

struct FileMove {
    QString from;
    QString to;

    bool operator==(const FileMove&) const = default;
};

// The moves that take a document's file and attachments from one folder to another. Missing files are left out, and
// a copy record has none. From the document's own folder they are looked for as findFile looks.
std::vector<FileMove> movesOf(const Project& project, const Document& document, const QString& fromFolder,
                              const QString& toFolder);

// The moves that take what lies at the document's earlierPlacement to the folder that the row gives now: none for any
// other document.
std::vector<FileMove> movesOfStrays(const Project& project, FolderRule& rule, const Document& document);

// For runs that have the database to themselves. Returns the move that could not be made; then nothing has moved
// and `writeRows` has not run. When `writeRows` throws, the files stay under both names.
[[nodiscard]] std::optional<FileMove> moveFiles(const std::vector<FileMove>& moves,
                                                const std::function<void()>& writeRows);

struct MoveResult {
    enum class Outcome { Saved, DocumentGone, FileMissing, Blocked };

    Outcome outcome;
    Document saved; // false unless it was
};

enum class MissingFile { Refuse, Accept };

// Saves changes to a stored document's row, and moves its file and attachments when they give it another folder.
// Safe beside other workstations. On failure nothing has moved and the row is as it was.
[[nodiscard]] MoveResult relocate(Project& project, const Document& document, const Values& changes,
                                  MissingFile missing = MissingFile::Refuse);

} // namespace corvanelle
