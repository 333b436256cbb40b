/*
 * Maintains the types of outgoing and incoming documents, each kind in a list window with its own
 * form for adding. Outgoing types are read and written through one OutgoingTypes object, which the
 * window owns and lends to the add form; incoming types go straight to their table. In the
 * outgoing window the category box and the template button follow the grid's current row, and the
 * default category can be changed both in the grid and in that box.
 */
#include "reference/doctypes.h"

#include "library/fileutils.h"
#include "library/letters.h"
#include "library/texts.h"
#include "reference/choices.h"
#include "reference/listforms.h"
#include "reference/typerules.h"

namespace corvanelle {
namespace {

// A type of either table: its code and description are the columns given.
class AddType : public AddForm {
protected:
    AddType(App& app, const QString& name, const QString& caption, Grid& list, const TextField& code,
            const TextField& description)
        : AddForm(app, name, caption, list)
    {
        code_ = addCode("Document Type", model(), code);
        description_ = addText("Description", model(), description);
        // save() is virtual and is called at the click, when the derived object is complete.
        // Called directly from this constructor, it would not reach the derived version.
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

    virtual void save() = 0;

    TextBox* description_;
};

class AddDocType : public AddType {
public:
    AddDocType(App& app, Grid& list, OutgoingTypes& types)
        : AddType(app, "ADDDOCTYPE", "Add Document Type", list, kaldtyp::TYPECODE, kaldtyp::DESCRIP), types_(types)
    {
        // The code names the template's file.
        code_->onLeft([this] { code_->enter(winFile(padded(code_->value(), kaldtyp::TYPECODE.width)).trimmed()); });
    }

private:
    void save() override
    {
        const Row added = types_.add(code_->value(), description_->value());
        // A window that lists only event types can hide the type that already has this code. If,
        // say, LET exists without the events flag, the user would look for it in vain, so the
        // refusal adds that it is a 'Non-Event' one.
        const bool unseen = types_.areEventsOnly() && !types_.find(code_->value())[kaldtyp::ALLOWEVEN];
        conclude(added, unseen ? "Sorry - Document Type Already exists - As a 'Non-Event' one."
                               : "Sorry - Document Type Already exists");
    }

    OutgoingTypes& types_;
};

class AddIDocType : public AddType {
public:
    AddIDocType(App& app, Grid& list)
        : AddType(app, "ADDIDOCTYPE", "Add Incoming Document Type", list, kalidtyp::TYPECODE, kalidtyp::DESCRIP)
    {}

private:
    void save() override
    {
        conclude(project().kalidtyp().appendUnlessFound(KALIDT1, {code_->value()}, values()),
                 "Sorry - Incoming Document Type Already exists");
    }
};

// Each change made in the grid or in the category box is written at once, so the window has a
// close button but none for saving.
class DocTypes : public ListForm {
public:
    explicit DocTypes(App& app) : ListForm(app, "DOCTYPES", "Outgoing Document Types"), types_(app)
    {
        addTypes();
        // The box stands below its column, unlabelled.
        Panel& below = addRow();
        category_ = below.addDropDown({}, categoryChoices(project()), {});
        below.addStretch();
        category_->widget()->setAccessibleName("Default Category");
        category_->widget()->setToolTip("Default Category of the current type");
        category_->setRequired();
        category_->onEdited([this] {
            // The change goes to the grid's current row, which showCurrent() keeps the box in step
            // with. The refresh then brings the new code into the column above.
            types_.update(list_->current(), {{kaldtyp::CATCODE, category_->value()}});
            list_->refresh();
        });

        addButton("&Add Document Type", [this, &app] { runDialog(AddDocType(app, *list_, types_)); })->withIcon("add");
        addButton("&Delete Document Type", [this] { remove(); })->withIcon("delete");
        template_ = addButton("&Template", [this] { showTemplate(); })->withIcon("letter");
        addCloseButton();
        // This is connected last because showCurrent() uses category_ and template_, which hold no
        // valid pointers until the lines above have run.
        list_->onCurrentChanged([this] { showCurrent(); });
    }

private:
    void addTypes()
    {
        list_ = addGrid("Document Types");
        list_->leaveCurrentRowWhite();
        list_->addColumn("Type", kaldtyp::TYPECODE);
        list_->addColumn("Description", kaldtyp::DESCRIP).editText([this](const Row& type, const QString& text) {
            types_.update(type, {{kaldtyp::DESCRIP, text}});
        });
        list_->addColumn("Def. Categ.", kaldtyp::CATCODE)
            .capitals()
            .editText([this](const Row& type, const QString& code) { setCategory(type, code); });
        // Where only event types are listed the column is left out, so a type cannot be unticked
        // there.
        if (!types_.areEventsOnly()) {
            list_->addColumn("Events", kaldtyp::ALLOWEVEN).editTick([this](const Row& type, bool ticked) {
                types_.update(type, {{kaldtyp::ALLOWEVEN, ticked}});
            });
        }
        list_->setRows(types_.rows());
    }

    void setCategory(const Row& type, const QString& code)
    {
        // The code is stored before it is looked up: an unknown category brings a warning, but is
        // kept. An empty code means no default category and brings none.
        types_.update(type, {{kaldtyp::CATCODE, code}});
        if (!code.isEmpty() && !project().kalcat().find(KALCAT, code)) {
            const QString shown = padded(code, kaldtyp::CATCODE.width);
            app().dialogs.warn("Warning: This Document Category [" + shown + "] does not exist", "Warning");
        }
    }

    // Brings the category box and the template button into line with the current row. With no
    // current row both are disabled, and the test of the row in front of myFile keeps a file from
    // being looked for. A bold caption with an asterisk marks a type whose template file is found.
    void showCurrent()
    {
        const Row type = list_->current();
        category_->setValue(type[kaldtyp::CATCODE]);
        category_->setEnabled(static_cast<bool>(type));
        template_->setEnabled(static_cast<bool>(type));
        if (type && myFile(templateFile(project(), type[kaldtyp::TYPECODE])))
            template_->setCaption("&Template *", Button::Emphasis::Bold);
        else
            template_->setCaption("&Template");
    }

    void remove()
    {
        if (!confirmDelete("Document Type"))
            return;
        types_.remove(list_->current());
        announceDeleted("Document Type");
    }

    void showTemplate()
    {
        // The code and description are taken from the current row, which exists whenever the
        // button can be pressed, since showCurrent() disables it otherwise.
        makeTemplate(app(), list_->current()[kaldtyp::TYPECODE], list_->current()[kaldtyp::DESCRIP]);
        list_->refresh();
        list_->setFocus();
    }

    OutgoingTypes types_;
    DropDownBox* category_;
    Button* template_;
};

// Simpler than its outgoing counterpart: incoming types have no default category, events flag or
// template here, so the grid writes descriptions directly to the table and nothing has to follow
// the current row.
class IDocTypes : public ListForm {
public:
    explicit IDocTypes(App& app) : ListForm(app, "IDOCTYPES", "Incoming Document Types"), table_(project().kalidtyp())
    {
        list_ = addGrid("Document Types");
        list_->leaveCurrentRowWhite();
        list_->addColumn("Type", kalidtyp::TYPECODE);
        list_->addColumn("Description", kalidtyp::DESCRIP).editIn(table_);
        list_->setRows(table_.rows(KALIDT1));

        addButton("&Add Document Type", [this, &app] { runDialog(AddIDocType(app, *list_)); })->withIcon("add");
        addButton("&Delete Document Type", [this] { remove(); })->withIcon("delete");
        addCloseButton();
    }

private:
    void remove()
    {
        // Without the user's consent the row stays and no deletion is announced.
        if (!confirmDelete("Incoming Document Type"))
            return;
        table_.remove(list_->current());
        announceDeleted("Incoming Document Type");
    }

    Table& table_;
};

} // namespace

void showDocTypes(App& app)
{
    DocTypes(app).run();
}

void showIDocTypes(App& app)
{
    IDocTypes(app).run();
}

} // namespace corvanelle
