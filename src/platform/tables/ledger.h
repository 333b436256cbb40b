#pragma once

#include "platform/files/file.h"

#include <map>
#include <mutex>

namespace corvanelle::tables {

// What this process has found of files on the machine, each at some state of theirs: the machine's caches and the
// files outlive the tables that the process opens and closes. One ledger for each kind of finding.
template <typename State>
class Ledger {
public:
    bool isFoundAt(const files::File::Identity& file, const State& state) const
    {
        const std::scoped_lock locked(guard_);
        const auto found = states_.find(file);
        return found != states_.end() && found->second == state;
    }

    bool knows(const files::File::Identity& file) const
    {
        const std::scoped_lock locked(guard_);
        return states_.contains(file);
    }

    void note(const files::File::Identity& file, const State& state)
    {
        const std::scoped_lock locked(guard_);
        states_[file] = state;
    }

private:
    mutable std::mutex guard_;
    std::map<files::File::Identity, State> states_;
};

} // namespace corvanelle::tables
