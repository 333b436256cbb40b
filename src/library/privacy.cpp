/*
 * Builds the rights on one another: mayEdit adds public documents to owner rights, mayOpen also
 * asks about the original, and mayRead lets recipients in as well.
 */
#include "library/privacy.h"

#include "library/documentlookups.h"

namespace corvanelle {

bool hasOwnerRights(const User& user, const Document& document)
{
    // The document is tested first, so that even a superuser has no rights to one that is false.
    return document && (user.superUser || user.code == document.owner() || user.code == document[kalin::ENTEREDBY]);
}

bool mayEdit(const User& user, const Document& document)
{
    return document[kalin::DOCPUBLIC] || hasOwnerRights(user, document);
}

bool mayOpen(const App& app, const Document& document)
{
    if (!mayEdit(app.user, document))
        return false;
    const Document original = originalOf(app.project(), document);
    return !original || mayEdit(app.user, original);
}

bool mayRead(const App& app, const Document& document)
{
    // The distribution is looked up under the original's key, so a recipient may read even where
    // mayOpen refuses.
    return mayOpen(app, document) || (document && recipientRow(app.project(), document.originalKey(), app.user.code));
}

QString docTitle(const User& user, const Document& document)
{
    return mayEdit(user, document) ? document[kalin::DOCTITLE] : privateTitle;
}

} // namespace corvanelle
