#pragma once

#include <QString>

namespace corvanelle {

// What the update server's page CorvanelleLatest.html says. The values are as they stand on it, not even trimmed.
struct VersionPage {
    static VersionPage read(const QString& text);

    // Whether the version and sub-version together come after this program's, compared as text.
    bool isNewer() const;

    // Whether they are fit to go into an address: letters, digits and dots only.
    bool isWellFormed() const;

    // As in Corvanelle110A.zip.
    QString archiveName() const;

    // The name drops the dots, so a page that claims version 10.8 names the genuine archive of version 1.08.
    bool namesNewerArchive() const;

    QString product;
    QString version;
    QString subVersion;
};

} // namespace corvanelle
