#pragma once

#include <chrono>
#include <functional>
#include <string>

// A benchmark is a ratio: our figure over a yardstick's, each the median of several runs that take turns.
//
//     const Case seek("seek", 0.7, [] {
//         auto table = std::make_shared<Table>(...);
//         return Comparison{.ours = [=] { return secondsOf([&] { ... }); }, .yardstick = ...};
//     });
namespace corvanelle::bench {

// Each function is one run, and gives its figure: seconds, bytes or whatever the other gives.
struct Comparison {
    std::function<double()> ours;
    std::function<double()> yardstick;
    int runs = 7;
    // The server's count of calls in one run of ours, where it is counted.
    std::function<int()> calls;
    // The limit is on those calls, and the ratio is for information.
    bool limitsCalls = false;
};

// Registers a benchmark. `prepare` is called only when the benchmark is chosen, and is not measured.
class Case {
public:
    Case(const std::string& name, double limit, std::function<Comparison()> prepare);
};

// By the wall clock.
template <std::invocable Work>
double secondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace corvanelle::bench
