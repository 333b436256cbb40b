// CorvanelleUpdater.EXE. The program starts it, without arguments, and ends. It puts the new program file in place
// of the old and starts it; whatever goes wrong, the old program stays and is started instead. The new program is
// installed only when the update key signed it and it states a later release than the program that this updater
// came with.

#include "library/programfiles.h"
#include "library/workstation.h"
#include "platform/base/codepage.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/release/release.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <iostream>

namespace corvanelle {
namespace {

constexpr int updateFolderLine = 13; // of the INI file, counted from 0
constexpr std::chrono::seconds patience(60);

template <std::predicate Condition>
bool waitUntil(Condition condition)
{
    for (const QDeadlineTimer deadline(patience); !deadline.hasExpired(); QThread::msleep(20)) {
        if (condition())
            return true;
    }
    return false;
}

class Updater {
public:
    // Whether the new program now runs.
    bool update()
    {
        std::optional<files::File> instanceLock;
        const bool programHasEnded = waitUntil([&] {
            instanceLock = files::hold(folder_ + instanceLockName, files::Sharing::Exclusive);
            return instanceLock.has_value();
        });
        if (!programHasEnded)
            return false;

        const bool replaced = replaceProgram(takeUpdateFolder());
        instanceLock.reset();
        const bool runs = replaced && startProgram();
        if (replaced && !runs)
            std::ignore = files::move(oldProgram_, program_, files::Existing::Replace);
        else
            files::erase(oldProgram_);
        if (!runs)
            startProgram();
        return runs;
    }

private:
    // Clears the marker, which is to serve only once. Empty when no folder is named.
    QString takeUpdateFolder() const
    try {
        const QString iniFile = folder_ + systemName + ".INI";
        QStringList lines = codepage::decode(files::read(iniFile).toStdString()).split("\r\n");
        if (lines.value(updateFolderLine) != tempDirMarker)
            return files::asFolder(lines.value(updateFolderLine));

        lines[updateFolderLine].clear();
        files::write(iniFile, QByteArray::fromStdString(codepage::encode(lines.join("\r\n"))));
        return Workstation().tempDir;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return {};
    }

    // The copy keeps the date of its source, by which the next start knows it for the program that it runs. It is
    // checked once it is here, where nobody else can change it.
    bool replaceProgram(const QString& updateFolder) const
    {
        const QString source = updateFolder + programFileName;
        const QString copy = folder_ + systemName + ".NEW";
        const bool replaced = !updateFolder.isEmpty() && files::copy(source, copy, files::Existing::Replace) &&
                              isSigned(copy, updateFolder + signatureFileName) && files::makeExecutable(copy) &&
                              files::erase(oldProgram_) && files::place(program_, oldProgram_) &&
                              files::move(copy, program_, files::Existing::Replace);
        files::erase(copy);
        return replaced;
    }

    bool isSigned(const QString& program, const QString& signature) const
    try {
        const release::Paths paths{program, programFileName, signature, folder_ + updateSettingsName};
        if (release::judge(paths, programRelease()) == release::Offer::Newer)
            return true;
        std::cerr << "The new program is not a later release signed with the update key.\n";
        return false;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return false;
    }

    // A program that works erases the hand-over file early in its start. False when it ends without having done so.
    bool startProgram() const
    {
        QByteArray file = QFile::encodeName(files::hostPath(program_));
        const std::array<char*, 2> arguments{file.data(), nullptr};
        pid_t process = 0;
        if (posix_spawn(&process, file.data(), nullptr, nullptr, arguments.data(), environ) != 0)
            return false;

        const auto hasTakenOver = [this] { return !files::exists(folder_ + handOverFileName); };
        const bool settled = waitUntil([&] { return hasTakenOver() || waitpid(process, nullptr, WNOHANG) != 0; });
        return !settled || hasTakenOver();
    }

    QString folder_ = files::folderOf(files::programFile());
    QString program_ = folder_ + programFileName;
    QString oldProgram_ = folder_ + systemName + ".OLD";
};

} // namespace
} // namespace corvanelle

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    if (corvanelle::Updater().update())
        return EXIT_SUCCESS;
    std::cerr << "The update could not be installed. The program is as it was.\n";
    return EXIT_FAILURE;
}
