/*
 * Shows the forms for adding and editing a company. The base class builds the common boxes, checks
 * the reference and leaves the storing to write(), which each subclass supplies. A row from
 * write() closes the form and becomes the result of saved(); an empty one leaves it open for
 * another try. Adding goes to addCompany, editing to saveCompany.
 */
#include "companies/companychange.h"
#include "companies/companyforms.h"
#include "companies/companyrules.h"
#include "companies/reachboxes.h"
#include "forms/form.h"
#include "forms/look.h"
#include "reference/choices.h"

namespace corvanelle {

namespace {

// What adding and editing have in common.
class CompanyForm : public Form {
public:
    // Runs the form to its end. Closing it without a successful save leaves saved_ empty, which
    // tells the caller that nothing was stored.
    Row saved()
    {
        selectAllOnEntry(*this);
        run();
        return saved_;
    }

protected:
    CompanyForm(App& app, const QString& name, const QString& caption, const Row& company) : Form(app, name, caption)
    {
        addHeading(caption);
        // Made from a text and a width, not from a row and a field like the boxes below. The
        // reference goes to write() on its own, and addCompany and saveCompany put it among the
        // details themselves.
        reference_ = addCode("Company Ref.", company[kalcomp::COMPREF], kalcomp::COMPREF.width);
        addText("Name", company, kalcomp::NAME);
        addText("Description", company, kalcomp::DESC);
        addReachBoxes(*this, company);
        addMemo("Address", company, kalcomp::ADDRESS, 5);
        addMemo("Comments", company, kalcomp::COMMENTS, 3);
        // write() is pure virtual, so it may be called only from the click, when the subclass is
        // complete, and not from this constructor.
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

    // Empty when the save was refused.
    virtual Row write(const QString& reference) = 0;

    TextBox* reference_;

private:
    void save()
    {
        // Checked here for both forms, so write() can rely on a reference that is not empty.
        if (reference_->isEmpty()) {
            refuse("Sorry - You must complete the Company Ref.", "Error", reference_);
            return;
        }
        // By now the user has been told why a save failed, so only the focus goes back to the
        // reference.
        saved_ = write(reference_->value());
        if (saved_)
            finish();
        else
            reference_->setFocus();
    }

    Row saved_;
};

class AddCompany : public CompanyForm {
public:
    explicit AddCompany(App& app) : CompanyForm(app, "ADDCOMPANY", "Add Company", {})
    {
        // Typed as a code here, whereas EditCompany offers the contacts stored for the company.
        addCode("Main Contact", Row(), kalcomp::CONTACT);
    }

private:
    Row write(const QString& reference) override
    {
        Row company = addCompany(project(), reference, values());
        if (!company)
            refuse("Sorry - Company Already exists", "Error");
        return company;
    }
};

// Remembers the reference under which the form was opened, because the box may hold another by the
// time of saving. Opened as AB and altered to AC, it calls saveCompany with AB as stored and AC as
// the new reference.
class EditCompany : public CompanyForm {
public:
    EditCompany(App& app, const Row& company)
        : CompanyForm(app, "EDITCOMPANY", "Edit Company", company), storedReference_(company[kalcomp::COMPREF])
    {
        look::setBold(reference_);
        // Only a super user can alter the reference. For others it stays equal to the stored one,
        // so their save is a plain update.
        reference_->setEnabled(app.user.superUser);

        // Looked up by the stored reference, since the contacts are filed under that until a
        // change has gone through.
        const Choices contacts = contactChoices(project(), storedReference_);
        bind(addDropDown("Main Contact", contacts, company[kalcomp::CONTACT]), kalcomp::CONTACT);
        if (app.user.superUser)
            addTick("Cease Correspondence", company, kalcomp::FLAG);
    }

private:
    Row write(const QString& reference) override { return saveCompany(app(), storedReference_, reference, changes()); }

    QString storedReference_;
};

} // namespace

Row showAddCompany(App& app)
{
    return AddCompany(app).saved();
}

Row showEditCompany(App& app, const Row& company)
{
    return EditCompany(app, company).saved();
}

} // namespace corvanelle
