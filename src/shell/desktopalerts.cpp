#include "shell/desktopalerts.h"

#include "platform/files/paths.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>

namespace corvanelle {

void DesktopAlerts::flash()
{
    // The main window would otherwise go on asking for attention, since a form always has the focus in its place.
    constexpr int milliseconds = 10'000;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMainWindow*>(window))
            QApplication::alert(window, milliseconds);
    }
}

void DesktopAlerts::play(const QString& file)
{
    QProcess::startDetached(files::hostPath(files::folderOf(files::programFile()) + playerName),
                            {files::hostPath(file)});
}

} // namespace corvanelle
