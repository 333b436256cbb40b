/*
 * Asks the user through modal Qt windows, shows brief notices over the front window and keeps the
 * screen painted while the program is busy. Each dialog opens a UserWait before anything else and
 * holds it until it returns, so the whole wait for an answer falls within it. Paths become host
 * paths on their way into a picker and system paths on their way out, and an empty result means
 * that nothing was chosen. Long work calls keepGoing, which paints, drops input and reports Esc.
 */
#include "forms/windowdialogs.h"

#include "forms/form.h"
#include "forms/look.h"
#include "forms/userwait.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;

QMessageBox::Icon iconOf(Message::Icon icon)
{
    switch (icon) {
    case Message::Icon::Exclamation: return QMessageBox::Warning;
    case Message::Icon::Information: return QMessageBox::Information;
    case Message::Icon::Question: return QMessageBox::Question;
    case Message::Icon::Stop: return QMessageBox::Critical;
    case Message::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons buttonsOf(Message::Buttons buttons)
{
    switch (buttons) {
    case Message::Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Message::Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Message::Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Message::Buttons::Ok: break;
    }
    return QMessageBox::Ok;
}

// Whatever is not one of the three named buttons counts as Cancel, the answer that commits to
// nothing.
Answer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
    }
}

// A message box as wide as its caption needs, up to the width of the screen. Qt's own allowance for the caption
// is less than a title bar with its picture and buttons takes, and it stops well short of the screen's width.
class MessageWindow : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Qt sets the box's size anew when its layout changes, so the widening has to come after the
    // base class has handled the event.
    bool event(QEvent* event) override
    {
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            widen();
        return handled;
    }

    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        widen();
    }

    void changeEvent(QEvent* event) override
    {
        keepNormal(*this, *event);
        QMessageBox::changeEvent(event);
    }

private:
    void widen()
    {
        // A box 300 wide whose caption needs 420 grows to 420; a caption that needs 2500 on a
        // screen 1920 wide gets 1920. A box that is wide enough already is never narrowed.
        const int wanted = std::min(look::frameWidthFor(this, windowTitle()), screen()->availableSize().width());
        if (!isVisible() || width() >= wanted)
            return;
        layout()->activate();
        // A wider box may wrap its text into fewer lines, so the height is asked for at the new
        // width, but the box never gets lower than it was.
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : this->height();
        setFixedSize(wanted, std::max(height, this->height()));
    }
};

// Puts the text into a box of its own, between the message and its buttons.
// Without an icon Qt still indents the text, which then stands off-centre.
// A box without an icon keeps the icon's column empty: its text goes across both.
void dropIndent(QMessageBox& box)
{
    // If the layout is not a grid the cast gives null, and both loops are skipped.
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    for (int index = 0; grid && index < grid->count(); ++index) {
        if (QLayoutItem* item = grid->itemAt(index); item->spacerItem()) {
            // takeAt hands the item over to the caller, so it has to be deleted here. The loop
            // ends at once, as the later indexes have shifted.
            delete grid->takeAt(index);
            break;
        }
    }
    for (int index = 0; grid && index < grid->count(); ++index) {
        int row = 0;
        int column = 0;
        int rows = 0;
        int columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        if (QWidget* text = grid->itemAt(index)->widget(); text && row == 0 && column == 1) {
            // Only the layout's item is deleted; the text's widget lives on and is added again
            // from column 0 across two columns.
            delete grid->takeAt(index);
            grid->addWidget(text, 0, 0, 1, 2);
            return;
        }
    }
}

// Beneath the text, as wide as it is.
void addCopyable(QMessageBox& box, const QString& text)
{
    auto* edit = new QPlainTextEdit(text);
    edit->setReadOnly(true);
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit->setFont(QFont("Liberation Mono", 12));
    // Three lines of text hold two line breaks and get three line heights and 14 pixels more. From
    // twelve lines on the height stays the same and the rest is reached by scrolling.
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * std::min<int>(text.count('\n') + 1, 12) + 14);
    edit->selectAll();
    auto* layout = static_cast<QGridLayout*>(box.layout());
    const bool hasIcon = box.icon() != QMessageBox::NoIcon;
    layout->addWidget(edit, 1, hasIcon ? 1 : 0, 1, hasIcon ? 1 : 2);
}

QString hostFolder(const QString& folder)
{
    // A folder that is no longer there would give the picker nowhere to start, so the root of C:
    // stands in for it.
    return files::hostPath(files::folderExists(folder) ? folder : "C:\\");
}

// Every file can be chosen too: a program on this desktop need not have any extension.
QString nameFilter(const QStringList& extensions)
{
    if (extensions.isEmpty())
        return "All files (*)";
    // For pdf and doc this gives "pdf, doc files (*.pdf *.doc);;All files (*)"; Qt splits the
    // filters at the double semicolon.
    return extensions.join(", ") + " files (*." + extensions.join(" *.") + ");;All files (*)";
}

class NormalState : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the filter is installed on a picker only. Returning false lets
        // the picker handle the event as well.
        keepNormal(*static_cast<QWidget*>(watched), *event);
        return false;
    }
};

// Roomier than Qt's own, with its columns as wide as their content and the names taking the slack, and kept in its
// normal state as a form is.
void settlePicker(QFileDialog& picker)
{
    constexpr QSize roomy(820, 500);
    picker.resize(picker.sizeHint().expandedTo(roomy));
    // The list with columns belongs to Qt's own picker, so it may be absent. The count is checked
    // because the column settings below need a first column to act on.
    if (auto* details = picker.findChild<QTreeView*>(); details && details->header()->count() > 1) {
        QHeaderView* headings = details->header();
        headings->setStretchLastSection(false);
        headings->setSectionResizeMode(QHeaderView::ResizeToContents);
        // This has to follow the call for all columns, which would otherwise overwrite the
        // stretching of the names.
        headings->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // The picker is the filter's parent and deletes it.
    picker.installEventFilter(new NormalState(&picker));
}

// The desktop's own picker would not show these words.
void wordPicker(QFileDialog& picker, const PickerWords& words)
{
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setLabelText(QFileDialog::FileName, words.prompt);
    picker.setLabelText(QFileDialog::Accept, words.button);
    settlePicker(picker);
}

std::optional<QString> pickedPath(const QString& hostPath)
{
    // An accepted picker without a selection gives an empty path, which counts as nothing chosen.
    return hostPath.isEmpty() ? std::nullopt : std::optional(files::systemPath(hostPath));
}

// Swallows what the user does while the program is busy.
class InputSink : public QObject {
public:
    // Installed on the application, the filter sees events for every widget of this thread before
    // the widget does. It comes off when the sink is destroyed, so a sink must live no longer than
    // the pass of events it guards.
    InputSink() { qApp->installEventFilter(this); }

    bool sawEscape() const { return sawEscape_; }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // Esc is noted before it is swallowed along with the other keys.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            sawEscape_ = true;
        // Painting, timers and layout go on as usual; only input and the closing of windows are
        // held back.
        if (!event->isInputEvent() && event->type() != QEvent::Close)
            return false;
        // Input is marked as accepted so that Qt regards it as dealt with. A close event left
        // unaccepted keeps its window open.
        event->setAccepted(event->type() != QEvent::Close);
        return true;
    }

private:
    bool sawEscape_ = false;
};

} // namespace

Answer WindowDialogs::show(const Message& message)
{
    UserWait waiting;
    // Takes down a notice that may still be showing, so that it does not stand beside the
    // question.
    notify({}, 0s);
    MessageWindow box(iconOf(message.icon), message.caption, message.text, buttonsOf(message.buttons), frontWindow());
    box.setTextFormat(Qt::PlainText);
    if (message.icon == Message::Icon::None)
        dropIndent(box);
    // Enter then answers No, so a hasty key press does not agree to anything.
    if (message.defaultsToNo)
        box.setDefaultButton(QMessageBox::No);
    if (!message.copyable.isEmpty())
        addCopyable(box, message.copyable);
    const Answer answer = answerOf(box.exec());
    // Gives the keyboard back to the window that the user was working in.
    if (QWidget* window = frontWindow())
        window->activateWindow();
    return answer;
}

void WindowDialogs::notify(const QString& text, std::chrono::seconds duration)
{
    // The pointer turns null when the timer or the parent window has deleted the label, so this
    // deletes a living notice or does nothing. At most one notice shows at a time, and an empty
    // text merely removes it.
    delete notice_;
    QWidget* window = frontWindow();
    if (text.isEmpty() || !window)
        return;

    notice_ = new QLabel(window);
    notice_->setTextFormat(Qt::PlainText);
    notice_->setText(text);
    notice_->setStyleSheet("background: #1B2430; color: white; border-radius: 4px; padding: 6px 12px");
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->adjustSize();
    // Places the notice at the top right. One 400 wide in a window 300 wide would start left of
    // the edge, so it starts at 0 and loses its right end instead.
    notice_->move(std::max(window->width() - notice_->width() - look::spacing, 0), look::spacing);
    notice_->show();
    // Painted at once, since the caller may go on working without returning to the event loop.
    window->repaint();
    // The timer is tied to this label: if the notice is replaced first, its timer lapses and
    // cannot remove the newer one.
    QTimer::singleShot(duration, notice_.data(), &QObject::deleteLater);
}

std::optional<QString> WindowDialogs::pickFile(const QString& caption, const QString& startFolder,
                                               const QStringList& extensions, const PickerWords& words)
{
    UserWait waiting;
    QFileDialog picker(frontWindow(), caption, hostFolder(startFolder), nameFilter(extensions));
    picker.setFileMode(QFileDialog::ExistingFile);
    wordPicker(picker, words);
    return picker.exec() == QDialog::Accepted ? pickedPath(picker.selectedFiles().value(0)) : std::nullopt;
}

std::optional<QString> WindowDialogs::pickFolder(const QString& caption, const QString& startFolder)
{
    UserWait waiting;
    QFileDialog picker(frontWindow(), caption, hostFolder(startFolder));
    picker.setFileMode(QFileDialog::Directory);
    picker.setOption(QFileDialog::ShowDirsOnly);
    wordPicker(picker, {"Directory", "Select"});
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    const auto folder = pickedPath(picker.selectedFiles().value(0));
    // The chosen path passes through asFolder so that callers get it in the form used for folders.
    return folder ? std::optional(files::asFolder(*folder)) : std::nullopt;
}

std::optional<QString> WindowDialogs::pickNewFile(const QString& caption, const QString& proposed)
{
    UserWait waiting;
    const QString extension = files::extensionOf(proposed);
    QFileDialog picker(frontWindow(), caption, files::hostPath(proposed), nameFilter({extension}));
    picker.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets that of the proposed file. Qt itself asks before an
    // existing file is chosen for saving.
    picker.setDefaultSuffix(extension);
    settlePicker(picker);
    return picker.exec() == QDialog::Accepted ? pickedPath(picker.selectedFiles().value(0)) : std::nullopt;
}

std::optional<QString> WindowDialogs::pickPrinter(const QString& current)
{
    UserWait waiting;
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) {
        warn("No printer is set up on this workstation.", "Problem");
        return std::nullopt;
    }
    // Starts on the current printer if it is still set up, else on the default one. Without a
    // default the index is -1, which becomes 0, the first in the list.
    const QString proposed = printers.contains(current) ? current : QPrinterInfo::defaultPrinterName();
    bool chosen = false;
    const QString printer = QInputDialog::getItem(frontWindow(), "Select Printer", "Printer", printers,
                                                  std::max<int>(printers.indexOf(proposed), 0), false, &chosen);
    // The text alone cannot tell a cancelled dialog from an accepted one, so the flag decides.
    return chosen ? std::optional(printer) : std::nullopt;
}

// Cheap enough to call from a tight loop: after a pass at 0 ms, calls at 10 and 20 ms return true
// at once and one at 31 ms paints again. An Esc pressed in between waits in the queue until the
// next pass. The first call paints, as the timer is not yet valid.
bool WindowDialogs::keepGoing()
{
    constexpr auto frame = 30ms;
    if (sincePainted_.isValid() && !sincePainted_.hasExpired(frame.count()))
        return true;
    return paintAndDiscard();
}

// Goes ahead however recent the last pass was, and ignores Esc: the aim is that keys pressed
// during the work do not reach what comes next.
void WindowDialogs::discardInput()
{
    paintAndDiscard();
}

bool WindowDialogs::paintAndDiscard()
{
    InputSink sink;
    QApplication::processEvents();
    // Started after the events are handled, so that slow painting does not use up the pause before
    // the next pass.
    sincePainted_.start();
    return !sink.sawEscape();
}

} // namespace corvanelle
