#include "distribution/distributionforms.h"

#include "distribution/editor.h"
#include "distribution/recipients.h"
#include "library/documentlookups.h"
#include "library/privacy.h"
#include "library/viewing.h"

namespace corvanelle {

void distributeNewDocument(App& app, const Document& document)
{
    makeDefaultDistribution(app, document);
    showEditor(app, document);
}

void showDistribution(App& app, const DocumentKey& document)
{
    const Document original = locateOriginal(app, document);
    if (!original)
        return;
    if (!distributionOf(app.project(), original.key()).empty())
        markReviewed(app.project(), original.key());
    else if (hasOwnerRights(app.user, original))
        offerDefaultDistribution(app, original);
    showEditor(app, original);
}

} // namespace corvanelle
