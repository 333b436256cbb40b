#pragma once

#include "library/project.h"

#include <functional>

namespace corvanelle {

struct FolderMove {
    QString from;
    QString to;
};

// Gives a category a new description, and moves what its folders hold to the folders of that name, which may exist
// already. Folders that hold another category's documents give up only this category's files.
//
// Every file that could be found before is found afterwards. Where that cannot be had, nothing changes and the move
// that stood in the way is returned. The caller has the database to itself; `breathe` is called now and then.
[[nodiscard]] std::optional<FolderMove>
renameCategory(Project& project, const Row& category, const QString& description, const std::function<void()>& breathe);

} // namespace corvanelle
