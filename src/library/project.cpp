#include "library/project.h"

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
