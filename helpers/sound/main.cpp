// CorvanelleSound.EXE <file>. Plays a .WAV file once and ends. The program starts it for each sound, so that only a
// workstation that plays one loads the sound system, and a start of the program never waits for it.

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <chrono>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || QMediaDevices::audioOutputs().isEmpty())
        return EXIT_FAILURE;

    QSoundEffect sound;
    QObject::connect(&sound, &QSoundEffect::playingChanged, &application, [&sound] {
        if (!sound.isPlaying())
            QCoreApplication::quit();
    });
    QObject::connect(&sound, &QSoundEffect::statusChanged, &application, [&sound] {
        if (sound.status() == QSoundEffect::Error)
            QCoreApplication::exit(EXIT_FAILURE);
    });
    // A sound device that takes the sound and never reports it played.
    QTimer::singleShot(std::chrono::seconds(30), &application, &QCoreApplication::quit);

    sound.setSource(QUrl::fromLocalFile(arguments[1]));
    sound.play();
    return QCoreApplication::exec();
}
