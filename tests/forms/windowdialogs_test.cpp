/*
 * Opens the message boxes and file pickers of WindowDialogs as actual Qt windows and measures or
 * reads them. meet() carries each test: it queues a look at the window, opens it, and closes it
 * again so that the blocking call returns. The inner widgets are found by type or by the object
 * names that Qt gives them, so these tests depend on Qt's own widgets being shown.
 */
#include "forms/windowdialogs.h"
#include "support/forms/driver.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

// Runs `look` on the window that `open` shows, then closes it.
template <typename Window>
void meet(const std::function<void()>& open, const std::function<void(Window&)>& look)
{
    bool met = false;
    // Fires once the event loop of the modal window runs, which is after open() has been entered.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        // Delivers the pending layout requests now, so that `look` measures the final sizes.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        look(*window);
        met = true;
        // Ends the window's event loop, which lets open() return.
        window->reject();
    });
    open();
    // Catches an `open` that returned without showing a window, when `look` would have checked
    // nothing.
    EXPECT_TRUE(met);
}

class WindowBoxes : public Office {
protected:
    WindowDialogs windows;
};

TEST_F(WindowBoxes, AreAsWideAsTheirCaptionNeedsUpToTheScreen)
{
    // Six nested folders make a line too long for the box to follow, which tests the upper limit
    // of the width.
    const QString deepFolder =
        "C:\\Corvanelle\\Covadata\\" + QString("Contracts For The New Harbour Wall\\").repeated(6);
    const std::vector<Message> messages = {
        {"Bye", "Got To Go", Message::Icon::None},
        {"System Is Locked - Try Later", "C:\\Corvanelle\\Covadata\\P1\\LOCKED.DCT exists", Message::Icon::None,
         Message::Buttons::OkCancel},
        {"No Records Extracted", "Unable to print report"},
        {"System Is Locked - Try Later", deepFolder + "LOCKED.DCT exists", Message::Icon::None},
    };
    for (const Message& message : messages) {
        meet<QMessageBox>([&] { windows.show(message); },
                          [&](QMessageBox& box) {
                              QFont bold = box.font();
                              bold.setBold(true);
                              // The caption, with room for the window's picture and its buttons beside it.
                              const int titleBar = QFontMetrics(bold).horizontalAdvance(message.caption) + 100;
                              const int screen = box.screen()->availableSize().width();
                              // The smaller of the two counts, since a caption wider than the
                              // screen cannot be shown in full.
                              EXPECT_GE(box.width(), std::min(titleBar, screen)) << message.caption.toStdString();
                              EXPECT_LE(box.width(), screen);
                              // Text that wraps in a limited width needs more height; a lower box
                              // would cut it off.
                              EXPECT_GE(box.height(), box.layout()->totalMinimumSize().height());
                          });
    }
}

TEST_F(WindowBoxes, WithoutAnIconTheirTextStartsAtTheMarginAndCopyableTextIsAsWide)
{
    const QString words = "The Project is in use by another User. The Updating of the Database Structure will be "
                          "completed at the next Log-In while nobody else is in.";
    for (const Message& message :
         {Message{words, "Updating Database Structure", Message::Icon::None},
          Message{words, "Problem", Message::Icon::None, Message::Buttons::Ok, false, "S:\\P1\\KALIN.DBF"}}) {
        meet<QMessageBox>([&] { windows.show(message); },
                          [&](QMessageBox& box) {
                              // Places the widgets before their x positions are read.
                              box.layout()->activate();
                              // The name Qt gives to the label that holds the text of a message
                              // box.
                              const auto* text = box.findChild<QLabel*>("qt_msgbox_label");
                              ASSERT_NE(text, nullptr);
                              EXPECT_LE(text->x(), box.layout()->contentsMargins().left() + 2);
                              // Holds for the second message, whose last value is text to be
                              // copied; the first has no such box.
                              if (auto* copyable = box.findChild<QPlainTextEdit*>()) {
                                  EXPECT_EQ(copyable->x(), text->x());
                              }
                          });
    }
}

TEST_F(WindowBoxes, PickersShowThePromptAndButtonTheyAreGiven)
{
    const auto shown = [](QFileDialog& picker) {
        // This label exists in Qt's own file dialog and not in one drawn by the platform.
        const QLabel* prompt = picker.findChild<QLabel*>("fileNameLabel");
        const QDialogButtonBox* buttons = picker.findChild<QDialogButtonBox*>();
        return QStringList{prompt->text(), buttons->buttons().value(0)->text()};
    };
    meet<QFileDialog>(
        [&] {
            (void)windows.pickFile("Select File", "C:\\", {}, {"File", "Select"});
        },
        [&](QFileDialog& picker) { EXPECT_THAT(shown(picker), ElementsAre("File", "Select")); });
    meet<QFileDialog>(
        [&] {
            (void)windows.pickFile("Zip", "C:\\", {"EXE", "BAT"}, {"Directory", "Select"});
        },
        [&](QFileDialog& picker) {
            EXPECT_THAT(shown(picker), ElementsAre("Directory", "Select"));
            // The extensions given share one filter, which comes first and is selected, and a
            // filter for all files follows it.
            EXPECT_THAT(picker.nameFilters(), ElementsAre("EXE, BAT files (*.EXE *.BAT)", "All files (*)"));
            EXPECT_EQ(picker.selectedNameFilter(), picker.nameFilters().first());
        });
    meet<QFileDialog>([&] { (void)windows.pickFolder("Path To Export", "C:\\"); },
                      [&](QFileDialog& picker) { EXPECT_THAT(shown(picker), ElementsAre("Directory", "Select")); });
}

} // namespace
} // namespace corvanelle::test
