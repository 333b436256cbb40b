/*
 * Shows a vocabulary as a searchable list, either to maintain it or to pick one word from it. Both
 * uses share one form: typing in the Find box moves the list to a matching word, and the same text
 * is what Add stores. The form lives only for the call that opens it.
 */
#include "reference/wordforms.h"

#include "reference/listforms.h"
#include "reference/vocabulary.h"

namespace corvanelle {
namespace {

class WordList : public Form {
public:
    WordList(App& app, const Vocabulary& vocabulary, const QString& name)
        : Form(app, name, vocabulary.caption),
          vocabulary_(vocabulary),
          find_(addCode("&Find", {}, vocabulary.word.width)),
          list_(addGrid(vocabulary.caption, 14))
    {
        list_->addColumn(vocabulary.heading, vocabulary.word);
        list_->setRows(project().table(vocabulary.table).rows(vocabulary.tag));
        find_->onChanged([this] { goTo(find_->value()); });

        // Applies to the pickers too: a user with this right can add a missing word while choosing
        // one.
        if (mayChange(app.user, vocabulary)) {
            addButton("&Add", [this] { addTyped(); })->withIcon("add");
            addButton("&Delete", [this] { deleteCurrent(); })->withIcon("delete");
        }
    }

    void maintain()
    {
        addCloseButton();
        run();
    }

    std::optional<QString> pick(const QString& start)
    {
        goTo(start);
        return pickFrom(*this, *list_, "&Select", vocabulary_.word);
    }

private:
    void goTo(const QString& text)
    {
        // No match leaves the current row where it was.
        if (const Row word = findWord(project(), vocabulary_, text))
            list_->setCurrent(word);
    }

    void addTyped()
    {
        if (find_->isEmpty())
            return;
        list_->setCurrent(addWord(project(), vocabulary_, find_->value()));
        list_->setFocus();
    }

    void deleteCurrent()
    {
        if (list_->current())
            project().table(vocabulary_.table).remove(list_->current());
        list_->refresh();
        list_->setFocus();
    }

    // Members are initialised in this order, so the Find box is added before the grid. The
    // vocabulary is only referred to and must outlive the form.
    const Vocabulary& vocabulary_;
    TextBox* find_;
    Grid* list_;
};

} // namespace

void showKeywords(App& app)
{
    WordList(app, keywordList, "KEYWORDS").maintain();
}

void showInterests(App& app)
{
    WordList(app, interestList, "INTERESTS").maintain();
}

std::optional<QString> selKeyw(App& app, const QString& start)
{
    return WordList(app, keywordList, "SELKEYW").pick(start);
}

std::optional<QString> selInterest(App& app, const QString& start)
{
    // Picking nothing clears the remembered interest instead of leaving the earlier one.
    std::optional<QString> interest = WordList(app, interestList, "SELINTEREST").pick(start);
    app.remembered.interest = interest.value_or(QString());
    return interest;
}

} // namespace corvanelle
