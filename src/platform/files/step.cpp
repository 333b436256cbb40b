/*
 * Decides which step keeps a reader's lock, from a stack of the steps and waits open on this
 * thread. The innermost entry answers: a step names its owner, a wait for the user lends a step of
 * its own, and a wait for work gives none. Only owners hold a list of connections, by weak
 * pointers, and each connection's state names its keeper, so an outdated entry is recognised and
 * passed over.
 */
#include "platform/files/step.h"

#include "platform/files/connection.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace corvanelle::files {
namespace {

// The steps and waits of this thread, innermost last: each either a step or a wait.
struct Frame {
    Step* step = nullptr;
    Waiting* wait = nullptr;
};
thread_local std::vector<Frame> frames;

std::atomic<std::uint64_t> keepings = 0;

} // namespace

// Within a wait for the user, a step is part of the step of the user that the wait's loop is taking.
Step::Step() : owner_(this)
{
    if (!frames.empty()) {
        // The outer step's owner is already the outermost of its group, so one look is enough
        // however deep the steps nest.
        if (const Step* outer = frames.back().step)
            owner_ = outer->owner_;
        else if (Step* ofTheUser = frames.back().wait->stepOfTheUser())
            owner_ = ofTheUser;
    }
    frames.push_back({.step = this});
}

// Does not look at the stack: the wait has not stored this step yet, so asking it for one would
// begin another without end.
Step::Step(OfTheUser) : owner_(this)
{
    frames.push_back({.step = this});
}

Step::~Step()
{
    assert(!frames.empty() && frames.back().step == this &&
           "steps and waits end in the reverse order of their beginning");
    frames.pop_back();
    if (owner_ == this)
        letGoOfAll();
}

void Step::letGoOfAll() noexcept
{
    // The list is emptied first. A connection that is gone, or that another step keeps by now, is
    // left alone.
    for (const auto& each : std::exchange(kept_, {})) {
        if (const auto connection = each.lock(); connection && connection->state.keeper() == this)
            Keeping::letGo(*connection);
    }
}

bool Step::keepsLocks()
{
    if (frames.empty())
        return false;
    const Frame& innermost = frames.back();
    // Answers without beginning the user's step, which keeper() would do.
    return innermost.step != nullptr || innermost.wait->what_ == Waiting::For::TheUser;
}

Waiting::Waiting(For what) : what_(what)
{
    // What an operation uses now is let go at its end, since no step keeps anything while this wait lasts.
    for (const Frame& frame : frames) {
        if (frame.step != nullptr && frame.step->owner_ == frame.step)
            frame.step->letGoOfAll();
    }
    frames.push_back({.wait = this});
}

Waiting::~Waiting()
{
    // The user's step lies above this wait on the stack, so it has to go first.
    step_.reset();
    assert(!frames.empty() && frames.back().wait == this &&
           "steps and waits end in the reverse order of their beginning");
    frames.pop_back();
}

Step* Waiting::stepOfTheUser()
{
    if (what_ == For::TheUser && !step_)
        step_.reset(new Step(Step::OfTheUser{}));
    return step_.get();
}

void Waiting::idle() noexcept
{
    // If a message box's wait lies above the step, ending the step now would take the wrong entry
    // off the stack.
    if (step_ && frames.back().step == step_.get())
        step_.reset();
}

Step* Keeping::keeper()
{
    if (frames.empty())
        return nullptr;
    if (const Step* step = frames.back().step)
        return step->owner_;
    return frames.back().wait->stepOfTheUser();
}

void Keeping::keep(Step& step, const std::shared_ptr<File::Connection>& connection)
{
    assert(step.owner_ == &step);
    connection->state.keepFor(step, ++keepings);
    // Without this, a long step would gather entries for connections long closed.
    std::erase_if(step.kept_, [](const auto& each) { return each.expired(); });
    step.kept_.push_back(connection);
}

void Keeping::letGo(File::Connection& connection) noexcept
{
    if (connection.state.endKeeping())
        connection.letGoOfLock();
}

bool Keeping::letGoOfIdle() noexcept
{
    bool anyLetGo = false;
    for (const Frame& frame : frames) {
        Step* step = frame.step;
        if (step == nullptr || step->owner_ != step)
            continue;
        // An entry in use stays listed, so that the end of the step still finds it. Only a lock
        // really let go here counts for the result.
        std::erase_if(step->kept_, [&](const std::weak_ptr<File::Connection>& each) {
            const auto connection = each.lock();
            if (!connection || connection->state.keeper() != step)
                return true;
            if (connection->state.isInUse())
                return false;
            letGo(*connection);
            anyLetGo = true;
            return true;
        });
    }
    return anyLetGo;
}

} // namespace corvanelle::files
