#include "shell/desktopalerts.h"

#include "platform/files/paths.h"

#include <QApplication>
#include <QMainWindow>
#include <QSoundEffect>

namespace corvanelle {

DesktopAlerts::DesktopAlerts() = default;
DesktopAlerts::~DesktopAlerts() = default;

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
    if (!sound_)
        sound_ = std::make_unique<QSoundEffect>();
    sound_->setSource(QUrl::fromLocalFile(files::hostPath(file)));
    sound_->play();
}

} // namespace corvanelle
