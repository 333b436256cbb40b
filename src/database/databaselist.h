#pragma once

#include "platform/tables/container.h"

namespace corvanelle {

namespace dtafiles {
inline constexpr auto DESC = textField("DESC", 60);
inline constexpr auto PATH = textField("PATH", 250); // the data folder
} // namespace dtafiles

inline constexpr Tag DTAFILES{"DTAFILES", "DESC"};

// The databases that a workstation can open. Several workstations may share one list.
class DatabaseList {
public:
    static inline const QString baseName = "CovaFiles";

    // Makes the list when the folder has none, and packs it when nobody else has it open.
    // Nothing when its container cannot be opened.
    [[nodiscard]] static std::optional<DatabaseList> open(const QString& workstationFolder);

    Table& table() { return table_; }

    // In the order of their descriptions.
    Rows rows() const { return table_.rows(DTAFILES); }

    // The first row whose description, or whose path, begins with the text.
    Row findDescription(const QString& start) const { return table_.find(DTAFILES, Leading{start}); }
    Row findPath(const QString& start, Qt::CaseSensitivity letterCase) const;

    Row add(const QString& description, const QString& path);

    // Follows a folder that has been renamed.
    void replaceFolder(const QString& from, const QString& to);

private:
    DatabaseList(Container container, Table table) : container_(std::move(container)), table_(std::move(table)) {}

    Container container_;
    Table table_;
};

} // namespace corvanelle
