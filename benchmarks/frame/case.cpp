/*
 * Registers each comparison as a benchmark that is prepared when it runs, times the two sides turn
 * about within a single iteration, and hands the medians to the reporter as counters.
 */
#include "frame/case.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace corvanelle::bench {
namespace {

double median(std::vector<double> figures)
{
    // Seven runs give the fourth smallest figure, and an even number the upper of the middle two.
    // There must be at least one.
    std::ranges::sort(figures);
    return figures[figures.size() / 2];
}

void compare(benchmark::State& state, const Comparison& comparison)
{
    std::vector<double> ours;
    std::vector<double> yardstick;
    for ([[maybe_unused]] const auto iteration : state) {
        for (int run = 0; run < comparison.runs; ++run) {
            ours.push_back(comparison.ours());
            yardstick.push_back(comparison.yardstick());
        }
    }
    state.counters["ours"] = median(ours);
    state.counters["yardstick"] = median(yardstick);
    // Counted after the timed runs, so that this run stays out of the medians.
    if (comparison.calls)
        state.counters["calls"] = comparison.calls();
    if (comparison.limitsCalls)
        state.counters["limitsCalls"] = 1;
}

} // namespace

Case::Case(const std::string& name, double limit, std::function<Comparison()> prepare)
{
    benchmark::RegisterBenchmark(name.c_str(), [limit, prepare = std::move(prepare)](benchmark::State& state) {
        state.counters["limit"] = limit;
        try {
            compare(state, prepare());
        } catch (const std::exception& failure) {
            state.SkipWithError(failure.what());
        }
    })->Iterations(1);
}

} // namespace corvanelle::bench
