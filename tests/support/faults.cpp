#include "support/faults.h"

#include "platform/base/error.h"
#include "support/sandbox.h"
#include "support/secondprocess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <climits>

namespace corvanelle::test {
namespace {

constexpr int diedStatus = 77;

FaultAt* armed = nullptr;

struct Outcome {
    bool struck = false;
    bool succeeded = false;
};

Outcome actHere(Fault fault, int step, const Trial& trial)
{
    const FaultAt faultAt(fault, step);
    bool succeeded = false;
    try {
        succeeded = trial.act();
    } catch (const Error& error) {
        EXPECT_TRUE(faultAt.struck()) << error.what();
    }
    return {faultAt.struck(), succeeded};
}

Outcome actUntilDeath(int step, const Trial& trial)
{
    SecondProcess process([&] { EXPECT_TRUE(actHere(Fault::Die, step, trial).succeeded); });
    const int status = process.wait();
    EXPECT_TRUE(status == 0 || status == diedStatus) << "exit status " << status;
    return {.struck = status == diedStatus, .succeeded = status == 0};
}

} // namespace

FaultAt::FaultAt(Fault fault, int step, std::string onPath, OnPath counted)
    : fault_(fault), step_(step), onPath_(std::move(onPath)), counted_(counted)
{
    armed = this;
}

FaultAt::~FaultAt()
{
    armed = nullptr;
}

bool FaultAt::strikes(Step step, const char* path, const char* otherPath)
{
    if (armed == nullptr)
        return false;
    const auto names = [](const char* given) {
        return given != nullptr && std::string_view(given).find(armed->onPath_) != std::string_view::npos;
    };
    if (!armed->onPath_.empty() && (armed->counted_ == OnPath::Syncs || (!names(path) && !names(otherPath))))
        return false;
    return armed->count(step);
}

bool FaultAt::strikesSync(int descriptor)
{
    if (armed == nullptr || armed->counted_ != OnPath::Syncs || armed->onPath_.empty())
        return strikes(Step::Other);
    std::array<char, PATH_MAX> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t size = ::readlink(link.c_str(), path.data(), path.size() - 1);
    if (size < 0 || std::string_view(path.data(), size).find(armed->onPath_) == std::string_view::npos)
        return false;
    return armed->count(Step::Other);
}

bool FaultAt::count(Step step)
{
    if (++steps_ < step_)
        return false;
    if (fault_ == Fault::Die)
        ::_exit(diedStatus);
    const bool isFull = fault_ == Fault::DiskFull;
    errno = isFull ? ENOSPC : EIO;
    return steps_ == step_ || (isFull && step == Step::Write);
}

int tryEachStep(Fault fault, const Trial& trial)
{
    for (int step = 1;; step += trial.stride) {
        SCOPED_TRACE("fault at step " + std::to_string(step));
        const Sandbox sandbox;
        if (trial.prepare)
            trial.prepare();
        const Outcome outcome = fault == Fault::Die ? actUntilDeath(step, trial) : actHere(fault, step, trial);
        EXPECT_TRUE(outcome.struck || outcome.succeeded) << "failed without a fault";
        EXPECT_NO_THROW(trial.check(outcome.succeeded));
        if (!outcome.struck || testing::Test::HasFailure())
            return step - 1;
    }
}

bool dieAt(int step, const std::string& onPath, const std::function<void()>& act)
{
    SecondProcess process([&] {
        const FaultAt death(Fault::Die, step, onPath);
        act();
    });
    const int status = process.wait();
    EXPECT_TRUE(status == 0 || status == diedStatus) << "exit status " << status;
    return status == diedStatus;
}

} // namespace corvanelle::test
