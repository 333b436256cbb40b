/*
 * Leads the user through the doubtful words of a text, one at a time. The Proofreader holds the
 * text and knows the current word; the form displays them, and each choice tells the reader what
 * to do, then shows the next word or finishes the form. The caller gets the reader's text back, or
 * nothing after a cancel.
 */
#include "forms/spellcheck.h"

#include "forms/form.h"
#include "library/proofreader.h"

namespace corvanelle {
namespace {

constexpr int longestReplacement = 60;

// The reader must still have a doubtful word when the form opens, since showDoubtful asks for it
// at once.
class Spellcheck : public Form {
public:
    Spellcheck(App& app, const QString& caption, Proofreader& reader);

private:
    Button* addChoice(Panel& panel, const QString& caption, const Action& settle);
    void showDoubtful();
    void markDoubtful();

    Proofreader& reader_;
    MemoBox* text_ = nullptr;
    TextBox* doubtful_ = nullptr;
    TextBox* replacement_ = nullptr;
    ListBox* suggestions_ = nullptr;
};

Spellcheck::Spellcheck(App& app, const QString& caption, Proofreader& reader)
    : Form(app, "SPELLCHECK", caption), reader_(reader)
{
    text_ = addMemo({}, QString());
    text_->setAccessibleName("Text");
    text_->setReadOnly(true);
    // Keeps Tab and mouse clicks from taking the focus away from the boxes for the word.
    text_->setFocusPolicy(Qt::NoFocus);

    Panel& sides = addRow();
    Panel& word = sides.addColumn();
    doubtful_ = word.addDisplay("Not in Dictionary", {}, longestReplacement);
    replacement_ = word.addText("Change &To", {}, longestReplacement);
    suggestions_ = word.addList("&Suggestions", {}, {});
    // This column would show the empty second halves of the choices that showDoubtful makes.
    suggestions_->hideColumn(1);
    // A picked suggestion is copied to the replacement box, so both change buttons read their word
    // from one place.
    suggestions_->onChanged([this] { replacement_->setValue(suggestions_->value()); });

    Panel& choices = sides.addColumn(0);
    Button* change = addChoice(choices, "&Change", [this] { reader_.change(replacement_->value()); });
    change->setDefault(true);
    change->setEmphasis(Button::Emphasis::Bold);
    // Queued, because the click refills the list, which must not happen while the list is still
    // handling the double click on one of its items.
    connect(suggestions_, &QTreeWidget::itemDoubleClicked, change, &Button::click, Qt::QueuedConnection);
    addChoice(choices, "Change A&ll", [this] { reader_.changeAll(replacement_->value()); });
    addChoice(choices, "&Ignore", [this] { reader_.ignore(); });
    addChoice(choices, "I&gnore All", [this] { reader_.ignoreAll(); });
    addChoice(choices, "&Add to Dictionary", [this] { reader_.addToOwnWords(); });

    rightButtons().addButton("&Finish", [this] { finish(); })->setToolTip("Keeps the changes made so far");
    addCloseButton("Cancel");
    onOpened([this] { showDoubtful(); });
}

// `settle` has to move the reader on, or the same word is shown again. The reader is asked for
// another word only while it is not finished.
Button* Spellcheck::addChoice(Panel& panel, const QString& caption, const Action& settle)
{
    return panel.addButton(caption, [this, settle] {
        settle();
        if (reader_.finished())
            finish();
        else
            showDoubtful();
    });
}

void Spellcheck::showDoubtful()
{
    const QString word = reader_.doubtful().text;
    const QStringList suggested = reader_.suggestions();
    Choices choices;
    for (const QString& suggestion : suggested)
        choices.push_back({suggestion, {}});

    markDoubtful();
    doubtful_->setValue(word);
    suggestions_->setChoices(choices);
    suggestions_->setValue(suggested.value(0));
    // Starts with the first suggestion, or with the doubtful word itself when there is none, ready
    // to be corrected by hand.
    replacement_->setValue(suggested.value(0, word));
    replacement_->setFocus();
    replacement_->selectAll();
}

void Spellcheck::markDoubtful()
{
    text_->setValue(reader_.text());

    // In the box a line break is one character.
    const Word& word = reader_.doubtful();
    // The reader counts "\r\n" as two characters, so one is taken off for each line break before
    // the word. In "one\r\ntwo\r\nthre" the last word starts at 10 for the reader and at 8 in the
    // box.
    const qsizetype start = word.start - reader_.text().left(word.start).count("\r\n");
    QTextCursor cursor(text_->document());
    cursor.setPosition(start);
    cursor.setPosition(start + word.text.size(), QTextCursor::KeepAnchor);
    text_->setTextCursor(cursor);
}

} // namespace

std::optional<QString> checkSpelling(App& app, const QString& caption, const QString& text)
{
    Proofreader reader(app.workstation, text);
    // A text without doubtful words opens no form and is returned below like an accepted one.
    if (reader.finished())
        app.dialogs.show({"No spelling mistakes were found.", caption, Message::Icon::Information});
    else if (!Spellcheck(app, caption, reader).run())
        return std::nullopt;
    return reader.text();
}

} // namespace corvanelle
