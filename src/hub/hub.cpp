#include "hub/hub.h"

#include "hub/commentspage.h"
#include "hub/companylist.h"
#include "hub/contactlist.h"
#include "hub/documentpage.h"
#include "hub/eventspage.h"
#include "hub/legends.h"
#include "library/lookups.h"
#include "library/texts.h"
#include "platform/files/step.h"

#include <QScopedValueRollback>

namespace corvanelle {

namespace {

// Holds the lists and pages, and passes each change of the selection on to them.
class Companies : public Form {
public:
    explicit Companies(App& app) : Form(app, "COMPANIES", "Companies & Contacts")
    {
        Panel& lists = addRow();
        companies_.emplace(lists.addColumn(2), [this] { contacts_->add(); });
        contacts_.emplace(lists.addColumn(3), companies_->grid());
        addThePages();
        addButton("Legends...", [this] { showLegends(); })->withIcon("legend");
        addCloseButton();
        fillScreen(0.9, 0.8);

        companies_->grid().onCurrentChanged([this] { companyChanged(); });
        contacts_->grid().onCurrentChanged([this] { contactChanged(); });
        onActivated([this] { reread(); });
    }

private:
    void addThePages()
    {
        const DocumentPage::Requests requests{.refresh = [this] { refresh(); },
                                              .select = [this](const Document& document) { select(document); }};
        pages_ = addPages();
        documents_.emplace_back(addPage("Outgoing Documents", "outgoing", LegendPage::Outgoing), Direction::Outgoing,
                                selection_, requests);
        companyComments_.emplace(addPage("Company Comments", "company", LegendPage::Companies),
                                 "Comments on the company", project().kalcomp(), kalcomp::COMMENTS);
        contactComments_.emplace(addPage("Contact Comments", "contact", LegendPage::Contacts),
                                 "Comments on the contact", project().kalcont(), kalcont::COMMENTS);
        if (project().settings.recvMail) {
            documents_.emplace_back(addPage("Incoming Documents", "incoming", LegendPage::Incoming),
                                    Direction::Incoming, selection_, requests);
        }
        if (app().user.superUser || app().user.allowEvents)
            events_.emplace(addPage("Events && Attendances", "event", LegendPage::Companies), selection_);
    }

    Panel& addPage(const QString& caption, const QString& icon, LegendPage legend)
    {
        legends_.push_back(legend);
        return pages_->addPage(caption, icon);
    }

    void companyChanged()
    {
        const bool same = isSame(selection_.company, companies_->grid().current());
        selection_.company = companies_->grid().current();
        if (same) {
            contacts_->grid().refresh();
            return;
        }
        companyComments_->show(selection_.company, selection_.compRef());
        if (!positioning_)
            documents_.front().list().followCompany();
        contacts_->show(selection_.company);
    }

    void contactChanged()
    {
        const bool same = isSame(selection_.contact, contacts_->grid().current());
        selection_.contact = contacts_->grid().current();
        if (!same) {
            contactComments_->show(selection_.contact, fullName(selection_.contact));
            if (events_)
                events_->showContact();
        }
        for (DocumentPage& page : documents_)
            page.list().grid().refresh();
    }

    void refresh() { companies_->grid().refresh(); }

    // When the user comes back from another window, perhaps after another workstation has been at work: the lists
    // read again the rows they show, and stay where the user left them. The comments he may be typing stay too.
    void reread()
    {
        const QScopedValueRollback staying(staying_, true);
        refresh();
    }

    bool isSame(const Row& shown, const Row& current) const { return staying_ && shown.number() == current.number(); }

    // The document lists stay where they are meanwhile.
    void select(const Document& document)
    {
        const QScopedValueRollback positioning(positioning_, true);
        const QString compRef = document.of(kalin::COMPREF, kalrecd::COMPREF);
        if (const Row company = findCompany(project(), compRef))
            companies_->show(company);
        if (const Row contact = findContact(project(), compRef, document.contact()))
            contacts_->grid().setCurrent(contact);
    }

    void showLegends()
    {
        showLegendCompanies(app(), legends_.at(pages_->currentIndex()));
        reread();
    }

    Selection selection_;
    bool positioning_ = false;
    bool staying_ = false;
    std::optional<CompanyList> companies_;
    std::optional<ContactList> contacts_;
    Pages* pages_ = nullptr;
    std::vector<LegendPage> legends_;   // one for each page
    std::list<DocumentPage> documents_; // the outgoing first
    std::optional<CommentsPage> companyComments_;
    std::optional<CommentsPage> contactComments_;
    std::optional<EventsPage> events_;
};

} // namespace

void showCompanies(App& app)
{
    // While the hub reads what it shows first, as it is made and as it shows itself: its wait for the user lets go
    // of the kept locks.
    const files::Step reading;
    Companies hub(app);
    hub.run();
}

} // namespace corvanelle
