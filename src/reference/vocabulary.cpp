#include "reference/vocabulary.h"

#include "library/product.h"

namespace corvanelle {

bool mayChange(const User& user, const Vocabulary& vocabulary)
{
    return user.superUser || (vocabulary.openToEventUsers && user.allowEvents);
}

Row findWord(const Project& project, const Vocabulary& vocabulary, const QString& text)
{
    return project.table(vocabulary.table).find(vocabulary.tag, Leading{text});
}

Row addWord(Project& project, const Vocabulary& vocabulary, const QString& text)
{
    const Row added =
        project.table(vocabulary.table).appendUnlessFound(vocabulary.tag, {Leading{text}}, {{vocabulary.word, text}});
    return added ? added : findWord(project, vocabulary, text);
}

void offerNewKeywords(App& app, const QStringList& keywords)
{
    const QString question = "[%1] is new to %2, Do you want to add it to the list of keywords?";
    for (const QString& keyword : keywords) {
        if (keyword.isEmpty() || findWord(app.project(), keywordList, keyword))
            continue;
        if (app.dialogs.ask(question.arg(keyword, systemName), "Add Keyword"))
            addWord(app.project(), keywordList, keyword);
    }
}

Row addContactInterest(App& app, const QString& company, const QString& contact, const QString& interest)
{
    Project& project = app.project();
    const QString question = "[%1] is new to %2, do you want to add it to the Picklist.";
    if (!findWord(project, interestList, interest) &&
        app.dialogs.ask(question.arg(interest, systemName), "New Interest"))
        addWord(project, interestList, interest);

    const Row added = project.kalcinte().appendUnlessFound(
        KALCINT1, {company, contact, interest},
        {{kalcinte::COMPREF, company}, {kalcinte::NAMEREF, contact}, {kalcinte::INTEREST, interest}});
    return added ? added : project.kalcinte().find(KALCINT1, company, contact, interest);
}

} // namespace corvanelle
