#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>

namespace corvanelle::test {

// Runs a function in a forked process, as another workstation would. The function opens its own files and uses no
// widget; files that are open at the fork share their holds and locks with this process. A failed expectation or an
// exception in it is printed and gives the exit status 1.
class SecondProcess {
public:
    explicit SecondProcess(const std::function<void()>& work);
    SecondProcess(const SecondProcess&) = delete;
    SecondProcess& operator=(const SecondProcess&) = delete;
    ~SecondProcess() { kill(); }

    // Returns when `take` has run in a process that then keeps its result (a hold, an open table) until killed.
    template <std::invocable Take>
    static std::unique_ptr<SecondProcess> keeping(Take take)
    {
        auto process = std::make_unique<SecondProcess>([&] {
            [[maybe_unused]] const auto kept = take();
            freeze();
        });
        process->awaitFreeze();
        return process;
    }

    // The exit status: 0 when all went well, 128 plus the signal's number when one ended it.
    int wait();

    // Ends it as a power cut would.
    void kill();

private:
    static void freeze();
    void awaitFreeze();

    pid_t id_ = 0;
    int status_ = 0;
};

} // namespace corvanelle::test
