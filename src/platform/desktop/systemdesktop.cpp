#include "platform/desktop/systemdesktop.h"

#include "platform/desktop/windowmanager.h"
#include "platform/desktop/writingprofile.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;

// Under some desktops xdg-open lasts as long as the program that it started. It never takes this long to refuse.
constexpr auto timeToRefuse = 2s;
constexpr int spoolMilliseconds = 30'000;

const QString writerProgram = "soffice";
// On the workstation's own drive: a profile serves one running word processor, never two machines'. The word
// processor would read a "$" in its address as the start of a variable of its own.
const QString writingProfile = "C:\\Writer\\";

// Starts a program apart from our terminal. The result tells, when it ends, whether it succeeded.
std::future<bool> launch(QByteArrayList command)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);

    std::vector<char*> arguments;
    for (QByteArray& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t process = 0;
    const bool started =
        posix_spawnp(&process, arguments.front(), &actions, &attributes, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);

    std::packaged_task<bool()> outcome([started, process] {
        int status = 0;
        return started && waitpid(process, &status, 0) == process && status == 0;
    });
    auto result = outcome.get_future();
    std::thread(std::move(outcome)).detach();
    return result;
}

// The documents that the user writes in our word processor, which is to save them where and as they are.
bool isWritten(const QString& file)
{
    return QStringList{"DOC", "DOCX"}.contains(files::extensionOf(file).toUpper());
}

// The way to open a file. None when it cannot be opened.
std::optional<QByteArrayList> opening(const QString& file)
{
    const QByteArray path = QFile::encodeName(files::hostPath(file));
    const QString writer = QStandardPaths::findExecutable(writerProgram);
    if (!isWritten(file) || writer.isEmpty())
        return QByteArrayList{"xdg-open", path};
    const auto profile = prepareWritingProfile(files::hostPath(writingProfile));
    if (!profile)
        return std::nullopt;
    return QByteArrayList{QFile::encodeName(writer), "-env:UserInstallation=" + profile->toUtf8(), "--norestore",
                          "--nologo", path};
}

bool spool(const QByteArray& pages, const QString& title, const QString& printer)
{
    QStringList arguments{"-s", "-t", title};
    if (!printer.isEmpty())
        arguments << "-d" << printer;

    QProcess lp;
    lp.start("lp", arguments);
    if (!lp.waitForStarted())
        return false;
    lp.write(pages);
    lp.closeWriteChannel();
    return lp.waitForFinished(spoolMilliseconds) && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

} // namespace

bool SystemDesktop::open(const QString& file)
{
    const auto command = files::exists(file) ? opening(file) : std::nullopt;
    if (!command)
        return false;
    auto outcome = launch(*command);
    return outcome.wait_for(timeToRefuse) == std::future_status::timeout || outcome.get();
}

bool SystemDesktop::print(const QString& file, const QString& printer)
{
    try {
        if (files::extensionOf(file).toUpper() == "PDF")
            return spool(files::read(file), files::nameOf(file), printer);
        const WordProcessor::Use use(wordProcessor_, {});
        return spool(wordProcessor_.render(file), files::nameOf(file), printer);
    } catch (const Error&) {
        return false;
    }
}

bool SystemDesktop::start(const QString& program, const QStringList& arguments)
{
    return files::isExecutable(program) &&
           QProcess::startDetached(files::hostPath(program), arguments, files::hostPath(files::folderOf(program)));
}

bool SystemDesktop::forceForegroundWindow(const QString& title)
{
    const WindowManager manager;
    const auto window = manager.find(title);
    if (window)
        manager.raiseMaximised(*window);
    return window.has_value();
}

} // namespace corvanelle
