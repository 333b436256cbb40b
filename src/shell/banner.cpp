/*
 * Adds one row to a panel, with the picture and system name at the left and, pushed to the right
 * by the stretch, the program's version above the operating system's name.
 */
#include "shell/banner.h"

#include "forms/look.h"
#include "library/product.h"

#include <QSysInfo>

namespace corvanelle {

void addBanner(Panel& panel)
{
    constexpr int pictureSize = 40;

    Panel& row = panel.addRow();
    row.addLabel({})->setPixmap(look::icon("app").pixmap(pictureSize));
    row.addHeading(systemName);
    row.addStretch();
    QLabel* version =
        row.addLabel(QString("Version %1 %2\n%3").arg(programVersion, subVersion, QSysInfo::prettyProductName()));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    look::setTextColour(version, look::quiet);
}

} // namespace corvanelle
