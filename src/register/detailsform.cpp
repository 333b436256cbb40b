/*
 * Builds the boxes for a document's details according to purpose and direction, then reads them
 * back as checked Details. details() begins with a copy of start_, so whatever has no box on this
 * form keeps its starting value. Some handlers are set up before the boxes they fill exist; they
 * reach them through `this` when they run. Subclasses get the result from checkedDetails(), which
 * refuses at the first omission.
 */
#include "register/detailsform.h"

#include "library/lookups.h"
#include "library/privacy.h"
#include "reference/registerbox.h"
#include "reference/vocabulary.h"
#include "register/correspondentboxes.h"

namespace corvanelle {
namespace {

// A value that the user left alone is kept exactly, whatever a box makes of its line ends.
template <typename Value>
void readChange(const EntryBox* box, Value& value)
{
    // A null box or an untouched one leaves the value that came from start_.
    if (box && box->isModified())
        value = std::get<Value>(box->content());
}

template <typename Value>
void read(const EntryBox* box, Value& value)
{
    // The member's own type (text, date or flag) selects what is taken from the box, so it has to
    // match the kind of box.
    if (box)
        value = std::get<Value>(box->content());
}

} // namespace

DetailsForm::DetailsForm(App& app, const Setup& setup)
    : Form(app, setup.name, setup.caption), purpose_(setup.purpose), start_(setup.start)
{
    Panel& halves = addRow();
    Panel& left = halves.addColumn(2);
    if (isEditing()) {
        addStoredCorrespondent(left, setup.edited);
        onOpened([this] { title_->setFocus(); });
    } else {
        if (purpose_ != Purpose::DelegateLetters)
            addChosenCorrespondent(left);
        addChosenType(left);
    }
    addFiling(left);

    Panel& right = halves.addColumn(3);
    addSubject(right);
    // Without either right there are no ticks, and the flags in start_ pass through details()
    // unchanged.
    if (purpose_ != Purpose::DelegateLetters && (app.user.allowPrivate || app.user.allowSecure))
        addPrivacy(right.addRow(" "));
}

std::optional<Details> DetailsForm::checkedDetails()
{
    Details entered = details();
    if (const auto omission = firstOmission(purpose_, entered)) {
        refuse(omission->message, "Problem", boxOf(omission->detail));
        return std::nullopt;
    }
    // Comes after the checks, so that no words are offered from a form that has just been refused.
    if (purpose_ != Purpose::EditFromList)
        offerNewKeywords(app(), keywordsIn(keywords_));
    return entered;
}

void DetailsForm::addChosenCorrespondent(Panel& panel)
{
    const CorrespondentBoxes boxes =
        addCorrespondentBoxes(panel, {.company = start_.company,
                                      .contact = start_.contact,
                                      .companyLabel = isOutgoing() ? "Company" : "From Company",
                                      .companies = isOutgoing() ? Ceased::LeftOut : Ceased::Included,
                                      .contacts = purpose_ == Purpose::Compose ? Ceased::LeftOut : Ceased::Included});
    company_ = boxes.company;
    contact_ = boxes.contact;
    // An incoming document has no address to fill in from the contact.
    if (!isOutgoing())
        return;

    // Copies `boxes`, which is local, but reaches address_ through `this`: addSubject() creates
    // that box later, and a copy of the pointer taken here would be null.
    const auto fillAddress = [this, boxes] {
        address_->enter(findContact(project(), boxes.company->value(), boxes.contact->value())[kalcont::ADDRESS]);
    };
    contact_->setRequired();
    contact_->onChanged(fillAddress);
    contact_->onLeft(fillAddress);
    company_->onEdited(fillAddress); // another company may have a contact of the same code
}

void DetailsForm::addChosenType(Panel& panel)
{
    const TypeUse use = purpose_ == Purpose::DelegateLetters ? TypeUse::Events : TypeUse::Ordinary;
    const Choices types = isOutgoing() ? outgoingTypeChoices(project(), use) : incomingTypeChoices(project());
    ListBox* list = panel.addList("Document Type", types, start_.type);
    type_ = list;
    list->setRequired();
    if (!isOutgoing())
        return;

    // Takes the category stored with the chosen type and puts it in place of the current one.
    // category_ is still null at this point; addFiling() sets it later in the constructor.
    const auto proposeCategory = [this, list] {
        category_->setValue(project().kaldtyp().find(KALDTYP1, list->value())[kaldtyp::CATCODE]);
    };
    list->onChanged(proposeCategory);
    list->onLeft(proposeCategory);
}

void DetailsForm::addStoredCorrespondent(Panel& panel, const Document& edited)
{
    // The contact can be changed only under Purpose::Edit and with owner rights. The company needs
    // more: the document must also be public and not secure. Disabled boxes are still read back by
    // details().
    const bool mayChange = purpose_ == Purpose::Edit && hasOwnerRights(app().user, edited);
    company_ = panel.addCode("Company", start_.company, kalin::COMPREF.width);
    company_->widget()->setEnabled(mayChange && start_.isPublic && !start_.secure);
    contact_ = panel.addCode("Contact", start_.contact, kalin::NAMEREF.width);
    contact_->widget()->setEnabled(mayChange);
    if (edited.isCopy())
        panel.addCode("Copy of", edited[kalin::DOCPARENT], kalin::DOCPARENT.width)->setEnabled(false);
    panel.addCode("Document Type", start_.type, kalin::DOCTYPE.width)->setEnabled(false);
}

void DetailsForm::addFiling(Panel& panel)
{
    owner_ = panel.addDropDown(isOutgoing() ? "Originator" : "Addressee", userChoices(project()), start_.owner);
    owner_->setRequired();
    owner_->setEnabled(!isEditing());
    date_ = panel.addDate(isOutgoing() ? "Date Raised" : "Date", start_.date);
    date_->addCalendar();
    category_ = panel.addDropDown("Category", categoryChoices(project()), start_.category);
    category_->setRequired();
}

void DetailsForm::addSubject(Panel& panel)
{
    const bool fromList = purpose_ == Purpose::EditFromList;
    // Lays the starting details out as a record, because the keyword boxes take their first values
    // from a document's fields.
    const Row draft = Row().with(commonValues(app().user, start_));

    title_ = panel.addText("Title/Subject", start_.title, kalin::DOCTITLE.width);
    title_->addSpellingButton("Checking Spelling in 'Title'");
    theirRef_ = panel.addText("Their Ref.", start_.theirRef, kalin::OTHREF.width);
    keywords_ = addKeywordBoxes(panel, draft, fromList ? Pickers::Without : Pickers::With);
    if (isOutgoing() && purpose_ != Purpose::DelegateLetters)
        address_ = panel.addMemo("Address", start_.address, 5);
    comments_ = panel.addMemo("Comments / Notes", start_.comments);
    comments_->addSpellingButton("Checking Spelling in 'Comments'");

    const RegisterBoxes numbers =
        addRegisterBoxes(panel, draft, fromList ? NumberEntry::AlwaysAligned : NumberEntry::FollowsLink);
    enquiry_ = numbers.enquiry;
    job_ = numbers.job;
}

void DetailsForm::addPrivacy(Panel& panel)
{
    if (app().user.allowPrivate)
        public_ = panel.addTick("Public", start_.isPublic);
    if (app().user.allowSecure)
        secure_ = panel.addTick("Secure", start_.secure);
    if (!public_ || !secure_)
        return;

    // With both ticks, Secure can be set only while Public is off. Ticking Public clears Secure
    // and then locks it; unticking it unlocks Secure, still clear.
    secure_->setEnabled(!start_.isPublic);
    public_->onChanged([this] {
        secure_->setValue(false);
        secure_->setEnabled(!public_->value());
    });
}

Details DetailsForm::details() const
{
    Details entered = start_;
    read(company_, entered.company);
    read(contact_, entered.contact);
    read(type_, entered.type);
    read(owner_, entered.owner);
    read(date_, entered.date);
    read(category_, entered.category);
    read(title_, entered.title);
    read(theirRef_, entered.theirRef);
    // There is no null check here: addSubject() makes the keyword boxes whatever the purpose.
    std::ranges::transform(keywords_, entered.keywords.begin(), &WordBox::value);
    readChange(address_, entered.address);
    readChange(comments_, entered.comments);
    read(enquiry_, entered.enqNo);
    read(job_, entered.jobNo);
    read(public_, entered.isPublic);
    read(secure_, entered.secure);
    return entered;
}

QWidget* DetailsForm::boxOf(Detail detail) const
{
    // Relies on requirements() naming only details whose box this purpose has. DelegateLetters,
    // for example, has no contact box, and its list does not ask for a contact.
    switch (detail) {
    case Detail::Company: return company_->widget();
    case Detail::Contact: return contact_->widget();
    case Detail::Type: return type_->widget();
    case Detail::Date: return date_;
    case Detail::Category: return category_;
    case Detail::Title: return title_;
    case Detail::Keywords: break;
    }
    return keywords_.front();
}

} // namespace corvanelle
