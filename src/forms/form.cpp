#include "forms/form.h"

#include "forms/look.h"
#include "forms/userwait.h"
#include "library/errors.h"
#include "platform/files/step.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QWindow>

namespace corvanelle {
namespace {

// Keeps the user out of the form below while `above` is open. Qt's own modality would shut off the main window too,
// whose Edit menu and close box must go on working.
class Cover : public QObject {
public:
    explicit Cover(QWidget& above) : above_(above)
    {
        if (const auto* below = dynamic_cast<Form*>(above.parentWidget()))
            below->windowHandle()->installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn: QTimer::singleShot(0, &above_, [] { raiseFront(); }); return false;
        case QEvent::MouseButtonPress: raiseFront(); return true;
        case QEvent::Close: event->ignore(); return true;
        case QEvent::ShortcutOverride: event->accept(); return true;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return true;
        default: return false;
        }
    }

private:
    static void raiseFront()
    {
        if (Form* front = Form::front(); front && !QApplication::activeModalWidget())
            front->activateWindow();
    }

    QWidget& above_;
};

// Sees every event of the program, for all forms at once. The user's next key or click in a form ends the wait that a
// told failure began; keys and clicks that reach a message box are not his next step.
class NextStep : public QObject {
public:
    static void watch()
    {
        static QPointer<NextStep> watcher;
        if (!watcher) {
            watcher = new NextStep(qApp);
            qApp->installEventFilter(watcher);
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) && watched->isWidgetType())
            if (const auto* form = dynamic_cast<Form*>(static_cast<QWidget*>(watched)->window()))
                form->app().dialogs.userActed();
        return false;
    }

private:
    using QObject::QObject;
};

// The widgets of a layout as they stand in it.
void collectStanding(const QLayout& layout, QWidgetList& widgets)
{
    for (int index = 0; index < layout.count(); ++index) {
        QLayoutItem* item = layout.itemAt(index);
        const QLayout* inner = item->widget() ? item->widget()->layout() : item->layout();
        if (inner)
            collectStanding(*inner, widgets);
        else if (item->widget())
            widgets += item->widget();
    }
}

std::vector<Form*> openForms()
{
    std::vector<Form*> forms;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* form = dynamic_cast<Form*>(window); form && form->isVisible())
            forms.push_back(form);
    }
    return forms;
}

} // namespace

Form::Form(App& app, const QString& name, const QString& caption) : Form(app, new QWidget)
{
    setObjectName(name);
    setWindowTitle(caption);
}

// The frame shows the caption alone: no form has a close box, nor can it be minimised or maximised.
Form::Form(App& app, QWidget* body)
    : QDialog(frontWindow(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Panel(*this, body, Flow::Down),
      app_(app)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(look::margin, look::margin, look::margin, look::margin);
    layout->setSpacing(look::margin);
    layout->addWidget(body, 1);

    buttonRow_.emplace(*this, new QWidget, Flow::Across);
    layout->addWidget(buttonRow_->surface());
    leftButtons_ = &buttonRow_->addRow();
    buttonRow_->addStretch();
    rightButtons_ = &buttonRow_->addRow();
    NextStep::watch();
}

Form::~Form()
{
    // The boxes call back into the form, so they must go while it is still one.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

DateFormat Form::dateFormat() const
{
    return app_.hasProject() ? project().settings.dateFormat : DateFormat::British;
}

bool Form::run()
{
    if (!app_.ending) {
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        const Cover cover(*this);
        wasActive_ = false;
        {
            // The lists read what they show as the form opens, each table many times over.
            const files::Step reading;
            settleSize();
            show();
        }
        activateWindow();
        QTimer::singleShot(0, &loop, [this] {
            for (const Action& action : opened_)
                guarded(action);
        });
        // For the user, in the midst of whatever step opened the form: it lets go of what that step keeps, and what the
        // user does here is a step of its own.
        UserWait waiting;
        loop.exec();
        // Not the parent, which may have closed meanwhile, as a form does that opens another on its way out.
        if (QWidget* window = frontWindow())
            window->activateWindow();
    }
    if (app_.ending)
        throw ProgramEnd();
    return result() == Accepted;
}

void Form::settleSize()
{
    const QList<Button*> buttons = buttonRow_->surface()->findChildren<Button*>();
    if (buttons.isEmpty())
        buttonRow_->surface()->hide();
    // A caption of two lines makes its button taller, and the others in the row as tall.
    int tallest = 0;
    for (const Button* button : buttons)
        tallest = std::max(tallest, button->sizeHint().height());
    for (Button* button : buttons) {
        if (button->sizeHint().height() < tallest)
            button->setFixedHeight(tallest);
    }
    for (Grid* grid : Grid::allIn(this))
        grid->open();
    putButtonsLast();
    refit();
}

void Form::putButtonsLast()
{
    // A form may add its buttons before its boxes, as a shared base does: Tab still goes through the boxes first.
    QWidget* row = buttonRow_->surface();
    QWidget* previous = nullptr;
    for (QWidget* widget = nextInFocusChain(); widget != this; widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() != Qt::NoFocus && !row->isAncestorOf(widget))
            previous = widget;
    }
    QWidgetList standing;
    collectStanding(*row->layout(), standing);
    for (QWidget* button : standing) {
        if (button->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, button);
        previous = button;
    }
}

void Form::refit()
{
    // What was shown or hidden reaches the form's own layout through requests posted level by level.
    constexpr int deepestNesting = 8;
    for (int level = 0; level < deepestNesting; ++level)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    constexpr int titleBar = 36;
    const QSize room = screen()->availableSize() - QSize(look::margin, titleBar);
    QSize size = sizeHint();
    // A form that fills a share of the screen's width takes that share, unless what it shows cannot do with it.
    if (leastSize_.width() > 0)
        size.setWidth(std::max(leastSize_.width(), minimumSizeHint().width()));
    size = size.expandedTo(leastSize_).expandedTo({look::frameWidthFor(this, windowTitle()), 0});
    if (layout()->hasHeightForWidth())
        size.setHeight(std::max(layout()->totalHeightForWidth(size.width()), leastSize_.height()));
    resize(size.boundedTo(room));

    // A dialog stands over the middle of its parent, which may be small: one that fills the screen stands in its
    // middle.
    if (!leastSize_.isNull()) {
        const QRect screen = this->screen()->availableGeometry();
        move(std::max(screen.left(), screen.center().x() - width() / 2),
             std::max(screen.top(), screen.center().y() - (height() + titleBar) / 2));
    }
}

Button* Form::addButton(const QString& caption, Action action)
{
    return leftButtons_->addButton(caption, std::move(action));
}

Button* Form::addPictureButton(const QString& icon, const QString& tooltip, Action action)
{
    return leftButtons_->addPictureButton(icon, tooltip, std::move(action));
}

Button* Form::addMainButton(const QString& caption, Action action)
{
    Button* button = rightButtons_->addButton(caption, std::move(action));
    button->setEmphasis(Button::Emphasis::Bold);
    button->setDefault(true);
    return button;
}

Button* Form::addCancelButton(const QString& caption, Action action)
{
    closeButton_ = rightButtons_->addButton(caption, [this, action = std::move(action)] {
        commitBox();
        if (action)
            action();
        else
            cancel();
    });
    closeButton_->setPress(Button::Press::WithinBox);
    return closeButton_;
}

Button* Form::addCloseButton(const QString& caption, Action action)
{
    addCancelButton(caption, std::move(action));
    closeButton_->setPicture("close", caption.isEmpty() ? "Close" : look::plainCaption(caption));
    closeButton_->setToolTip(closeButton_->toolTip() + " (Esc)");
    return closeButton_;
}

void Form::fillScreen(double width, double height)
{
    const QSize room = screen()->availableSize();
    leastSize_ = QSize(qRound(room.width() * width), qRound(room.height() * height));
}

Values Form::values() const
{
    Values values;
    for (const Binding& binding : bindings_)
        values.push_back(binding.value());
    return values;
}

Values Form::changes() const
{
    Values values;
    for (const Binding& binding : bindings_) {
        if (binding.box->isModified())
            values.push_back(binding.value());
    }
    return values;
}

void Form::refuse(const QString& text, const QString& caption, QWidget* offender)
{
    app_.dialogs.warn(text, caption);
    if (offender)
        offender->setFocus();
}

bool Form::guarded(const Action& action)
{
    bool done = false;
    {
        const QScopedValueRollback handling(handling_, handling_ + 1);
        try {
            if (!app_.ending) {
                action();
                done = true;
            }
        } catch (const ProgramEnd&) {
            app_.ending = true;
        } catch (const std::exception& error) {
            usual(app_, error);
        }
    }
    if (app_.ending) {
        for (Form* form : openForms())
            form->cancel();
    } else if (handling_ == 0 && std::exchange(activatedMeanwhile_, false)) {
        reportActivation();
    }
    return done;
}

Form* Form::front()
{
    const std::vector<Form*> forms = openForms();
    const auto isCovered = [&forms](const Form* form) {
        return std::ranges::any_of(forms, [form](const Form* other) { return other->parentWidget() == form; });
    };
    const auto found = std::ranges::find_if_not(forms, isCovered);
    return found == forms.end() ? nullptr : *found;
}

void Form::entered(EntryBox* box)
{
    box_ = box ? box->widget() : nullptr;
}

bool Form::commitBox()
{
    const QPointer<QWidget> box = box_;
    const bool valid = leaveBox();
    if (box && box == focusWidget())
        box_ = box;
    return valid;
}

bool Form::leaveBox()
{
    // Forgotten first, since a handler may move the focus and so come here again.
    auto* box = dynamic_cast<EntryBox*>(std::exchange(box_, nullptr).data());
    if (!box || !isVisible() || box->leave())
        return true;
    box_ = box->widget();
    return false;
}

void Form::reject()
{
    if (closeButton_ && closeButton_->isVisible())
        closeButton_->click();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    // A frame of pages turns by itself while the user is in it; Ctrl+Tab turns it from the boxes around it too.
    const bool turning = event->modifiers().testFlag(Qt::ControlModifier) &&
                         (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab);
    auto* pages = turning ? findChild<Pages*>() : nullptr;
    if (!pages || !pages->isVisible() || pages->count() == 0) {
        QDialog::keyPressEvent(event);
        return;
    }
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    const QTabBar& bar = *pages->tabBar();
    for (int step = 1; step < pages->count(); ++step) {
        const int page = (pages->currentIndex() + (back ? -step : step) + pages->count()) % pages->count();
        if (bar.isTabEnabled(page) && bar.isTabVisible(page)) {
            pages->setCurrentIndex(page);
            break;
        }
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    reject();
}

void Form::changeEvent(QEvent* event)
{
    keepNormal(*this, *event);
    QDialog::changeEvent(event);
    // What the form shows was read as it opened.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !std::exchange(wasActive_, true))
        return;
    if (handling_ > 0)
        activatedMeanwhile_ = true;
    else
        reportActivation();
}

void Form::reportActivation()
{
    for (const Action& activated : activated_) {
        if (!app_.dialogs.failureAwaitsUser())
            guarded(activated);
    }
}

void keepNormal(QWidget& window, const QEvent& event)
{
    if (event.type() == QEvent::WindowStateChange &&
        window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        QTimer::singleShot(0, &window, [&window] {
            window.setWindowState(Qt::WindowNoState);
            window.activateWindow();
        });
    }
}

QWidget* frontWindow()
{
    if (Form* form = Form::front())
        return form;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(
        windows, [](QWidget* window) { return qobject_cast<QMainWindow*>(window) && window->isVisible(); });
    return found == windows.end() ? nullptr : *found;
}

} // namespace corvanelle
