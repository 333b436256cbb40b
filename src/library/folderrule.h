#pragma once

#include "library/document.h"
#include "library/linkedregister.h"

#include <QHash>

// No table stores a path: this rule is the only link between a document's row and its files.
namespace corvanelle {

// The values that decide a document's folder.
struct Placement {
    Direction direction = Direction::Outgoing;
    QString owner;
    bool isPublic = true;
    bool secure = false; // counts only when the document is not public
    QString category;
    QString jobNo;
    QString enqNo;
    QString compRef;
};

Placement placementOf(const Document& document);

// The folder, ending in a backslash. It is not created.
QString getDocumentLocation(const Project& project, const Placement& placement);
QString getDocumentLocation(const Project& project, const Document& document);

// Where the rule of structure 1.02 and earlier put the files.
QString oldGetDocumentLocation(const Project& project, const Placement& placement);

// The root of the public documents of a project without a linked register.
QString documentRoot(const Project& project);

// The name of a category's folders. Empty when it has neither a description nor a code.
QString categoryFolderName(const QString& code, const QString& description);

// The rule for a run over many documents. It remembers the settings, rows and folders that it has looked at.
class FolderRule {
public:
    enum class Edition { Current, Old };

    explicit FolderRule(const Project& project, Edition edition = Edition::Current);

    // From now on the rule answers as it would if the category had this description.
    void supposeCategory(const QString& code, const QString& description);

    QString folderOf(const Placement& placement);
    QString folderOf(const Document& document) { return folderOf(placementOf(document)); }

private:
    struct Work; // the job or enquiry that a document belongs to

    // A branch is all that lies above the category's level.
    using BranchKey = std::tuple<Direction, bool, bool, QString, QString, QString>;

    const QString& branchOf(const Placement& placement);
    QString makeBranch(const Placement& placement) const;
    Work workOf(const Placement& placement) const;
    QString chosenPrivateRoot(const Placement& placement) const;
    QString commonPrivateRoot(const Placement& placement, const Work& work) const;
    const QString& categoryLevel(const QString& code);
    const QString& companyLevel(const QString& compRef);

    const Project& project_;
    Edition edition_;
    LinkedRegister register_;
    bool linked_;
    QString documentRoot_;
    std::map<BranchKey, QString> branches_;
    QHash<QString, QString> categoryLevels_;
    QHash<QString, QString> companyLevels_;
};

} // namespace corvanelle
