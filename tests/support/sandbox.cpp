#include "support/sandbox.h"

#include "platform/files/paths.h"

#include <filesystem>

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

// The name becomes a link to itself.
FolderAway::FolderAway(const QString& folder) : path_(files::hostPath(folder).toStdString())
{
    std::filesystem::rename(path_, path_ + ".away");
    std::filesystem::create_directory_symlink(path_, path_);
}

FolderAway::~FolderAway()
{
    std::error_code error;
    std::filesystem::remove(path_, error);
    std::filesystem::rename(path_ + ".away", path_, error);
}

} // namespace corvanelle::test
