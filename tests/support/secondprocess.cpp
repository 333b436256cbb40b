#include "support/secondprocess.h"

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace corvanelle::test {

SecondProcess::SecondProcess(const std::function<void()>& work)
{
    std::fflush(nullptr);
    id_ = ::fork();
    if (id_ < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ > 0)
        return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    EXPECT_NO_THROW(work());
    std::fflush(nullptr);
    // No destructor may run here: the sandbox belongs to the first process.
    ::_exit(testing::Test::HasFailure() ? 1 : 0);
}

int SecondProcess::wait()
{
    if (int status = 0; id_ > 0 && ::waitpid(std::exchange(id_, 0), &status, 0) > 0)
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return status_;
}

void SecondProcess::kill()
{
    if (id_ > 0)
        ::kill(id_, SIGKILL);
    wait();
}

void SecondProcess::freeze()
{
    if (!testing::Test::HasFailure())
        std::raise(SIGSTOP);
}

void SecondProcess::awaitFreeze()
{
    int status = 0;
    if (::waitpid(id_, &status, WUNTRACED) > 0 && WIFSTOPPED(status))
        return;
    id_ = 0;
    ADD_FAILURE() << "The second process ended before it had taken anything.";
}

} // namespace corvanelle::test
