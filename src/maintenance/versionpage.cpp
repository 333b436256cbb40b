#include "maintenance/versionpage.h"

#include "library/product.h"

#include <QRegularExpression>

namespace corvanelle {
namespace {

constexpr int prefixLength = 8;
constexpr int longestValue = 255;

QString releaseName(QString version, const QString& subVersion)
{
    return version.remove('.') + subVersion;
}

} // namespace

VersionPage VersionPage::read(const QString& text)
{
    static const QRegularExpression lineEnd("[\r\n]");
    VersionPage page;
    for (const QString& line : text.split(lineEnd)) {
        const QString prefix = line.left(prefixLength).toUpper();
        const QString value = line.mid(prefixLength + 1, longestValue);
        if (prefix == "PRODUCT:")
            page.product = value;
        else if (prefix == "VERSION:")
            page.version = value;
        else if (prefix == "SUBVER :")
            page.subVersion = value;
    }
    return page;
}

bool VersionPage::isNewer() const
{
    const auto release = release::Release::parse(version + subVersion);
    return release && *release > programRelease();
}

QString VersionPage::archiveName() const
{
    return systemName + releaseName(version, subVersion) + ".zip";
}

} // namespace corvanelle
