/*
 * Lets a user list, add, rename and delete document categories. The list window hands its own grid
 * to the forms for adding and editing, and the edit form works on a copy of the grid's current
 * row. A new description passes several refusals and a first question, then needs exclusive use of
 * the database, a search for private documents and a second question before renameCategory moves
 * the files and writes the row. A deletion searches the outgoing documents, then the incoming
 * ones, and is given up if either use the category.
 */
#include "reference/categories.h"

#include "forms/look.h"
#include "library/errors.h"
#include "library/parameters.h"
#include "library/product.h"
#include "library/texts.h"
#include "reference/categoryrename.h"
#include "reference/categoryrules.h"
#include "reference/listforms.h"

namespace corvanelle {
namespace {

using namespace std::chrono_literals;

const QString reservedRefusal = "Sorry - Document Categories 'Incoming', 'Secure' & 'Users' are not allowed";
const QString duplicateRefusal = "Sorry - Document Category Already exists";

const QString firstQuestion = "You are trying to change a Category Description, you will need Exclusive Use of %1.\n"
                              "A check for existing documents will need to be made, "
                              "it may not be possible to make this change at this time.\n"
                              "Do you wish to continue?";

const QString secondQuestion =
    "No Private and/or Secure Documents found! It should be possible to change the Category Description.\n"
    "It will take a certain amount of time to move any documents related to this category.\n"
    "\n"
    "Do you want to continue and change the Category Description?";

// The description names a folder.
TextBox* addDescription(Form& form, const Row& category)
{
    TextBox* box = form.addText("Description", category, kalcat::DESCRIP);
    // On leaving the box its text is replaced by what winFile makes of it at the column's full
    // width, so save() tests and stores that text and not the one typed.
    box->onLeft([box] { box->enter(winFile(padded(box->value(), kalcat::DESCRIP.width)).trimmed()); });
    return box;
}

class AddCategory : public AddForm {
public:
    AddCategory(App& app, Grid& list) : AddForm(app, "ADDCATEGORY", "Add Category", list)
    {
        code_ = addCode("Document Category", model(), kalcat::CATCODE);
        description_ = addDescription(*this, model());
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

private:
    void save()
    {
        // Both texts are tested, since either could collide with a reserved name. The lookup for
        // an existing category goes by the code alone.
        if (isReservedCategoryName(code_->value()) || isReservedCategoryName(description_->value()))
            refuse(reservedRefusal, "Error", code_);
        else
            conclude(project().kalcat().appendUnlessFound(KALCAT, {leadingCode()}, values()), duplicateRefusal);
    }

    TextBox* description_;
};

// The code is shown as fixed text, because documents refer to their category by it; only the
// description can be changed.
class EditCategory : public Form {
public:
    EditCategory(App& app, Grid& list)
        : Form(app, "EDITCATEGORY", "Edit Category"), list_(list), category_(list.current())
    {
        addHeading("Edit Category");
        look::setBold(addDisplay("Document Category", category_[kalcat::CATCODE], kalcat::CATCODE.width));
        description_ = addDescription(*this, category_);
        description_->setFocus();
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

private:
    void save()
    {
        const QString description = description_->value();
        // This test has to come before the search for duplicates, which would otherwise find the
        // category's own row and give the wrong message. A change of letter case alone, such as
        // "Letters" to "LETTERS", passes both.
        if (description == category_[kalcat::DESCRIP]) {
            refuse("Sorry - You must enter a different description if you want to change it.", "Error", description_);
        } else if (isReservedCategoryName(description)) {
            refuse(reservedRefusal, "Error", description_);
        } else if (hasCategoryDescribed(project(), description)) {
            list_.setCurrent(list_.rows().first());
            refuse(duplicateRefusal, "Error", description_);
        } else if (ask(firstQuestion.arg(systemName))) {
            // The grid is put back on this category, as an earlier refusal may have moved it to
            // the first row. finish() is called however rename() ends, but not after a no to the
            // question.
            list_.setCurrent(category_);
            rename(description);
            finish();
        }
    }

    void rename(const QString& description)
    {
        Dialogs& dialogs = app().dialogs;
        // The claim is a local that lives until rename() returns, so the search, the second
        // question and the move all fall within it. renameCategory relies on its caller having the
        // database to itself.
        const ExclusiveUse claim(project());
        if (!claim) {
            exclusiveErr(app());
            return;
        }
        dialogs.notify("Checking for Private documents", 2s);
        if (hasPrivateDocumentsOfCategory(project(), category_[kalcat::CATCODE])) {
            dialogs.warn("Sorry, Private and/or Secure Documents Exist for this Category.\n"
                         "Unable to change Category Description",
                         "Problem");
            return;
        }
        if (!ask(secondQuestion))
            return;
        // An empty result means the files were moved and the row written. Otherwise nothing has
        // changed, so naming the two folders is enough and there is nothing to undo here.
        if (const auto blocked = renameCategory(project(), category_, description, [&] { dialogs.keepGoing(); }))
            dialogs.warn("Unable to Move Folder:" + blocked->from + "\nTo:" + blocked->to, "System Problem");
    }

    bool ask(const QString& question) { return app().dialogs.ask(question, "Change Category Description"); }

    Grid& list_;
    Row category_;
    TextBox* description_;
};

class Categories : public ListForm {
public:
    explicit Categories(App& app) : ListForm(app, "CATEGORIES", "Document Categories"), status_(addStatusLine())
    {
        list_ = addGrid("Categories", 16);
        list_->addColumn("Category", kalcat::CATCODE);
        list_->addColumn("Description", kalcat::DESCRIP);
        list_->setRows(project().kalcat().rows(KALCAT));

        addButton("&Add Category", [this, &app] { runDialog(AddCategory(app, *list_)); })->withIcon("add");
        // The button is made only while this parameter is empty. That is decided once, when the
        // window is built.
        if (getNotesByRef(project(), parameter::linkedRegister).isEmpty())
            addButton("&Edit Category", [this] { edit(); })->withIcon("edit");
        addButton("&Delete Category", [this] { remove(); })->withIcon("delete");
        addCloseButton();
    }

private:
    void edit()
    {
        // The refresh comes first, so that the form copies the row as it stands afterwards. With
        // no current row no form is opened.
        list_->refresh();
        if (list_->current())
            runDialog(EditCategory(app(), *list_));
    }

    void remove()
    {
        // The order matters: the searches read document tables and start only after the user has
        // confirmed, and the first one that finds a document ends the matter before the row is
        // touched.
        if (!confirmDelete("Category") || refuseIfUsed(Direction::Outgoing, "Outgoing") ||
            refuseIfUsed(Direction::Incoming, "Incoming"))
            return;
        status_->say("Deleting");
        project().kalcat().remove(list_->current());
        status_->say({});
        announceDeleted("Document Category");
    }

    bool refuseIfUsed(Direction direction, const QString& documents)
    {
        status_->say("Searching " + documents + "...");
        const bool used = hasDocumentsOfCategory(project(), direction, list_->current()[kalcat::CATCODE]);
        // The status line is emptied before the refusal appears, so that it does not still say
        // "Searching" behind the message.
        status_->say({});
        if (used)
            refuse("Unable to delete - " + documents + " Documents have been assigned to this category", "Problem");
        return used;
    }

    StatusLine* status_;
};

} // namespace

void showCategories(App& app)
{
    Categories(app).run();
}

} // namespace corvanelle
