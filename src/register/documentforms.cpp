/*
 * Runs the forms that create, edit or copy a document's record. In the forms that save one
 * document, the main button passes the checked details to the subclass's save(), which hands the
 * recorded document to finishWith(); that ends the form and lets the caller have the document. The
 * form for copies stands apart, because it can record several recipients before it is closed and
 * returns nothing.
 */
#include "register/documentforms.h"

#include "attachments/fileboxes.h"
#include "library/documentlookups.h"
#include "library/letters.h"
#include "platform/files/files.h"
#include "register/correspondentboxes.h"
#include "register/detailsform.h"
#include "register/editing.h"
#include "register/recording.h"

#include <QFontDatabase>

namespace corvanelle {
namespace {

// A form with one button that saves a document.
class SavingForm : public DetailsForm {
public:
    using DetailsForm::DetailsForm;

    // saved_ stays empty unless finishWith() ran, so closing the form gives a document that tests
    // false.
    Document runForDocument()
    {
        run();
        return saved_;
    }

protected:
    void addButtons(const QString& saveCaption)
    {
        // Subclass constructors call addButtons(), but the virtual save() is reached only on a
        // click, when the object is complete.
        addMainButton(saveCaption, [this] {
            if (const auto details = checkedDetails())
                save(*details);
        });
        addCloseButton();
    }

    virtual void save(const Details& details) = 0;

    void finishWith(const Document& document)
    {
        // Stored before the form ends, since runForDocument() returns saved_ as soon as run()
        // comes back.
        saved_ = document;
        finish();
    }

private:
    Document saved_;
};

class Compose : public SavingForm {
public:
    Compose(App& app, const Details& start)
        : SavingForm(app, {"COMPOSE", "Compose New Correspondence...", Purpose::Compose, start}),
          wordProcessor_(startWordProcessor(app))
    {
        addButtons("&Compose...");
    }

private:
    void save(const Details& details) override
    {
        const Letter letter = recordLetter(app(), details);
        // There are three endings. With a file, the letter is merged and its document returned;
        // with a document but no file, the form ends and returns an empty document; with neither,
        // it stays open.
        if (!letter.file.isEmpty()) {
            mergeLetter(app(), letter.document.row, *letter.model, letter.file);
            finishWith(letter.document);
        } else if (letter.document) {
            finish();
        }
    }

    WordProcessor::Use wordProcessor_;
};

// Introducing an outgoing file, or registering an incoming one.
class TakeIn : public SavingForm {
public:
    TakeIn(App& app, const Setup& setup, const QString& saveCaption)
        : SavingForm(app, setup), file_(addGroup("File"), "Location of File:")
    {
        // The file group was added in the initialiser list, after the base class made its boxes,
        // so it comes after them and before the buttons.
        addButtons(saveCaption);
    }

private:
    void save(const Details& details) override
    {
        // The details have already passed their checks. If recordFile() gives no document, the
        // form stays open.
        const PickedFile file = file_.value();
        if (file.name.isEmpty())
            refuse("You have not selected a file to associate with this entry.", "Problem", file_.nameBox());
        else if (!files::exists(file.path()))
            refuse("Specified file is no found in location shown.", "Problem", file_.nameBox());
        else if (const Document document = recordFile(app(), details, file))
            finishWith(document);
    }

    FileBoxes file_;
};

QString editFormName(Direction direction, Purpose purpose)
{
    if (purpose == Purpose::Edit)
        return direction == Direction::Outgoing ? "EDITDOCUMENT" : "EDITINCOMING";
    return direction == Direction::Outgoing ? "RESUDOCUMENT" : "RESUINCOMING";
}

class EditDocument : public SavingForm {
public:
    EditDocument(App& app, const Document& stored, Purpose purpose)
        : SavingForm(app, {editFormName(stored.direction, purpose), "Edit Correspondence Details", purpose,
                           detailsOf(stored), stored}),
          opened_(stored),
          purpose_(purpose)
    {
        addButtons("&Save");
    }

private:
    void save(const Details& details) override
    {
        // An unsuccessful save leaves the form open, so that the user can try again.
        if (const Document saved = saveDetails(app(), opened_, details, purpose_))
            finishWith(saved);
    }

    // The document as it was opened: saveDetails() compares the comments with it and writes them
    // only if they differ.
    Document opened_;
    Purpose purpose_;
};

class CopyTo : public Form {
public:
    CopyTo(App& app, const Document& from)
        : Form(app, "COPYTO", "Copy to..."),
          number_(from.originalKey().number),
          recipients_(addMemo("Recipients", getCopiesTo(project(), number_), 5)),
          boxes_(addCorrespondentBoxes(*this, {from[kalin::COMPREF], from.contact()}))
    {
        recipients_->setReadOnly(true);
        recipients_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        boxes_.contact->setRequired();

        // Stays open for the next recipient, whereas the other button ends the form after a
        // successful save.
        addMainButton("Save && &Continue", [this] {
            if (save())
                boxes_.company->setFocus();
        });
        rightButtons().addButton("Save && &Return", [this] {
            if (save())
                finish();
        });
        addCloseButton();
    }

private:
    bool save()
    {
        // The remaining members keep their defaults, since for CopyTo just the contact is checked.
        const Details chosen{.company = boxes_.company->value(), .contact = boxes_.contact->value()};
        if (const auto omission = firstOmission(Purpose::CopyTo, chosen)) {
            refuse(omission->message, "Problem", boxes_.contact);
            return false;
        }
        const Document copy = recordCopy(app(), number_, chosen.company, chosen.contact);
        // Looked up again after the attempt, whether or not a copy was recorded.
        recipients_->setValue(getCopiesTo(project(), number_));
        return static_cast<bool>(copy);
    }

    // The number of the original, also when the form was opened from a copy. It must be declared
    // before recipients_, whose first value is looked up with it.
    QString number_;
    MemoBox* recipients_;
    CorrespondentBoxes boxes_;
};

Details startFor(const App& app, Direction direction, const QString& company, const QString& contact = {})
{
    Details details = newDetails(app, direction);
    details.company = company;
    details.contact = contact;
    return details;
}

} // namespace

Document showCompose(App& app, const QString& company, const QString& contact)
{
    return Compose(app, startFor(app, Direction::Outgoing, company, contact)).runForDocument();
}

Document showIntroduce(App& app, const QString& company, const QString& contact)
{
    const Details start = startFor(app, Direction::Outgoing, company, contact);
    return TakeIn(app, {"INTRODUCE", "Introduce Correspondence", Purpose::Introduce, start}, "&Introduce...")
        .runForDocument();
}

Document showRegister(App& app, const QString& company)
{
    const Details start = startFor(app, Direction::Incoming, company);
    return TakeIn(app, {"REGISTER", "Register Incoming Correspondence...", Purpose::Register, start}, "&Register")
        .runForDocument();
}

DocumentOptions showDocOptions(App& app, DocumentOptions proposed)
{
    Form form(app, "DOCOPTIONS", "Document Options");
    const TickBox* distribute = form.addTick("Assign Distribution to Document Now", proposed.distribute);
    const TickBox* attach = form.addTick("Include  additional attachments with this document", proposed.addAttachments);
    form.addMainButton("&Ok", [&form] { form.finish(); });
    form.run();
    // The ticks belong to the form, so they are read before it goes out of scope, and they count
    // however it was closed.
    return {distribute->value(), attach->value()};
}

Document showEditDetails(App& app, const Document& stored, Purpose purpose)
{
    return EditDocument(app, stored, purpose).runForDocument();
}

void showCopyTo(App& app, const Document& from)
{
    CopyTo(app, from).run();
}

} // namespace corvanelle
