#include "reference/categoryrename.h"

#include "library/fileutils.h"
#include "library/relocation.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QMap>
#include <QSet>

namespace corvanelle {
namespace {

constexpr int rowsPerBreath = 500;

// Names match in any letter case.
QString keyOf(const QString& path)
{
    return path.toUpper();
}

// A folder is never renamed in one step: a workstation that died between that and the row's write would leave the
// documents where the rule does not look. The files go through the document store one by one instead.
class Rename {
public:
    Rename(Project& project, const Row& category, const QString& description, const std::function<void()>& breathe)
        : project_(project),
          category_(category),
          description_(description),
          breathe_(breathe),
          before_(project),
          after_(project)
    {
        after_.supposeCategory(category[kalcat::CATCODE], description);
    }

    std::optional<FolderMove> run()
    {
        for (const Direction direction : {Direction::Outgoing, Direction::Incoming})
            survey(direction);
        for (const FolderMove& folder : std::as_const(folders_))
            takeRestOf(folder);

        std::optional<FolderMove> blocked = makeNewFolders();
        if (!blocked)
            blocked = findCapturedJob();
        if (!blocked)
            blocked = moveAndWrite();
        eraseEmptyFolders(blocked ? made_ : emptied_);
        return blocked;
    }

private:
    // Where documents of a job or enquiry lie, and where they are to be found afterwards.
    struct JobFolder {
        Placement placement;
        FolderMove planned;
    };

    void survey(Direction direction)
    {
        const QString code = category_[kalcat::CATCODE];
        const Placement withoutJob{.direction = direction, .category = code};
        noteCategoryLevel({before_.folderOf(withoutJob), after_.folderOf(withoutJob)});
        for (const Row& row : documentTable(project_, direction).rows()) {
            const Document document{direction, row};
            if (row.number() % rowsPerBreath == 0)
                breathe_();
            if (document.isCopy())
                continue;
            const Placement placement = placementOf(document);
            const FolderMove folder{before_.folderOf(placement), after_.folderOf(placement)};
            if (placement.category == code)
                takeFilesOf(document, folder);
            else
                otherFolders_ << keyOf(folder.from);
            if (!placement.jobNo.isEmpty() || !placement.enqNo.isEmpty())
                jobFolders_.insert(folder.from, {placement, folder});
        }
    }

    void takeFilesOf(const Document& document, const FolderMove& folder)
    {
        breathe_();
        if (keyOf(folder.from) == keyOf(folder.to))
            return;
        noteCategoryLevel(folder);
        for (const FileMove& move : movesOf(project_, document, folder.from, folder.to))
            take(move);
    }

    // It is the level above the company's. A category without a code and a description has none.
    void noteCategoryLevel(const FolderMove& companyLevel)
    {
        const FolderMove folder{myPathAbove(companyLevel.from), myPathAbove(companyLevel.to)};
        const bool sameParent = keyOf(myPathAbove(folder.from)) == keyOf(myPathAbove(folder.to));
        if (sameParent && keyOf(folder.from) != keyOf(folder.to))
            folders_.insert(keyOf(folder.from), folder);
    }

    // What users have put beside the documents goes with them.
    void takeRestOf(const FolderMove& folder)
    {
        if (!files::folderExists(folder.from) || otherFolders_.contains(keyOf(folder.from)))
            return;
        const QStringList subFolders = files::list(folder.from, "*", files::Entries::Folders);
        emptied_ << folder.from;
        if (subFolders.isEmpty())
            needed_.insert(folder.to, folder);
        for (const QString& name : files::list(folder.from))
            take({folder.from + name, folder.to + name});
        for (const QString& name : subFolders) {
            if (!files::isLink(folder.from + name))
                takeRestOf({folder.from + name + '\\', folder.to + name + '\\'});
        }
    }

    void take(const FileMove& move)
    {
        if (taken_.contains(keyOf(move.from)))
            return;
        taken_ << keyOf(move.from);
        moves_.push_back(move);
        needed_.insert(files::folderOf(move.to), {files::folderOf(move.from), files::folderOf(move.to)});
    }

    std::optional<FolderMove> makeNewFolders()
    {
        for (const FolderMove& folder : std::as_const(needed_)) {
            for (QString level = folder.to; level.endsWith('\\') && !files::folderExists(level);
                 level = myPathAbove(level))
                made_ << level;
            if (!files::makeFolder(folder.to))
                return categoryFolderOf(folder);
        }
        return std::nullopt;
    }

    // The rule takes any folder named "1234 ..." for that of job 1234, and so it might one of the new name.
    std::optional<FolderMove> findCapturedJob() const
    {
        FolderRule withNewFolders(project_);
        withNewFolders.supposeCategory(category_[kalcat::CATCODE], description_);
        for (const JobFolder& job : jobFolders_) {
            const QString folder = withNewFolders.folderOf(job.placement);
            if (keyOf(folder) != keyOf(job.planned.to) && files::folderExists(job.planned.from))
                return FolderMove{job.planned.from, folder};
        }
        return std::nullopt;
    }

    std::optional<FolderMove> moveAndWrite()
    {
        const std::optional<FileMove> blocked = moveFiles(moves_, [this] {
            project_.kalcat().update(category_, {{kalcat::DESCRIP, description_}});
        });
        if (!blocked)
            return std::nullopt;
        return categoryFolderOf({files::folderOf(blocked->from), files::folderOf(blocked->to)});
    }

    FolderMove categoryFolderOf(const FolderMove& inner) const
    {
        const auto outer = std::ranges::find_if(
            folders_, [&](const FolderMove& folder) { return keyOf(inner.from).startsWith(keyOf(folder.from)); });
        return outer == folders_.end() ? inner : *outer;
    }

    static void eraseEmptyFolders(QStringList folders)
    {
        std::ranges::sort(folders, std::greater(), &QString::size);
        for (const QString& folder : std::as_const(folders))
            files::eraseFolder(folder);
    }

    Project& project_;
    Row category_;
    QString description_;
    const std::function<void()>& breathe_;
    FolderRule before_;
    FolderRule after_;

    QMap<QString, FolderMove> folders_; // the category's own level, wherever it occurs
    QSet<QString> otherFolders_;        // where the documents of other categories lie
    QHash<QString, JobFolder> jobFolders_;
    std::vector<FileMove> moves_;
    QSet<QString> taken_;
    QMap<QString, FolderMove> needed_; // by the folder that is to be made
    QStringList made_;                 // to be taken away after a failure
    QStringList emptied_;              // and after success
};

} // namespace

std::optional<FolderMove> renameCategory(Project& project, const Row& category, const QString& description,
                                         const std::function<void()>& breathe)
{
    return Rename(project, category, description, breathe).run();
}

} // namespace corvanelle
