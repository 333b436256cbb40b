#include "../exercise.h"
#include "support/sandbox.h"

// NOLINTNEXTLINE(readability-identifier-naming): libFuzzer calls it by this name.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static const corvanelle::test::Sandbox sandbox;
    corvanelle::sample::exercise({data, size});
    return 0;
}
