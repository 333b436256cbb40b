#include "register/editing.h"

#include "library/relocation.h"

namespace corvanelle {
namespace {

// What the user could not change, or left alone in the comments, must not undo another workstation's save.
Values changesOf(const User& user, const Document& opened, const Details& details, Purpose purpose)
{
    Values changes = commonValues(user, details);
    if (user.allowPrivate || user.allowSecure)
        std::ranges::copy(privacyValues(details), std::back_inserter(changes));
    if (details.comments != opened[kalin::COMMENTS])
        changes.emplace_back(kalin::COMMENTS, details.comments);
    if (purpose == Purpose::Edit) {
        changes.emplace_back(kalin::COMPREF, details.company);
        changes.emplace_back(traitsOf(details.direction).contact, details.contact);
    }
    return changes;
}

} // namespace

Document saveDetails(App& app, const Document& opened, const Details& details, Purpose purpose)
{
    using Outcome = MoveResult::Outcome;

    const Values changes = changesOf(app.user, opened, details, purpose);
    MoveResult result = relocate(app.project(), opened, changes);
    if (result.outcome == Outcome::FileMissing) {
        app.dialogs.warn("The underlying document cannot be found, it may not be available to you or it may be "
                         "missing.\nCHECK WITH DOCUMENT ORIGINATOR BEFORE CONTINUING",
                         "Problem");
        // A superuser's details are saved all the same, but he is told that the file did not go with them.
        if (app.user.superUser && purpose == Purpose::Edit && opened.direction == Direction::Outgoing) {
            result = relocate(app.project(), opened, changes, MissingFile::Accept);
            if (result.outcome == Outcome::Saved)
                app.dialogs.warn("Unable to Move Document.", "System Problem");
        }
    }

    if (result.outcome == Outcome::Blocked)
        app.dialogs.warn("Unable to Move Document.", "System Problem");
    else if (result.outcome == Outcome::DocumentGone)
        app.dialogs.warn(documentGone, "Problem");
    return result.saved;
}

} // namespace corvanelle
