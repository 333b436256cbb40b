#include "distribution/distributionforms.h"

#include "distribution/editor.h"
#include "distribution/recipients.h"
#include "library/documentlookups.h"
#include "library/viewing.h"

namespace corvanelle {
namespace {

// Those who answer for the document. A superuser who is neither is not asked, and anybody else could not shape the
// rows that the Default Distribution would make.
bool answersFor(const User& user, const Document& document)
{
    return user.code == document.owner() || user.code == document.of(kalin::ENTEREDBY, kalrecd::ENTEREDBY);
}

} // namespace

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
    // Whoever opens a distribution reviews it, and an owner who starts one from the Default Distribution has too.
    if (!distributionOf(app.project(), original.key()).empty())
        markReviewed(app.project(), original.key());
    else if (answersFor(app.user, original) && offerDefaultDistribution(app, original) &&
             original.owner() == app.user.code)
        markReviewed(app.project(), original.key());
    showEditor(app, original);
}

} // namespace corvanelle
