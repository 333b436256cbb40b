#pragma once

#include "library/app.h"
#include "library/storedfiles.h"

// The document store: how files come in, and how they are handed back.
//
// A file is placed before its row is written, and its old name is removed only after that. So wherever a
// workstation dies, every row has its file, and at worst a second copy remains.
namespace corvanelle {

// A file on its way into the store. A source to erase stays all the same when it is a row's file (isStoredFile).
struct Intake {
    enum class Source { Keep, Erase };

    QString file;
    Source afterwards = Source::Keep;
};

struct Filing {
    enum class Outcome {
        Filed,
        SourceStays, // filed, but the source could not be erased
        SourceMissing,
        CopyFailed,
        NoNumberLeft,
        DocumentGone,
    };

    Outcome outcome;
    QString file; // where it is, or was to go
    Row row;      // empty when nothing was filed
};

// The values of a new row, its number among them, or nothing when the numbers have run out. It is called under the
// table's lock, and the row is appended before that lock ends.
using DrawRow = std::function<std::optional<Values>()>;

// Copies the file in and appends its row, whose ATTEXT the store sets unless the values do. A left-over file that
// could be taken for the new row's is first renamed aside. An intake without a file makes the row alone.
[[nodiscard]] Filing fileDocument(Project& project, const Placement& placement, const Intake& intake,
                                  const DrawRow& draw);

// The same for an attachment, in the folder that the document has at that moment. The store draws its number.
[[nodiscard]] Filing fileAttachment(Project& project, const DocumentKey& document, const Intake& intake,
                                    const Values& values);

// Shows the box for a filing that went wrong in whole or in part.
void report(App& app, const Filing& filing, const Intake& intake);

struct HandBack {
    enum class Outcome { Moved, CopyFailed, EraseFailed };

    Outcome outcome;
    QString from;
    QString to;
};

// Moves stored files out into `folder`, each writable and under the first free name, and has their rows removed
// under the lock of the document's table. The rows go even when a file has to stay. One result a file, in order.
// `removeRows` answers false when another workstation was quicker, or has changed what the caller listed; then what
// was copied out is taken back, and there are no results.
[[nodiscard]] std::vector<HandBack> handBack(Project& project, Direction direction, const QStringList& stored,
                                             const QString& folder, const std::function<bool()>& removeRows);

// Shows the box for a file that had to stay.
void report(App& app, const HandBack& handBack);

} // namespace corvanelle
