/*
 * Shows the forms for adding and editing a contact. The shared constructor fills the boxes from
 * two sources: `person`, empty for a new contact, and `start`, which holds the reference, the
 * reach details, the address and the comments. The save button checks the reference and calls the
 * subclass's save(), which sets saved_ for saved() to return once the form has closed.
 */
#include "companies/companyforms.h"
#include "companies/contactrules.h"
#include "companies/reachboxes.h"
#include "forms/form.h"
#include "library/lookups.h"

namespace corvanelle {

namespace {

// What adding and editing have in common.
class ContactForm : public Form {
public:
    Row saved()
    {
        selectAllOnEntry(*this);
        run();
        return saved_;
    }

protected:
    // When adding, `start` is what proposeContact made from the company. When editing, it is built
    // from the same stored row as `person`, so both sources agree.
    ContactForm(App& app, const QString& name, const QString& caption, const QString& company, const Row& person,
                const ContactProposal& start)
        : Form(app, name, caption), company_(company)
    {
        addHeading(caption);
        Panel& halves = addRow();
        Panel& left = halves.addColumn();
        left.addDisplay("Company Ref.", company, kalcont::COMPREF.width);
        left.addText("Title", person, kalcont::TITLE);
        forename_ = left.addText("Forename", person, kalcont::FORENAME);
        left.addText("Surname", person, kalcont::SURNAME);
        // Comes from `start`, so a new contact opens with the proposed reference. It is handed to
        // the rules apart from the other values.
        reference_ = left.addCode("Contact Ref.", start.reference, kalcont::NAMEREF.width);
        salutation_ = left.addText("Salutation", person, kalcont::GREETING);
        left.addText("Position", person, kalcont::POSITION);
        addReachBoxes(left, start.details);

        Panel& right = halves.addColumn();
        right.addMemo("Address", start.details, kalcont::ADDRESS, 6);
        // Needs a stored contact as well as a super user, so a new contact never shows this tick.
        if (person && app.user.superUser)
            right.addTick("Cease Correspondence", person, kalcont::FLAG);
        // The comments arrive as plain text and not as a row, so the box has to be tied to its
        // field by hand.
        comments_ = bind(right.addMemo("Comments", start.comments, 6), kalcont::COMMENTS);

        // save() is reached only with a reference in the box. The subclasses do not test it again.
        addMainButton("&Save", [this] {
            if (reference_->isEmpty())
                refuse("Sorry - You must complete the Contact ID.", "Error", reference_);
            else
                save();
        });
        addCloseButton();
    }

    virtual void save() = 0;

    QString company_;
    TextBox* forename_;
    TextBox* reference_;
    TextBox* salutation_;
    MemoBox* comments_;
    // Stays empty until a save has succeeded.
    Row saved_;
};

class AddContact : public ContactForm {
public:
    AddContact(App& app, const QString& company, const ContactProposal& proposal)
        : ContactForm(app, "ADDCONTACT", "Add Contact", company, {}, proposal)
    {
        // On leaving Forename its text is passed on as the salutation: Ann typed there is entered
        // as Ann.
        forename_->onLeft([this] { salutation_->enter(forename_->value()); });
    }

private:
    // A refused reference keeps the form open with the focus on it, so that the user can try
    // another without losing the rest.
    void save() override
    {
        saved_ = addContact(project(), company_, reference_->value(), values());
        if (saved_)
            finish();
        else
            refuse("Sorry - Contact ID Already exists", "Error", reference_);
    }
};

class EditContact : public ContactForm {
public:
    EditContact(App& app, const QString& company, const QString& reference, const Row& contact)
        : ContactForm(app, "EDITCONTACT", "Edit Contact", company, contact,
                      {reference, contact, contact[kalcont::COMMENTS]})
    {
        // Saving finds the contact by this box, so it must keep the stored reference. It can still
        // be clicked, for instance to copy the text, but the Tab key passes it by.
        reference_->setReadOnly(true);
        reference_->setFocusPolicy(Qt::ClickFocus);
        comments_->setFocus();
    }

private:
    void save() override
    {
        // The contact is looked up afresh, because it may have been removed while the form was
        // open. In that case saved_ stays empty and the user is told.
        if (const Row stored = findContact(project(), company_, reference_->value()))
            saved_ = project().kalcont().update(stored, changes());
        if (!saved_)
            refuse("Sorry - Contact ID does not exist", "Error");
        // Closes after a failure too, unlike AddContact: the reference is fixed here, so no other
        // entry could make the save succeed.
        finish();
    }
};

} // namespace

Row showAddContact(App& app, const Row& company)
{
    return AddContact(app, company[kalcomp::COMPREF], proposeContact(app, company)).saved();
}

// The row found here only fills the boxes; save() reads the contact again before it writes.
Row showEditContact(App& app, const QString& company, const QString& contact)
{
    return EditContact(app, company, contact, findContact(app.project(), company, contact)).saved();
}

} // namespace corvanelle
