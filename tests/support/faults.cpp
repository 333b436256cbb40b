#include "support/faults.h"

#include "platform/base/error.h"
#include "support/sandbox.h"
#include "support/secondprocess.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace corvanelle::test {
namespace {

constexpr int diedStatus = 77;

FaultAt* armed = nullptr;
BeforeStep* waiting = nullptr;

bool names(const char* given, const std::string& part)
{
    return given != nullptr && std::string_view(given).find(part) != std::string_view::npos;
}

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

FaultAt::FaultAt(Fault fault, int step, std::string onPath) : fault_(fault), step_(step), onPath_(std::move(onPath))
{
    armed = this;
}

FaultAt::~FaultAt()
{
    armed = nullptr;
}

bool FaultAt::strikes(Step step, const char* path, const char* otherPath)
{
    BeforeStep::reach(path, otherPath);
    if (armed == nullptr)
        return false;
    if (!armed->onPath_.empty() && !names(path, armed->onPath_) && !names(otherPath, armed->onPath_))
        return false;
    if (++armed->steps_ < armed->step_)
        return false;
    if (armed->fault_ == Fault::Die)
        ::_exit(diedStatus);
    const bool isFull = armed->fault_ == Fault::DiskFull;
    errno = isFull ? ENOSPC : EIO;
    return armed->steps_ == armed->step_ || (isFull && step == Step::Write);
}

BeforeStep::BeforeStep(std::string onPath, std::function<void()> act) : onPath_(std::move(onPath)), act_(std::move(act))
{
    waiting = this;
}

BeforeStep::~BeforeStep()
{
    waiting = nullptr;
}

void BeforeStep::reach(const char* path, const char* otherPath)
{
    if (waiting == nullptr || !waiting->act_ || (!names(path, waiting->onPath_) && !names(otherPath, waiting->onPath_)))
        return;
    const int error = errno;
    std::exchange(waiting->act_, {})(); // its own steps do not reach it again
    errno = error;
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
