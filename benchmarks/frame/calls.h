#pragma once

#include <functional>
#include <string>

// The file server's own count of the calls that it answers, which `scripts/bench --share --delay` lets the benchmarks
// read: over a network each is a round trip.
namespace corvanelle::bench {

// Whether the server's count can be had.
bool canCountCalls();

// To be called before any file is opened.
void prepareCounting();

// The count begins anew.
void startCounting();

// The calls since startCounting, in all. Their kinds go to the error stream, in a line that names the step.
int countedCalls(const std::string& step);

// The same for one run of `work`.
int callsOf(const std::string& step, const std::function<void()>& work);

} // namespace corvanelle::bench
