#include "library/project.h"

namespace corvanelle {

bool Project::enter()
{
    presence_ = files::hold(dataLocation() + presenceFileName, files::Sharing::Shared);
    return presence_.has_value();
}

// The hold changes its kind without being given up, so no other workstation's claim can slip in between.
ExclusiveUse::ExclusiveUse(Project& project)
    : project_(project),
      granted_((project.presence_ || project.enter()) && project.presence_->hold(files::Sharing::Exclusive))
{}

ExclusiveUse::~ExclusiveUse()
{
    if (granted_ && !project_.presence_->hold(files::Sharing::Shared))
        project_.presence_.reset();
}

bool workAlone(Project& project, const std::function<void()>& work)
{
    const ExclusiveUse claim(project);
    return claim && project.exclusively(work);
}

} // namespace corvanelle
