#pragma once

#include <functional>
#include <string>

// Breaks the code under test at the steps by which it changes files: each write, resize, sync, rename, link and
// unlink. The linker sends those calls through here in every test program, where syncs also cost no time.
namespace corvanelle::test {

enum class Fault {
    Fail,     // that one step fails, as on a hiccup of the network
    DiskFull, // that step fails, and so does every later write
    Die,      // the process ends before that step
};

// While it lives, the step of this number goes wrong; the first is 1. Fault::Die needs a process of its own.
// With `onPath`, only the steps that name a file whose host path contains it count: renames, links and unlinks.
class FaultAt {
public:
    FaultAt(Fault fault, int step, std::string onPath = {});
    FaultAt(const FaultAt&) = delete;
    FaultAt& operator=(const FaultAt&) = delete;
    ~FaultAt();

    bool struck() const { return steps_ >= step_; }

    // For the linker's stand-ins: counts a step and says whether it is to fail.
    enum class Step { Write, Other };
    static bool strikes(Step step, const char* path = nullptr, const char* otherPath = nullptr);

private:
    Fault fault_;
    int step_;
    std::string onPath_;
    int steps_ = 0;
};

// While it lives, `act` runs once, just before the first rename, link or unlink that names a file whose host path
// contains `onPath`: as another workstation's work may fall between two steps of the code under test.
class BeforeStep {
public:
    BeforeStep(std::string onPath, std::function<void()> act);
    BeforeStep(const BeforeStep&) = delete;
    BeforeStep& operator=(const BeforeStep&) = delete;
    ~BeforeStep();

    bool ran() const { return !act_; }

    // For the linker's stand-ins, through FaultAt::strikes.
    static void reach(const char* path, const char* otherPath);

private:
    std::string onPath_;
    std::function<void()> act_;
};

struct Trial {
    std::function<void()> prepare; // makes the files, and leaves none open
    std::function<bool()> act;     // the work to break; true when it reports success. It may throw Error.
    std::function<void(bool succeeded)> check;
    int stride = 1; // for work of many hundred steps: only every so many are tried
};

// Runs the trial with a fault at the first step, at the second and so on, and at last without any. Each run has an
// empty drive C: of its own. For Fault::Die `act` runs in a second process, so it must leave its traces in files.
// Stops at the first run that fails the test. Returns the number of steps.
int tryEachStep(Fault fault, const Trial& trial);

// Runs `act` in a second process that ends before the step of this number, counted as FaultAt counts it. True when
// it ended there, false when `act` ran to its end.
bool dieAt(int step, const std::string& onPath, const std::function<void()>& act);

} // namespace corvanelle::test
