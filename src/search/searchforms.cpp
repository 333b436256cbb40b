/*
 * Runs the two searches and the missing-document check on one shared set of criteria boxes. A
 * form's search button has the boxes gathered into Criteria, hands them to that form's finder and
 * passes any hits on to a list window, while an empty result is reported on the way. The search
 * form can also jump straight to a document by its number. It keeps the number to give back, which
 * showSearch reads once run has returned.
 */
#include "search/searchforms.h"

#include "library/interaction.h"
#include "reference/choices.h"
#include "reference/companyboxes.h"
#include "reference/registerbox.h"
#include "reference/wordbox.h"
#include "search/criteria.h"
#include "search/hitlists.h"
#include "search/hits.h"

namespace corvanelle {
namespace {

constexpr int longestTitle = 80;
constexpr int longestPhrase = 30;

// What tells the three forms apart.
struct Variant {
    QString name;
    QString caption;
    // The defaults from here on suit both searches. The missing-document check keeps this
    // direction and replaces the other two.
    Direction direction = Direction::Outgoing;
    Choosing choosing = Choosing::Revocable;
    Pickers keywordPickers = Pickers::With;
};

TextBox* addContains(Panel& panel, const QString& label, int length)
{
    TextBox* box = panel.addCode(label, {}, length);
    box->addRemark("(Contains)");
    return box;
}

void selectOnEntry(QLineEdit* widget)
{
    // A line edit of another class lacks this setting and is passed over.
    if (auto* box = dynamic_cast<LineEdit*>(widget))
        box->setSelectOnEntry();
}

// Lays out the boxes and reads them. The derived form adds the buttons and supplies the finder,
// which find calls with the criteria as they stand at that moment.
class CriteriaForm : public Form {
protected:
    using Finder = std::function<std::vector<Row>(const Criteria&)>;

    CriteriaForm(App& app, const Variant& variant)
        : Form(app, variant.name, variant.caption), direction_(variant.direction)
    {
        const bool outgoing = variant.direction == Direction::Outgoing;
        Panel& parties = addRow();
        // Built in place here, because the boxes need a panel that does not exist before the
        // layout begins.
        correspondent_.emplace(parties.addGroup("Correspondent"), variant.choosing);
        Panel& ours = parties.addGroup("Document");
        type_ = addCriterionList(ours, "Document Type",
                                 outgoing ? outgoingTypeChoices(project()) : incomingTypeChoices(project()),
                                 variant.choosing);
        owner_ = ours.addDropDown(outgoing ? "Originator" : "Addressee", userChoices(project()), {});

        Panel& details = addGroup("Details");
        addDates(details, outgoing ? "Date Raised" : "Date Rec'd");
        category_ = details.addDropDown("Category", categoryChoices(project()), {});
        category_->setRequired(EntryBox::Refusal::Silent);
        title_ = addContains(details, "Title/Subject", longestTitle);
        theirRef_ = addContains(details, "Their Ref.", longestPhrase);
        keywords_ = addKeywordBoxes(details, {}, variant.keywordPickers);
        comments_ = addContains(details, "Comments / Notes", longestPhrase);
        numbers_ = addRegisterBoxes(details);
        // Put off until the form opens, so that boxes which a derived constructor adds later, such
        // as the document number, are found as well.
        onOpened([this] { std::ranges::for_each(findChildren<QLineEdit*>(), selectOnEntry); });
    }

    // The hits; when there are none, the user has been told, and the work table of the last search is empty too.
    std::vector<Row> find(const Finder& finder)
    {
        // A text that is not in its list is taken to match nothing, so the scan is skipped and the
        // user gets the same message as after a scan without hits. An empty box sets no limit.
        const auto canBeMet = [](const DropDownBox* box) { return box->isEmpty() || box->isListed(); };
        std::vector<Row> hits;
        if (std::ranges::all_of(std::array{correspondent_->company, owner_, category_}, canBeMet))
            hits = finder(criteria());
        if (hits.empty()) {
            makeHitTable(app(), direction_, {});
            refuse("No correspondence matching your criteria was found.", "No Records Found");
        }
        return hits;
    }

    Direction direction_;

private:
    void addDates(Panel& panel, const QString& name)
    {
        Panel& row = panel.addRow(name + " - From:");
        from_ = row.addDate({}, {});
        // The box has no label of its own, as the row carries the text, so its accessible name is
        // set by hand.
        from_->setAccessibleName(name + " - From:");
        from_->addCalendar();
        to_ = row.addDate(name + " - To", {});
        to_->addCalendar();
        row.addStretch();
    }

    // Taken afresh for each search, so the form can stay open and be searched again with changed
    // boxes.
    Criteria criteria() const
    {
        return {.company = correspondent_->company->value(),
                .contact = correspondent_->contact->value(),
                .type = type_->value(),
                .owner = owner_->value(),
                .category = category_->value(),
                .from = from_->value(),
                .to = to_->value(),
                .title = title_->value(),
                .theirRef = theirRef_->value(),
                .comments = comments_->value(),
                .keywords = keywordsIn(keywords_),
                .enqNo = numbers_.enquiry->value(),
                .jobNo = numbers_.job->value()};
    }

    std::optional<CompanyBoxes> correspondent_;
    ListBox* type_;
    DropDownBox* owner_;
    DateBox* from_ = nullptr;
    DateBox* to_ = nullptr;
    DropDownBox* category_;
    TextBox* title_;
    TextBox* theirRef_;
    KeywordBoxes keywords_{};
    TextBox* comments_;
    RegisterBoxes numbers_{};
};

class Search : public CriteriaForm {
public:
    Search(App& app, Direction direction, QString current)
        : CriteriaForm(app, {direction == Direction::Outgoing ? "SEARCH" : "SEARCHINCOMING", "Search Correspondence",
                             direction}),
          handedBack_(std::move(current)),
          number_(addGroup("Or Go Straight to a Document").addCode("Doc. Reference No.", {}, kalin::DOCNO.width))
    {
        number_->onLeft([this] { number_->setValue(typedDocumentNumber(number_->value())); });
        // A filled number box takes precedence, and the other criteria are then not looked at.
        addMainButton("&Search", [this] { number_->isEmpty() ? scan() : jump(); })->withIcon("search");
        addCloseButton();
    }

    const QString& handedBack() const { return handedBack_; }

private:
    // A number that is found becomes the result and closes the form. One that is not found leaves
    // both the form and the earlier result as they were.
    void jump()
    {
        clearKybd(app());
        const Document found = findDocument(project(), {direction_, number_->value()});
        if (!found)
            return refuse("Sorry - Document Reference No. NOT FOUND", "Not Found", number_);
        handedBack_ = found.number();
        finish();
    }

    // Leaves the form open, so several searches can follow one another. An empty text from the
    // list means that nothing was saved there, and the number held so far stays.
    void scan()
    {
        std::vector<Row> hits = find([this](const Criteria& given) { return findDocuments(app(), direction_, given); });
        if (hits.empty())
            return;
        if (const QString saved = showResults(app(), direction_, std::move(hits)); !saved.isEmpty())
            handedBack_ = saved;
    }

    // Starts as the caller's number, which is therefore what comes back when nothing is looked up
    // or saved.
    QString handedBack_;
    TextBox* number_;
};

// Passes its hits to their list and hands nothing back to the caller.
class MissingDocs : public CriteriaForm {
public:
    explicit MissingDocs(App& app)
        : CriteriaForm(app, {.name = "MISSINGDOCS",
                             .caption = "Check for 'Missing' Documents ",
                             .choosing = Choosing::Final,
                             .keywordPickers = Pickers::Without})
    {
        addMainButton("&Search", [this] { check(); })->withIcon("search");
        addCloseButton();
    }

private:
    void check()
    {
        std::vector<Row> hits = find([this](const Criteria& given) { return findMissingDocuments(app(), given); });
        if (!hits.empty())
            showLostDocs(app(), std::move(hits));
    }
};

} // namespace

QString showSearch(App& app, Direction direction, const QString& current)
{
    Search form(app, direction, current);
    form.run();
    // Copied into the return value before the form is destroyed.
    return form.handedBack();
}

void showMissingDocs(App& app)
{
    MissingDocs(app).run();
}

} // namespace corvanelle
