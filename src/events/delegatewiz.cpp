/*
 * Takes search criteria for contacts and opens the list of those found. On a search, criteria()
 * gathers the boxes, findCandidates fills a work table from them and showCandidates presents it.
 */
#include "events/candidates.h"
#include "events/innerforms.h"
#include "forms/form.h"
#include "reference/companyboxes.h"
#include "reference/wordbox.h"

namespace corvanelle {
namespace {

constexpr int interestBoxes = 4;
constexpr int longestComments = 30;

class DelegateWiz : public Form {
public:
    DelegateWiz(App& app, const Row& event);

private:
    CandidateCriteria criteria() const;
    void search(const Row& event);

    CompanyBoxes recipient_{*this};
    std::vector<WordBox*> interests_;
    TextBox* comments_;
};

DelegateWiz::DelegateWiz(App& app, const Row& event) : Form(app, "DELEGATEWIZ", "Delegate Wizard")
{
    for (int box = 1; box <= interestBoxes; ++box) {
        // Only the first box has a real caption, so each gets a numbered accessible name, from
        // "Interest 1" to "Interest 4", to tell them apart.
        interests_.push_back(addInterestBox(*this, box == 1 ? "&Interests" : " "));
        interests_.back()->setAccessibleName("Interest " + QString::number(box));
    }
    comments_ = addCode("Co&mments / Notes", {}, longestComments);
    comments_->addRemark("(Contains)");

    addMainButton("&Search Contacts for Delegates", [this, &event] {
        search(event);
    })->setEmphasis(Button::Emphasis::Marked);
    addCloseButton();
}

CandidateCriteria DelegateWiz::criteria() const
{
    CandidateCriteria criteria{
        .company = recipient_.company->value(), .contact = recipient_.contact->value(), .comments = comments_->value()};
    // Blank boxes are left out, because findCandidates requires each key in the list to be held.
    // Two filled boxes out of four give two keys.
    for (const WordBox* interest : interests_) {
        if (!interest->isEmpty())
            criteria.interests.push_back(interest->key());
    }
    return criteria;
}

void DelegateWiz::search(const Row& event)
{
    Table candidates = findCandidates(app(), event, criteria());
    // With no hits the wizard stays open, so that the criteria can be changed and searched again.
    // Otherwise it closes once showCandidates returns, whatever was done there.
    if (candidates.rows().empty()) {
        refuse("No Contacts matching your criteria was found.", "No Records Found");
        return;
    }
    showCandidates(app(), event, candidates);
    finish();
}

} // namespace

void showDelegateWiz(App& app, const Row& event)
{
    DelegateWiz(app, event).run();
}

} // namespace corvanelle
