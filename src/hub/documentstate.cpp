/*
 * Works out, for one document, the flags that a document page turns into enabled buttons and
 * marked captions.
 */
#include "hub/documentstate.h"

#include "library/documentlookups.h"
#include "library/privacy.h"
#include "register/operations.h"

namespace corvanelle {

DocumentState stateOf(const App& app, const Document& document)
{
    if (!document)
        return {.mayView = app.user.superUser, .mayEdit = app.user.superUser};

    const Project& project = app.project();
    DocumentState state{.mayView = mayView(app, document, Caller::Hub), .mayEdit = mayEdit(app.user, document)};
    // The rights above are judged on the record itself, but these marks on its original. Without
    // an original they keep their false defaults.
    if (const Document original = originalOf(project, document)) {
        state.distributed = !distributionOf(project, original.key()).empty();
        state.hasRemarks = isCommentByDocNo(project, original.key());
        state.hasAttachments = isAttByDocNo(project, original.key());
    }
    return state;
}

} // namespace corvanelle
