#include "officeprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QUrl>
#include <QUuid>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;

constexpr auto grace = 5s;
constexpr auto watchInterval = 20ms;

// Zero when the program cannot be started.
pid_t spawn(const QStringList& command)
{
    QByteArrayList words;
    std::vector<char*> arguments;
    for (const QString& word : command)
        arguments.push_back(words.emplace_back(QFile::encodeName(word)).data());
    arguments.push_back(nullptr);

    // Our input and output belong to the program.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int failure = posix_spawnp(&process, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? process : 0;
}

bool inputIsClosed()
{
    pollfd input{.fd = STDIN_FILENO};
    return poll(&input, 1, 0) > 0;
}

void watch(const QStringList& command, const std::atomic<bool>& reached)
{
    constexpr int mostStarts = 3;
    pid_t office = spawn(command);
    QDeadlineTimer deadline(QDeadlineTimer::Forever);
    for (int starts = 1; office != 0 && !deadline.hasExpired(); std::this_thread::sleep_for(watchInterval)) {
        if (int status = 0; waitpid(office, &status, WNOHANG) != 0) {
            // A program that simply ends is no word processor.
            const bool endedWell = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (reached || endedWell || starts == mostStarts)
                break;
            office = spawn(command); // with the profile that the start before has made
            ++starts;
        }
        if (deadline.isForever() && inputIsClosed())
            deadline.setRemainingTime(grace);
    }
    kill(-getpid(), SIGKILL);
}

} // namespace

OfficeProcess::OfficeProcess(const QString& program, const QString& folder)
    : connection_("pipe,name=corvanelle-" + QUuid::createUuid().toString(QUuid::Id128) + ";urp;")
{
    // A process group of our own, so that one signal reaches all that the word processor starts.
    setsid();
    // Only the watch may end this process, even when nobody reads our answers any more.
    std::signal(SIGPIPE, SIG_IGN);
    // Whoever can reach the pipe commands the word processor.
    umask(S_IRWXG | S_IRWXO);
    qputenv("TMPDIR", QFile::encodeName(folder));

    const QString profile = QUrl::fromLocalFile(folder + "/profile").toString(QUrl::FullyEncoded);
    const QStringList command = {
        program,       "-env:UserInstallation=" + profile, "--headless", "--norestore", "--nolockcheck",
        "--nodefault", "--accept=" + connection_};
    watch_ = std::jthread(watch, command, std::cref(reached_));
}

} // namespace corvanelle
