#pragma once

#include "library/folderrule.h"

// The document store, first of four: finding files. See also filing.h, relocation.h and viewing.h.
//
// A file keeps its whole extension, of which its row holds the first three letters. So a row's file is the one of
// exactly its name, or else the first whose extension begins with those letters.
namespace corvanelle {

// The name that a row gives its file.
struct StoredName {
    QString stem;
    QString extension;

    // Safe in a path, and without a dot when there is no extension.
    QString text() const;
};

// Of a row of KALIN or KALRECD, and of a row of KALATT.
StoredName documentName(const Row& document);
StoredName attachmentName(const Row& attachment);

QString attachmentStem(const QString& docNo, const QString& attNo);

struct StoredFile {
    QString path; // where it is, or where it was looked for
    bool exists = false;
};

// A share's failure to answer is an Error: it never makes a file missing.
StoredFile findFile(const QString& folder, const StoredName& name);

// The names of every file in the folder that findFile could take for this name's, in order, from one listing: where
// the name is mostly not there, and findFile would have to look twice. The name itself comes as it is written, in
// whatever letter case the file has it.
QStringList filesLike(const QString& folder, const StoredName& name);

// Earlier programs moved the files of a private or secure incoming document, when it was edited, to the folder that
// the rule gives with its sender contact (MADEBY) as the owner, rather than its addressee. The upgrade's closing work
// takes them to the document's own folder; until it is done, every reader looks there too. Nothing for any other
// document.
std::optional<Placement> earlierPlacement(const Document& document);

// The file of that name in the folder; and, when the folder is the document's own and the file is not there, where
// an earlier program may have left it while the upgrade's closing work is due. Where it was looked for first when it
// is in neither.
StoredFile findFile(const Project& project, const Document& document, const QString& folder, const StoredName& name);

// Pass the original, never a copy record. Both look as the findFile above does.
StoredFile documentFile(const Project& project, const Document& document);
StoredFile attachmentFile(const Project& project, const Document& document, const Row& attachment);

// Whether the file of a row of KALATT is there, by its document as stored now.
bool attThere(const Project& project, const Row& attachment);

// Whether the file is the document file or an attachment file of a row. It may be picked as a source, but must stay.
bool isStoredFile(const Project& project, const QString& path);

// The first name that no file in the folder has: the name itself, or one with "(1)", "(2)" and so on after its stem.
QString freeName(const QString& folder, const QString& name);

// Whether two paths may be one name of one file, as they are when two roots lead to the same folder.
bool mayBeOneFile(const QString& first, const QString& second);

// A hidden name that nobody else uses, for a file that is not yet anybody's.
QString stagingName();

// For a run over many documents: most cost one look at the disk, and no folder is listed twice.
class FileCensus {
public:
    explicit FileCensus(const Project& project) : project_(project), rule_(project) {}

    // Also where an earlier program may have left it, as findFile looks.
    bool hasFile(const Document& document);

private:
    const Project& project_;
    FolderRule rule_;
    QHash<QString, QMultiHash<QString, QString>> listings_; // by folder, its files by their stems
};

} // namespace corvanelle
