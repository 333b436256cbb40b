/*
 * Joins a document's folder from three parts: a branch, the category's level and the company's
 * level. The branch costs the most, as it takes a root from the settings, the user or the linked
 * register and then searches the disk for year and job folders. FolderRule keeps every part it has
 * worked out, so a folder renamed or a row changed later goes unnoticed by the same object. The
 * free functions build a new rule for each call and so look again.
 */
#include "library/folderrule.h"

#include "library/lookups.h"
#include "library/parameters.h"
#include "library/safenames.h"
#include "library/texts.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

// Where a register of the old edition's time kept the root of its enquiry folders.
constexpr auto oldEnquiryRoot = memoField("COMMENTS");

QString defaultRoot(const Project& project)
{
    return project.dataLocation() + "Attachments\\";
}

QString codeLevel(const QString& code)
{
    return safeName(dosFile(padded(code, kalin::COMPREF.width))) + '\\';
}

// The first folder whose path is `start`, a blank and anything. Empty when there is none.
QString firstFolderLike(const QString& start)
{
    const QString parent = files::folderOf(start);
    const QStringList names = files::list(parent, files::nameOf(start) + " *", files::Entries::Folders);
    return names.isEmpty() ? QString() : parent + names.first() + '\\';
}

// With a date in 2021 this looks for a folder such as "2021 YEAR JOBS". An invalid date, or no
// such folder, leaves the path as it was, so year folders take part only where they already exist.
QString withYearFolder(const QString& folder, QDate date)
{
    const QString found = date.isValid() ? firstFolderLike(folder + date.toString("yyyy") + " YEAR") : QString();
    return found.isEmpty() ? folder : found;
}

// People rename job folders, so one that merely starts with the number will do.
QString withWorkFolder(const QString& folder, const QString& number, const QString& label)
{
    // The full name wins if it is on disk. Otherwise number "1234" also accepts "1234 Smith" but
    // not "12345 Smith", since a blank must follow the number; chopping the last character lets
    // the search go on within the same name. With no match the full name is the answer, though it
    // does not exist yet.
    QString composed = folder + safeLevels(number + label);
    const QString numberLevels = safeLevels(number);
    if (numberLevels.isEmpty() || files::folderExists(composed))
        return composed;
    const QString renamed = firstFolderLike(folder + numberLevels.chopped(1));
    return renamed.isEmpty() ? composed : renamed;
}

} // namespace

struct FolderRule::Work {
    QString number; // as it starts its folder's name
    QString label;
    QString root;
    QDate date; // gives the year folder
};

Placement placementOf(const Document& document)
{
    return {.direction = document.direction,
            .owner = document.owner(),
            .isPublic = document[kalin::DOCPUBLIC],
            .secure = document[kalin::DOCHIDDEN],
            .category = document[kalin::CATEGORY],
            .jobNo = document[kalin::JOBNO],
            .enqNo = document[kalin::ENQNO],
            .compRef = document[kalin::COMPREF]};
}

QString getDocumentLocation(const Project& project, const Placement& placement)
{
    return FolderRule(project).folderOf(placement);
}

QString getDocumentLocation(const Project& project, const Document& document)
{
    return FolderRule(project).folderOf(document);
}

QString oldGetDocumentLocation(const Project& project, const Placement& placement)
{
    return FolderRule(project, FolderRule::Edition::Old).folderOf(placement);
}

QString documentRoot(const Project& project)
{
    const QString root = getCommentByRef(project, parameter::documentRoot).trimmed();
    return root.isEmpty() ? defaultRoot(project) : root;
}

// The description wins over the code. An empty name is returned before safeName sees it, so
// callers can rely on empty meaning no name.
QString categoryFolderName(const QString& code, const QString& description)
{
    const QString name = description.trimmed().isEmpty() ? code.trimmed() : description.trimmed();
    return name.isEmpty() ? name : safeName(winFile(name));
}

// The old edition skips the document root setting. `linked_` is initialised from `register_`,
// which therefore has to stay declared before it.
FolderRule::FolderRule(const Project& project, Edition edition)
    : project_(project), edition_(edition), register_(project), linked_(register_.hasParameters())
{
    if (edition == Edition::Current)
        documentRoot_ = getCommentByRef(project, parameter::documentRoot).trimmed();
    if (documentRoot_.isEmpty())
        documentRoot_ = linked_ ? register_.folder() : defaultRoot(project);
}

// Replaces a level already remembered. The key is the code exactly as given, so it must match the
// placement's category, blanks included.
void FolderRule::supposeCategory(const QString& code, const QString& description)
{
    categoryLevels_[code] = safeLevels(categoryFolderName(code, description));
}

QString FolderRule::folderOf(const Placement& placement)
{
    return branchOf(placement) + categoryLevel(placement.category) + companyLevel(placement.compRef);
}

const QString& FolderRule::branchOf(const Placement& placement)
{
    // The owner is left out of the key for public documents, whose branch does not depend on it,
    // so all owners share one entry.
    const BranchKey key{placement.direction, placement.isPublic,
                        placement.secure,    placement.isPublic ? QString() : placement.owner,
                        placement.jobNo,     placement.enqNo};
    auto known = branches_.find(key);
    if (known == branches_.end())
        known = branches_.emplace(key, makeBranch(placement)).first;
    return known->second;
}

QString FolderRule::makeBranch(const Placement& placement) const
{
    Work work = workOf(placement);
    QString root;
    if (placement.isPublic) {
        // A public document goes under its work's own root when the register names one, else under
        // the common root. A private one tries the chosen root first.
        root = work.root.isEmpty() ? documentRoot_ : work.root;
    } else if (root = chosenPrivateRoot(placement); root.isEmpty()) {
        root = commonPrivateRoot(placement, work);
    } else {
        work.date = {}; // a root that somebody chose has no year folders
    }

    const QString folder = withYearFolder(root + traitsOf(placement.direction).subFolder, work.date);
    return withWorkFolder(folder, work.number, work.label);
}

// A job number takes precedence over an enquiry number, and enquiry 77 becomes "E77". Without
// either, the result is empty and adds no folder. Without a linked register only the number is
// known.
FolderRule::Work FolderRule::workOf(const Placement& placement) const
{
    const bool isJob = !placement.jobNo.trimmed().isEmpty();
    if (!isJob && placement.enqNo.trimmed().isEmpty())
        return {};
    Work work{.number = isJob ? placement.jobNo.trimmed() : "E" + placement.enqNo.trimmed()};
    if (!linked_)
        return work;

    const bool current = edition_ == Edition::Current;
    const Row row = isJob ? register_.find(LinkedRegister::List::Jobs, placement.jobNo)
                          : register_.find(LinkedRegister::List::Enquiries, placement.enqNo);
    work.root = register_.roots()[isJob ? kalpm::NOTES : current ? kalpm::COMMENT : oldEnquiryRoot].trimmed();

    // An empty field still leaves its blank: client "Hill", no description and location "Leeds"
    // give " Hill  Leeds" for a job. These names are matched against folders on disk, so changing
    // the spacing would miss existing ones.
    work.label = ' ' + row[kaljobs::CLIENT].trimmed();
    if (isJob && current)
        work.label += ' ' + row[kaljobs::DESCRIP].trimmed();
    work.label = withoutTrailingBlanks(work.label + ' ' + row[kaljobs::LOCATION].trimmed());

    // The old edition leaves the date invalid, which turns the year folder off. A job without a
    // valid start date falls back on its entry date.
    if (current)
        work.date = isJob && row[kaljobs::STARTDATE].isValid() ? row[kaljobs::STARTDATE] : row[kaljobs::ENTRYDATE];
    return work;
}

// Empty means that nobody chose a root. Secure documents look only at their own setting, never at
// the owner's path.
QString FolderRule::chosenPrivateRoot(const Placement& placement) const
{
    if (placement.secure)
        return getNotesByRef(project_, parameter::secureRoot).trimmed();
    const QString own = findUser(project_, placement.owner)[kalusr::PRIVPATH].trimmed();
    return own.isEmpty() ? getCommentByRef(project_, parameter::privateRoot).trimmed() : own;
}

QString FolderRule::commonPrivateRoot(const Placement& placement, const Work& work) const
{
    QString base = documentRoot_;
    // With a linked register the document root is not used here: the base is the work's root, with
    // its year folder if there is one, else the register's folder.
    if (linked_)
        base = work.root.isEmpty() ? register_.folder() : withYearFolder(work.root, work.date);
    return base + (placement.secure ? "Secure\\" : "Users\\") + codeLevel(placement.owner);
}

const QString& FolderRule::categoryLevel(const QString& code)
{
    // Tests for the key and not for an empty level, because a category may have no name.
    if (!categoryLevels_.contains(code))
        supposeCategory(code, project_.kalcat().find(KALCAT, code)[kalcat::DESCRIP]);
    return categoryLevels_[code];
}

const QString& FolderRule::companyLevel(const QString& compRef)
{
    QString& level = companyLevels_[compRef];
    // An empty string can mark a new entry here, since codeLevel ends in a backslash and so is
    // never empty.
    if (level.isEmpty())
        level = codeLevel(compRef);
    return level;
}

} // namespace corvanelle
