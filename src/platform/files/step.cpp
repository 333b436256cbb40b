#include "platform/files/step.h"

#include "platform/files/connection.h"

#include <algorithm>
#include <atomic>
#include <cassert>

namespace corvanelle::files {
namespace {

// The steps and waits of this thread, innermost last; a wait is null.
thread_local std::vector<Step*> frames;

std::atomic<std::uint64_t> keepings = 0;

} // namespace

Step::Step() : owner_(!frames.empty() && frames.back() != nullptr ? frames.back()->owner_ : this)
{
    frames.push_back(this);
}

Step::~Step()
{
    assert(!frames.empty() && frames.back() == this && "steps and waits end in the reverse order of their beginning");
    frames.pop_back();
    if (owner_ != this)
        return;
    for (const auto& each : std::exchange(kept_, {})) {
        if (const auto connection = each.lock(); connection && connection->state.keeper() == this)
            Keeping::letGo(*connection);
    }
}

bool Step::keepsLocks()
{
    return Keeping::keeper() != nullptr;
}

Waiting::Waiting()
{
    // What an operation uses now is let go at its end, since no step keeps anything while this wait lasts.
    for (Step* step : frames) {
        if (step == nullptr || step->owner_ != step)
            continue;
        for (const auto& each : std::exchange(step->kept_, {})) {
            if (const auto connection = each.lock(); connection && connection->state.keeper() == step)
                Keeping::letGo(*connection);
        }
    }
    frames.push_back(nullptr);
}

Waiting::~Waiting()
{
    assert(!frames.empty() && frames.back() == nullptr &&
           "steps and waits end in the reverse order of their beginning");
    frames.pop_back();
}

Step* Keeping::keeper()
{
    return frames.empty() || frames.back() == nullptr ? nullptr : frames.back()->owner_;
}

void Keeping::keep(Step& step, const std::shared_ptr<File::Connection>& connection)
{
    assert(step.owner_ == &step);
    connection->state.keepFor(step, ++keepings);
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
    for (Step* step : frames) {
        if (step == nullptr || step->owner_ != step)
            continue;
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
