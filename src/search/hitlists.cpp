/*
 * Shows the rows that a search found, as a grid with buttons for the commands on the current row.
 * The rows go into a table of hits that belongs to the list, so an edit or a removal made through
 * the register must be repeated there to be seen. A shared base holds the grid, the columns,
 * printing and editing. The results add sorting, viewing, attachments and deletion, while the
 * missing documents can only be edited and printed.
 */
#include "search/hitlists.h"

#include "forms/form.h"
#include "forms/reporting.h"
#include "library/documentlookups.h"
#include "library/privacy.h"
#include "register/operations.h"
#include "search/hits.h"

namespace corvanelle {
namespace {

// What the three lists share. A list's layout has the name of its form.
class HitList : public Form {
public:
    // The number of the document saved last from this list, empty as long as none was.
    const QString& lastSaved() const { return lastSaved_; }

protected:
    HitList(App& app, const QString& name, const QString& caption, Direction direction, std::vector<Row> hits)
        : Form(app, name, caption),
          direction_(direction),
          hits_(makeHitTable(app, direction, std::exchange(hits, {}))),
          list_(addGrid("Documents"))
    {
        // The report takes its rows from the grid, so it prints them in the order shown. The
        // method app() needs this-> here because the constructor's parameter hides it.
        rightButtons().addPictureButton("print", "Print", [this, name] {
            previewReport(this->app(), name, hitReport(this->app(), direction_, list_->rows()));
        });
        addCloseButton();
        fillScreen(0.75, 0.7);
    }

    Document current() const { return {direction_, list_->current()}; }

    // Returns the five by which a list can be sorted.
    std::array<Column*, 5> addColumns(const std::function<QString(const Document&)>& company)
    {
        // Results pairs these columns with the sort tags by position, so their order must stay
        // that of SortTags::all().
        const std::array sortable = {
            &list_->addColumn("Ref. No.", kalin::DOCNO),
            &list_->addColumn("Raised By", kalin::MADEBY),
            &list_->addColumn("Date", traitsOf(direction_).date),
            &list_->addColumn("Company",
                              [this, company](const Row& row) {
                                  return company({direction_, row});
                              }),
            &list_->addColumn(direction_ == Direction::Outgoing ? "Contact" : "Addressee", kalin::NAMEREF),
        };
        // The title depends on the user, since the lists hide that of a private document.
        list_->addColumn("Title", [this](const Row& row) { return docTitle(app().user, {direction_, row}); });
        list_->addColumn("Type", kalin::DOCTYPE);
        list_->addColumn("Category", kalin::CATEGORY);
        return sortable;
    }

    void addEditButton()
    {
        Button* edit = addButton("&Edit Document Details", [this] { editDetails(); })->withIcon("edit");
        list_->onCurrentChanged([this, edit] { edit->setEnabled(mayEdit(app().user, current())); });
    }

    Direction direction_;
    Table hits_;
    Grid* list_;

private:
    void editDetails()
    {
        // The saved values are copied into the hit, which would otherwise go on showing the old
        // ones. When nothing was saved, the hit and the last saved number stay as they were.
        if (const Document saved = editDocument(app(), current().key(), Caller::ResultList)) {
            lastSaved_ = saved.number();
            list_->setCurrent(hits_.update(list_->current(), saved.row.values()));
        }
        list_->setFocus();
    }

    QString lastSaved_;
};

class Results : public HitList {
public:
    Results(App& app, Direction direction, std::vector<Row> hits)
        : HitList(app, direction == Direction::Outgoing ? "RESULTS" : "RESULTSINCOMING", "Results", direction,
                  std::move(hits))
    {
        const SortTags sorts(direction);
        const std::array tags = sorts.all();
        // The tags must be built before the first sort below, which reads the rows through one of
        // them.
        hits_.buildTags(tags);
        const std::array columns = addColumns(recipientCompany);
        for (std::size_t i = 0; i < tags.size(); ++i) {
            // Column and tag are captured by value, because the arrays are gone once the
            // constructor ends.
            columns[i]->sortBy([this, column = columns[i], tag = tags[i]] { sort(column, tag); });
            // The list opens sorted by date. This call also fills the grid, so without a match it
            // would stay empty.
            if (tags[i].name == sorts.date.name)
                sort(columns[i], tags[i]);
        }

        view_ = addButton("&View Document", [this] { view(); })->withIcon("view");
        view_->setEmphasis(Button::Emphasis::Bold);
        addEditButton();
        attachments_ = addButton("&Attachments", [this] { showAttachments(); })->withIcon("attachment");
        attachments_->reserveRoomFor("*&Attachments..."); // so that the buttons beside it stay still
        delete_ = addButton("&Delete Document", [this] { remove(); })->withIcon("delete");
        delete_->setVisible(app.user.superUser);
        // Connected after the three buttons are made, because matchButtons uses them all.
        list_->onCurrentChanged([this] { matchButtons(); });
        list_->onActivated([this] { view_->click(); });
    }

private:
    void sort(const Column* column, const Tag& tag)
    {
        list_->markSorted(column);
        list_->setRows(hits_.rows(tag), list_->current());
    }

    void matchButtons()
    {
        const bool mayOpenIt = mayView(app(), current(), Caller::ResultList);
        view_->setEnabled(mayOpenIt);
        attachments_->setEnabled(mayOpenIt);
        // Attachments are looked up under the original's key, so a copy record shows the star when
        // its parent has some. The row is tested first, as an empty list has no document to ask
        // about.
        if (current() && isAttByDocNo(project(), current().originalKey()))
            attachments_->setCaption("*&Attachments...", Button::Emphasis::Bold);
        else
            attachments_->setCaption("&Attachments...");
        // This only sets the button. removeDocument tests the superuser right again.
        delete_->setEnabled(app().user.superUser && current());
    }

    void view()
    {
        viewDocument(app(), current().key(), Caller::ResultList);
        list_->setFocus();
    }

    void showAttachments()
    {
        showDocumentAttachments(app(), current().key(), Caller::ResultList);
        // Attachments may have come or gone while the current row stayed the same, so the caption
        // is matched by hand.
        matchButtons();
        list_->setFocus();
    }

    void remove()
    {
        // The answer is also true when the document was already gone from the register, so a stale
        // hit leaves the list as well.
        if (removeDocument(app(), current().key(), Caller::ResultList)) {
            hits_.remove(list_->current());
            list_->refresh();
        }
        list_->setFocus();
    }

    Button* view_;
    Button* attachments_;
    Button* delete_;
};

class LostDocs : public HitList {
public:
    LostDocs(App& app, std::vector<Row> hits)
        : HitList(app, "LOSTDOCS", "Missing Documents", Direction::Outgoing, std::move(hits))
    {
        // The columns returned for sorting are not used, so this list keeps one order. It shows
        // the company code stored in the row, where the results use recipientCompany.
        addColumns([](const Document& hit) { return hit[kalin::COMPREF]; });
        list_->setRows(hits_.rows());
        addEditButton();
    }
};

} // namespace

QString showResults(App& app, Direction direction, std::vector<Row> hits)
{
    Results list(app, direction, std::move(hits));
    list.run();
    // Read after the list has run, so of several edits the last one counts.
    return list.lastSaved();
}

void showLostDocs(App& app, std::vector<Row> hits)
{
    LostDocs(app, std::move(hits)).run();
}

} // namespace corvanelle
