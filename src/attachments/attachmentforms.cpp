/*
 * Lets the user list, view, comment on, delete and add the attachments of one document. The list
 * form keeps the current attachment in shown_, renews it whenever the grid moves, and lets its
 * buttons and the comments box work on that row. Adding opens a second form over the first, which
 * hands each filed row back through a callback so that the list can select it.
 */
#include "attachments/attachmentforms.h"

#include "attachments/attachments.h"
#include "attachments/fileboxes.h"
#include "library/documentlookups.h"
#include "library/viewing.h"

#include <QShortcut>

namespace corvanelle {
namespace {

// Takes in one file after another. Save & Return closes the form only if the file was filed; Save
// & Continue keeps it open and puts the focus on the pick button for the next file.
class DocAttAdd : public Form {
public:
    using Added = std::function<void(const Row& attachment)>;

    DocAttAdd(App& app, DocumentKey document, const QString& type, Added added)
        : Form(app, "DOCATTADD", "Document Attachment File Location"),
          document_(std::move(document)),
          added_(std::move(added)),
          status_(addStatusLine(prompt)),
          file_(*this, "Location of Attachment File:", type)
    {
        addMainButton("Save && &Return", [this] {
            if (save())
                finish();
        });
        rightButtons().addButton("Save && &Continue", [this] {
            if (save())
                file_.pickButton()->setFocus();
        });
        addCloseButton();
        onOpened([this] { file_.pickButton()->setFocus(); });
    }

private:
    static constexpr auto prompt = "Enter Name & Location of Attachment File";

    // True only when a row was filed, which is what closes the form or moves on to the next file.
    // An empty name ends it before anything is touched. addAttachment tells the user about a
    // failure itself, so here the prompt just replaces the last progress text in either case.
    bool save()
    {
        if (file_.value().name.isEmpty())
            return false;
        const Row row =
            addAttachment(app(), document_, file_.value(), [this](const auto& step) { status_->say(step); });
        status_->say(prompt);
        if (row)
            added_(row);
        return static_cast<bool>(row);
    }

    // Members are initialised in this order, so the status line is added to the form before the
    // file boxes.
    DocumentKey document_;
    Added added_;
    StatusLine* status_;
    FileBoxes file_;
};

// Keeps the first line, without its carriage return, and at most 80 characters of it, so that a
// name of several lines still fits one grid cell: "plan\r\nnotes" shows as "plan".
QString originalName(const Row& attachment)
{
    constexpr int mostShown = 80;
    return attachment[kalatt::ORIGNAME].section('\n', 0, 0).remove('\r').left(mostShown);
}

// The list with its comments box. It stays open until the user closes it, so each action below has
// to leave grid, box and buttons in step.
class DocAtts : public Form {
public:
    DocAtts(App& app, DocumentKey document)
        : Form(app, "DOCATTS", "Document Attachments"),
          document_(std::move(document)),
          list_(addGrid("Attachments", 8)),
          comments_(addMemo("Co&mments", {})),
          status_(addStatusLine())
    {
        list_->addColumn("Att No.", kalatt::ATTNO);
        list_->addColumn("Original File Name", originalName);
        list_->addColumn("Type", kalatt::ATTEXT);
        list_->addPictureColumn("File",
                                [this](const Row& row) { return attThere(project(), row) ? "present" : "missing"; });
        list_->setRows(attachmentsOf(project(), document_));
        list_->onCurrentChanged([this] { showCurrent(); });
        new QShortcut(Qt::ALT | Qt::Key_G, list_, [this] { list_->setFocus(); });
        comments_->onEdited([this] { saveComments(); });
        onActivated([this] { status_->say({}); });

        view_ = addButton("&View Attachment", [this] { viewAttachment(this->app(), shown_); })->withIcon("view");
        delete_ = addButton("&Delete Attachment", [this] { deleteCurrent(); })->withIcon("delete");
        addButton("&Add Attachment", [this] { addMore(); })->withIcon("add");
        addCloseButton();
    }

private:
    // Loads the comments and sets the buttons for the row the grid is now on. Without a row,
    // comments and deletion are disabled; viewing also needs the stored file to be there.
    void showCurrent()
    {
        shown_ = list_->current();
        comments_->setValue(shown_[kalatt::COMMENTS]);
        comments_->setEnabled(static_cast<bool>(shown_));
        delete_->setEnabled(static_cast<bool>(shown_));
        view_->setEnabled(shown_ && attThere(project(), shown_));
    }

    void saveComments()
    {
        // Written to shown_, the row whose text was loaded into the box, so an edit cannot land on
        // another row that the grid has since made current.
        project().kalatt().update(shown_, {{kalatt::COMMENTS, comments_->value().trimmed()}});
        list_->redraw();
    }

    void deleteCurrent()
    {
        // The questions are asked inside deleteAttachment, which does not say whether the user
        // agreed. The status is therefore cleared and the list refreshed after a refusal too.
        deleteAttachment(app(), shown_, [this](const auto& step) { status_->say(step); });
        status_->say({});
        list_->refresh();
        list_->setFocus();
    }

    void addMore()
    {
        // The type of the current attachment is proposed for the new file.
        DocAttAdd(app(), document_, shown_[kalatt::ATTEXT], [this](const Row& row) { list_->setCurrent(row); }).run();
        list_->setFocus();
    }

    DocumentKey document_;
    Row shown_; // the attachment that the comments belong to
    Grid* list_;
    MemoBox* comments_;
    StatusLine* status_;
    Button* view_;
    Button* delete_;
};

} // namespace

// Goes on with the key of the document that was located, not with the one passed in, so a copy
// record shows its parent's list. If none is located, no form opens.
void showAttachments(App& app, const DocumentKey& document)
{
    if (const Document original = locateOriginal(app, document))
        DocAtts(app, original.key()).run();
}

} // namespace corvanelle
