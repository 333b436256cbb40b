#include "frame/calls.h"
#include "frame/child.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// One line a benchmark, "name ratio limit", and "N calls" of the server in one run where they are counted; or, where
// the limit is on the calls, "name calls limit" and the ratio for information. The two figures behind the ratio go to
// the error stream.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            allWithinLimits_ &= report(run);
    }

    bool allWithinLimits() const { return allWithinLimits_; }

private:
    static bool report(const Run& run)
    {
        const char* name = run.run_name.function_name.c_str();
        if (run.error_occurred) {
            std::fprintf(stderr, "%s failed: %s\n", name, run.error_message.c_str());
            return false;
        }
        const double ours = run.counters.at("ours");
        const double yardstick = run.counters.at("yardstick");
        const double limit = run.counters.at("limit");
        std::fprintf(stderr, "# %s: %.4g over %.4g\n", name, ours, yardstick);
        if (run.counters.contains("limitsCalls")) {
            const double calls = run.counters.at("calls");
            std::printf("%s %g %g (%.2f times the time without the delay)\n", name, calls, limit, ours / yardstick);
            std::fflush(stdout);
            return calls <= limit;
        }
        if (const auto calls = run.counters.find("calls"); calls != run.counters.end())
            std::printf("%s %.3f %g %g calls\n", name, ours / yardstick, limit, calls->second.value);
        else
            std::printf("%s %.3f %g\n", name, ours / yardstick, limit);
        std::fflush(stdout);
        return ours / yardstick <= limit;
    }

    bool allWithinLimits_ = true;
};

} // namespace

// Runs the benchmark that the argument names, or all of them; or a task in a process of its own.
int main(int argc, char** argv)
{
    qputenv("CORVANELLE_HOME", BENCHMARK_HOME);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    corvanelle::bench::prepareCounting();
    if (const std::optional<int> status = corvanelle::bench::runChildTask(QApplication::arguments()))
        return *status;

    RatioReporter reporter;
    // Over a share whose server holds every call, the user's road.
    const std::string all = qEnvironmentVariableIsEmpty("CORVANELLE_BENCH_PLAIN") ? "." : "^road-";
    const std::string chosen = argc > 1 ? '^' + std::string(argv[1]) + '/' : all;
    const bool ranAny = benchmark::RunSpecifiedBenchmarks(&reporter, chosen) > 0;
    return ranAny && reporter.allWithinLimits() ? 0 : 1;
}
