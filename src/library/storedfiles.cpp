/*
 * Works out a file's name from its row and looks for it in a folder, first by the exact name and
 * then through a listing. documentFile and attachmentFile pass the document's own folder to the
 * longer findFile, which falls back on the folder of earlierPlacement while the upgrade is
 * unfinished. FileCensus answers the same question for many documents from listings that it keeps.
 * mayBeOneFile compares two paths, so that a stored file is recognised through another root as
 * well.
 */
#include "library/storedfiles.h"

#include "library/documentlookups.h"
#include "library/safenames.h"
#include "platform/base/codepage.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QRegularExpression>

namespace corvanelle {
namespace {

bool isFileOf(const StoredName& name, const QString& fileName)
{
    // Without an extension the whole name must agree: taken as a beginning, "00000012" would also
    // fit "00000012.PDF". With one, the beginning is enough, so that "00000012.DOC" finds
    // "00000012.docx", but the stem must then agree too.
    if (name.extension.isEmpty())
        return fileName.compare(name.text(), Qt::CaseInsensitive) == 0;
    return fileName.startsWith(name.text(), Qt::CaseInsensitive) &&
           files::stemOf(fileName).compare(name.stem, Qt::CaseInsensitive) == 0;
}

} // namespace

QString StoredName::text() const
{
    return safeName(extension.isEmpty() ? stem : stem + '.' + extension);
}

StoredName documentName(const Row& document)
{
    return {document[kalin::DOCNO], codepage::capitals(document[kalin::ATTEXT].trimmed())};
}

StoredName attachmentName(const Row& attachment)
{
    return {attachmentStem(attachment[kalatt::DOCNO], attachment[kalatt::ATTNO]),
            codepage::capitals(attachment[kalatt::ATTEXT].trimmed())};
}

QString attachmentStem(const QString& docNo, const QString& attNo)
{
    return docNo + "(Att " + attNo + ')';
}

StoredFile findFile(const QString& folder, const StoredName& name)
{
    const QString exact = folder + name.text();
    // The exact name is tried first, which spares the listing in the usual case and lets it win
    // over a longer extension.
    if (files::isThere(exact))
        return {exact, true};
    for (const QString& candidate : files::list(folder, name.text() + '*')) {
        if (isFileOf(name, candidate))
            return {folder + candidate, true};
    }
    return {exact, false};
}

QStringList filesLike(const QString& folder, const StoredName& name)
{
    QStringList found;
    for (const QString& file : files::list(folder, name.text() + '*')) {
        if (file.compare(name.text(), Qt::CaseInsensitive) == 0)
            found += name.text();
        else if (isFileOf(name, file))
            found += file;
    }
    return found;
}

std::optional<Placement> earlierPlacement(const Document& document)
{
    if (document.direction != Direction::Incoming || document[kalrecd::DOCPUBLIC])
        return std::nullopt;
    Placement bySender = placementOf(document);
    // Only the owner differs from the present placement, so the rule may still give the same
    // folder for both.
    bySender.owner = document.contact();
    return bySender;
}

StoredFile findFile(const Project& project, const Document& document, const QString& folder, const StoredName& name)
{
    const StoredFile file = findFile(folder, name);
    if (file.exists || !project.isUpgradeUnfinished())
        return file;
    const std::optional<Placement> earlier = earlierPlacement(document);
    // The earlier place stands in for the document's own folder only. A caller that asks about
    // another one, as movesOfStrays does, gets the answer for that folder alone.
    if (!earlier || folder != getDocumentLocation(project, document))
        return file;
    const QString earlierFolder = getDocumentLocation(project, *earlier);
    // When both placements give one folder, it has just been searched, and the first answer
    // stands.
    const StoredFile left = earlierFolder == folder ? file : findFile(earlierFolder, name);
    return left.exists ? left : file;
}

StoredFile documentFile(const Project& project, const Document& document)
{
    return findFile(project, document, getDocumentLocation(project, document), documentName(document.row));
}

StoredFile attachmentFile(const Project& project, const Document& document, const Row& attachment)
{
    return findFile(project, document, getDocumentLocation(project, document), attachmentName(attachment));
}

bool attThere(const Project& project, const Row& attachment)
{
    const Document document = findDocument(project, documentOf(attachment));
    return document && attachmentFile(project, document, attachment).exists;
}

bool isStoredFile(const Project& project, const QString& path)
{
    // The stem alone tells which rows to look for: "00000012(Att 00000003)" gives document
    // 00000012 and attachment 00000003, and "00000012" leaves the second capture empty. Any other
    // stem is answered without a look at the database.
    static const QRegularExpression storedStem(R"(^(\d{8})(?:\(Att (\d{8})\))?$)",
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch stem = storedStem.match(files::stemOf(path));
    if (!stem.hasMatch())
        return false;
    const QString attNo = stem.captured(2);
    // The two registers number apart, so either may have a document of this number.
    for (const Direction direction : {Direction::Outgoing, Direction::Incoming}) {
        const Document document = findDocument(project, {direction, stem.captured(1)});
        if (!document || document.isCopy())
            continue;
        StoredFile file = documentFile(project, document);
        if (!attNo.isEmpty()) {
            const Row attachment = project.kalatt().find(KALATT1, document.key().marker(), document.number(), attNo);
            // An attachment without a row must not fall back on the document's file, which was
            // found just above.
            file = attachment ? attachmentFile(project, document, attachment) : StoredFile{};
        }
        // This compares the extension as well, so "00000012.TXT" is no stored file when the row's
        // file is "00000012.DOC".
        if (file.exists && mayBeOneFile(file.path, path))
            return true;
    }
    return false;
}

QString freeName(const QString& folder, const QString& name)
{
    QString candidate = name;
    // The number is put after the original stem each time: "A.DOC", "A(1).DOC", "A(2).DOC". A
    // folder of that name blocks it just as a file does. Nothing reserves the result, so another
    // user may take it before the caller does.
    for (int n = 1; files::exists(folder + candidate) || files::folderExists(folder + candidate); ++n)
        candidate = StoredName{files::stemOf(name) + QString("(%1)").arg(n), files::extensionOf(name)}.text();
    return candidate;
}

bool mayBeOneFile(const QString& first, const QString& second)
{
    if (files::nameOf(first).compare(files::nameOf(second), Qt::CaseInsensitive) != 0)
        return false;
    // Two mounts of one share have nothing in common but their content, so the only sure test is to add to it.
    const QString probe = stagingName();
    // Without a probe the answer is the cautious one: relocation then keeps the old name, which
    // might be the only file. The hold itself ends with this condition, so the probe is closed
    // again before it is looked for and erased.
    if (!files::hold(files::folderOf(second) + probe, files::Sharing::Shared))
        return true;
    const bool seen = files::exists(files::folderOf(first) + probe);
    files::erase(files::folderOf(second) + probe);
    return seen;
}

QString stagingName()
{
    return files::ownName("staging");
}

bool FileCensus::hasFile(const Document& document)
{
    const StoredName name = documentName(document.row);
    const auto isIn = [&](const QString& folder) {
        // Until a folder has been listed, a hit on the exact name answers without listing it; the
        // first miss fetches the listing. From then on the listing alone answers, so files that
        // come or go later in the run are not noticed.
        if (!listings_.contains(folder)) {
            if (files::isThere(folder + name.text()))
                return true;
            auto& listing = listings_[folder];
            for (const QString& file : files::list(folder))
                listing.insert(files::stemOf(file), file);
        }
        return std::ranges::any_of(listings_[folder].values(name.stem),
                                   [&](const QString& file) { return isFileOf(name, file); });
    };
    if (isIn(rule_.folderOf(document)))
        return true;
    const std::optional<Placement> earlier = project_.isUpgradeUnfinished() ? earlierPlacement(document) : std::nullopt;
    return earlier && isIn(rule_.folderOf(*earlier));
}

} // namespace corvanelle
