#include "library/project.h"

#include "platform/base/error.h"
#include "platform/files/files.h"

namespace corvanelle {

bool Project::enter()
{
    const QString file = dataLocation() + presenceFileName;
    const bool isNew = !files::exists(file);
    presence_ = files::hold(file, files::Sharing::Shared);
    if (presence_ && isNew)
        presence_->write(0, "Everybody who is in this database holds this file open.\r\n");
    return presence_.has_value();
}

void Project::pickUp() noexcept
{
    try {
        if (!presence_)
            std::ignore = enter();
        leftBehind.removeIf([](const QString& file) { return files::erase(file); });
    } catch (const Error&) {
        // The share is away still.
    }
}

// The hold changes its kind without being given up, so no other workstation's claim can slip in between.
ExclusiveUse::ExclusiveUse(Project& project)
    : project_(project),
      granted_((project.presence_ || project.enter()) && project.presence_->hold(files::Sharing::Exclusive))
{}

// A destructor that throws ends the program, and the share may be away just now. Then the claim is given up with the
// file, so that the server's return cannot bring it back; the user's next claim is present again.
ExclusiveUse::~ExclusiveUse()
{
    if (!granted_)
        return;
    try {
        if (project_.presence_->hold(files::Sharing::Shared))
            return;
    } catch (const Error&) {
        project_.presence_->letGoOfHold();
    }
    project_.presence_.reset();
}

bool workAlone(Project& project, const std::function<void()>& work)
{
    const ExclusiveUse claim(project);
    return claim && project.exclusively(work);
}

} // namespace corvanelle
