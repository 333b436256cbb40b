#include "support/sandbox.h"

namespace corvanelle::test {
namespace {

constexpr auto homeVariable = "CORVANELLE_HOME";

} // namespace

Sandbox::Sandbox() : formerHome_(qgetenv(homeVariable))
{
    qputenv(homeVariable, home().toLocal8Bit());
}

Sandbox::~Sandbox()
{
    qputenv(homeVariable, formerHome_);
}

} // namespace corvanelle::test
