#pragma once

#include <QString>

namespace corvanelle {

// What the update server's page CorvanelleLatest.html says. The values are as they stand on it, not even trimmed.
struct VersionPage {
    static VersionPage read(const QString& text);

    // Whether the version followed by the sub-version is a release, and a later one than this program's. Only such a
    // page names an archive: one release's alone, since its minor number has two digits, and nothing else of an
    // address.
    bool isNewer() const;

    // As in Corvanelle110A.zip.
    QString archiveName() const;

    QString product;
    QString version;
    QString subVersion;
};

} // namespace corvanelle
