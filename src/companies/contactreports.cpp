/*
 * Offers a form of buttons that preview the company list, three contact lists and three sizes of
 * label sheet. The rows of the lists are chosen while the form is built, but a report's content is
 * put together when its button is pressed. The label buttons open a second form for the contact
 * that this one was given.
 */
#include "companies/companyforms.h"
#include "companies/contactlists.h"
#include "companies/labelform.h"
#include "forms/reporting.h"

namespace corvanelle {

namespace {

class ContactReports : public Form {
public:
    ContactReports(App& app, const Rows& companies, const Row& company, Row contact)
        : Form(app, "REPORT", "Contact Reports"), company_(company), contact_(std::move(contact))
    {
        const Table& contacts = project().kalcont();
        const QString reference = company[kalcomp::COMPREF];

        addHeading("Report Options");
        // Captures its own Rows object, so the button does not lean on the constructor's
        // parameter.
        Panel::addButton("List Companies",
                         [&app, companies] { previewReport(app, "COMPANIES", companyList(companies)); });
        addContactList("Full, Detailed List of All Contacts", "ALLCONTACTS", contacts.rows(KALCONT1))->setFocus();
        addContactList("Condensed List All Contacts", "SHORTCONTACTS", contacts.rows(KALCONT1));
        // In a button caption a single & marks the shortcut key, so reference "A&B" is written
        // "A&&B" to show as it is. The replacement works on a copy, as the plain reference is
        // still needed for the lookup below.
        addContactList("List Contacts for : " + QString(reference).replace('&', "&&"), "CONTACTS",
                       contacts.rows(KALCONT1, reference));
        addLabels("&Label (16 per A4 Sheet)", sixteenLabels);
        addLabels("La&bel (14 per A4 Sheet)", fourteenLabels);
        addLabels("L&abel (8 per A4 Sheet)", eightLabels);
        addCloseButton();
    }

private:
    Button* addContactList(const QString& caption, const QString& layout, const Rows& contacts)
    {
        return Panel::addButton(caption, [this, layout, contacts] {
            previewReport(app(), layout, contactList(project(), contacts, company_));
        });
    }

    void addLabels(const QString& caption, const LabelPaper& paper)
    {
        // The paper is held by reference, which holds good for the constants passed above, as they
        // last as long as the program.
        Panel::addButton(caption, [this, &paper] { LabelForm(app(), paper, contact_).run(); });
    }

    Row company_;
    Row contact_;
};

} // namespace

void showContactReports(App& app, const Rows& companies, const Row& company, const Row& contact)
{
    ContactReports(app, companies, company, contact).run();
}

} // namespace corvanelle
