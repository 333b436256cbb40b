#include "attachments/attachmentforms.h"
#include "attachments/attachments.h"
#include "forms/statusline.h"
#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Attachments : public Office {
protected:
    void inList(const Document& of, const Script& script)
    {
        drive([&] { showAttachments(app, of.key()); }, {"DOCATTS", script});
    }

    Row attach(const QString& path)
    {
        return corvanelle::addAttachment(app, letter.key(), PickedFile::of(path), [](const QString&) {});
    }

    const Document letter = addOutgoing();
    const QString folder = getDocumentLocation(project(), letter);
    const QString incoming = app.workstation.ini.incoming;
};

TEST_F(Attachments, FilesAreMovedFromTheIncomingFolderAndCopiedFromElsewhere)
{
    const QString received = makeFile(incoming + "Scans\\Site plan .jpeg", "plan");
    const QString own = makeFile("C:\\Work\\Costs.xls", "costs");
    dialogs.picks = {received, own};

    const Script addBoth = [&](Driver& form) {
        EXPECT_EQ(form.focused(), "Pick File");
        form.click("Save & Return");
        form.click("Pick File");
        EXPECT_FALSE(form.isShown("Look in:C:\\$Incoming\\"));
        form.click("Save & Continue");
        form.click("Save & Continue");
        form.click("Pick File");
        EXPECT_TRUE(form.isShown("Look in:C:\\$Incoming\\"));
        form.click("Save & Continue");
        form.click("Save & Return");
        EXPECT_TRUE(form.isOpen());
    };
    inList(addCopy(letter), [&](Driver& list) {
        EXPECT_FALSE(list.isEnabled("View Attachment"));
        static_cast<StatusLine&>(list.control("Status")).say("Moving File...");
        list.click("Add Attachment", {"DOCATTADD", addBoth});
        QApplication::processEvents();
        EXPECT_EQ(list.text("Status"), ""); // cleared as the list became active again
        EXPECT_THAT(list.grid().column("Type"), ElementsAre("jpe", "xls"));
        EXPECT_THAT(list.grid().column("File"), ElementsAre("present", "present"));
    });

    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("The specified Attachment File cannot be found!\n[" + received + "]",
                                                 "Attachment Already Listed"));
    EXPECT_EQ(files::read(folder + "00000001(Att 00000001).JPEG"), "plan");
    EXPECT_EQ(files::read(folder + "00000001(Att 00000002).XLS"), "costs");
    EXPECT_TRUE(files::exists(own));
    EXPECT_EQ(app.remembered.lastIncoming, "C:\\Work\\");
}

TEST_F(Attachments, ALongTypeCountsInFullWhenItIsListed)
{
    EXPECT_TRUE(attach(makeFile("C:\\Costs.xlsx")));
    EXPECT_TRUE(attach(makeFile("C:\\Costs.xlsm")));
    EXPECT_FALSE(attach(makeFile("C:\\Other\\COSTS.XLSX")));
}

TEST_F(Attachments, AFailedCopyMakesNoRow)
{
    ASSERT_TRUE(files::eraseTree(folder));
    makeFile(folder.chopped(1));

    EXPECT_FALSE(attach(makeFile(incoming + "a.pdf")));
    EXPECT_TRUE(dialogs.last().text.startsWith("Problem Copying File"));
    EXPECT_TRUE(files::exists(incoming + "a.pdf"));
    EXPECT_FALSE(isAttByDocNo(project(), letter.key()));
}

TEST_F(Attachments, DeletingOffersTheFileBackAndDestroysNone)
{
    files::erase(attachmentFile(project(), letter, addAttachment(letter)).path);
    addAttachment(letter);
    addAttachment(letter);
    makeFile(incoming + "00000001(Att 00000003).PDF", "there before");

    inList(letter, [&](Driver& list) {
        const auto remove = [&](const std::deque<Answer>& answers) {
            dialogs.answers = answers;
            list.click("Delete Attachment");
        };
        EXPECT_EQ(list.grid().current("File"), "missing");
        EXPECT_FALSE(list.isEnabled("View Attachment"));
        list.grid().select("Att No.", "00000003");
        remove({Answer::No});
        remove({Answer::Yes, Answer::Yes});
        EXPECT_EQ(list.grid().current("Att No."), "00000002");
        remove({Answer::Yes, Answer::No});
        remove({Answer::Yes});
        EXPECT_THAT(list.grid().column("Att No."), IsEmpty());
    });

    EXPECT_THAT(files::list(incoming), ElementsAre("00000001(Att 00000003)(1).PDF", "00000001(Att 00000003).PDF"));
    EXPECT_THAT(files::list(folder), ElementsAre("00000001(Att 00000002).PDF", "00000001.DOC"));

    // The number that was left with its file is issued again, and the file is first set aside.
    attach(makeFile(incoming + "a.pdf", "a"));
    const Row again = attach(makeFile(incoming + "b.pdf", "b"));
    EXPECT_EQ(files::read(attachmentFile(project(), letter, again).path), "b");
    EXPECT_EQ(files::read(folder + "00000001(Att 00000002)(1).PDF"), "00000001(Att 00000002).PDF");
}

TEST_F(Attachments, CommentsAreWrittenOnlyWhenChanged)
{
    const Row first = addAttachment(letter);
    addAttachment(letter);

    inList(letter, [&](Driver& list) {
        list.focus("Comments");
        project().kalatt().update(first, {{kalatt::COMMENTS, "from elsewhere"}});
        list.grid().select("Att No.", "00000002");
        list.type("Comments", " mine ");
        list.grid().select("Att No.", "00000001");
        EXPECT_EQ(list.text("Comments"), "from elsewhere");
    });

    EXPECT_THAT(column(attachmentsOf(project(), letter.key()), kalatt::COMMENTS),
                ElementsAre("from elsewhere", "mine"));
}

TEST_F(Attachments, TheFileIsWritableOnlyForThoseWhoAnswerForTheDocument)
{
    const Row sent = addAttachment(addOutgoing({{kalin::MADEBY, "OWNER"}, {kalin::ENTEREDBY, "KEYER"}}));
    const Row received = addAttachment(addIncoming({{kalrecd::NAMEREF, "OWNER"}, {kalrecd::ENTEREDBY, "KEYER"}}));
    const auto writableFor = [&](const Row& attachment) {
        QStringList users;
        for (const QString user : {"ANY", "OWNER", "JONES", "KEYER", "ADMIN"}) {
            logIn(user);
            viewAttachment(app, attachment);
            if (!files::isReadOnly(desktop.opened.takeLast()))
                users << user;
        }
        return users;
    };

    EXPECT_THAT(writableFor(sent), ElementsAre("OWNER", "KEYER", "ADMIN"));
    EXPECT_THAT(writableFor(received), ElementsAre("OWNER", "ADMIN"));
}

} // namespace
} // namespace corvanelle::test
