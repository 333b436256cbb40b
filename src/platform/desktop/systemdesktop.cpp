#include "platform/desktop/systemdesktop.h"

#include "platform/desktop/windowmanager.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QFile>
#include <QProcess>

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

// Starts a program apart from our terminal. The result tells, when it ends, whether it succeeded.
std::future<bool> launch(QByteArray program, QByteArray argument)
{
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);

    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t process = 0;
    const bool started = posix_spawnp(&process, program.data(), &actions, &attributes, arguments.data(), environ) == 0;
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
    if (!files::exists(file))
        return false;
    auto outcome = launch("xdg-open", QFile::encodeName(files::hostPath(file)));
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
