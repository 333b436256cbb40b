/*
 * Holds the tests made before a category is added, renamed or deleted: one on the text of a name
 * alone, the others searches of the category and document tables that write nothing.
 */
#include "reference/categoryrules.h"

#include "library/texts.h"

namespace corvanelle {

bool isReservedCategoryName(const QString& name)
{
    // Blanks are cut off again after shortening: "Secure  files" becomes "Secure  ", then
    // "SECURE", and is refused, while "Users 2" stays "USERS 2" and is allowed.
    const QString head = withoutTrailingBlanks(name.trimmed().left(kalcat::CATCODE.width)).toUpper();
    return head == "INCOMING" || head == "SECURE" || head == "USERS";
}

bool hasCategoryDescribed(const Project& project, const QString& description)
{
    return std::ranges::any_of(project.kalcat().rows(),
                               [&](const Row& category) { return category[kalcat::DESCRIP] == description; });
}

bool hasDocumentsOfCategory(const Project& project, Direction direction, const QString& code)
{
    return std::ranges::any_of(documentTable(project, direction).rows(),
                               [&](const Row& document) { return document[kalin::CATEGORY] == code; });
}

bool hasPrivateDocumentsOfCategory(const Project& project, const QString& code)
{
    const auto isPrivate = [&](const Row& document) {
        // Either flag is enough: a document that is not hidden still counts as private unless it
        // is marked public.
        return (document[kalin::DOCHIDDEN] || !document[kalin::DOCPUBLIC]) && document[kalin::CATEGORY] == code;
    };
    return std::ranges::any_of(project.kalin().rows(), isPrivate) ||
           std::ranges::any_of(project.kalrecd().rows(), isPrivate);
}

} // namespace corvanelle
