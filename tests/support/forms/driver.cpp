/*
 * Works real Qt forms by synthetic mouse and key events, and checks each form as it opens. Calls
 * that may open another form, such as click and press, go through drive, which sets up an Usher
 * before the action runs. The Usher filters the application's events, takes the next waiting visit
 * when a form is shown, and runs its script from the event loop after checking size, Tab order,
 * access keys and the Edit pad. Scripts may nest drive calls, each with an Usher of its own. A
 * control that can't be found or used throws, and the Usher turns that into a test failure.
 */
#include "support/forms/driver.h"

#include "forms/editmenu.h"
#include "forms/look.h"
#include "library/errors.h"

#include <QAbstractScrollArea>
#include <QDir>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <deque>

namespace corvanelle::test {
namespace {

void photograph(Form& form)
{
    if (const QString folder = qEnvironmentVariable("CORVANELLE_SCREENSHOTS"); !folder.isEmpty() && form.isVisible()) {
        QDir().mkpath(folder);
        // Delivers the layout requests still queued, and no other events, so that the picture
        // shows controls in their final places without moving the form's work forward.
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        form.grab().save(folder + '/' + form.objectName() + ".png");
    }
}

// For failure messages, so it falls back to the class name where nameOf would return an empty
// string.
QString describe(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty())
        return look::plainCaption(button->text());
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    return widget->metaObject()->className();
}

// The widget that takes the focus for this one.
QWidget* focusTaker(QWidget* widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// A widget with a focus proxy doesn't count, as the proxy takes the focus in its place. The mask
// is compared with the whole flag: Qt::StrongFocus contains TabFocus and passes, Qt::ClickFocus
// does not.
bool takesTab(const QWidget* widget, const QWidget& form)
{
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() &&
           widget->isVisibleTo(&form) && widget->isEnabled();
}

// The controls that Tab reaches, in the order in which the form lays them out: row by row, and in a row from left
// to right.
void collectLaidOut(QWidget* widget, const QWidget& form, QWidgetList& order);

// Calls the widget overload and is called by it, hence the declaration above. Items that hold
// neither a widget nor a layout, such as spacers, are passed over.
void collectLaidOut(QLayout* layout, const QWidget& form, QWidgetList& order)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (QWidget* widget = item->widget())
            collectLaidOut(widget, form, order);
        else if (QLayout* inner = item->layout())
            collectLaidOut(inner, form, order);
    }
}

void collectLaidOut(QWidget* widget, const QWidget& form, QWidgetList& order)
{
    if (!widget->isVisibleTo(&form))
        return;
    // A tab widget's pages lie in a stack of its own and not in a layout set on it from outside,
    // so the walk goes to the tab bar and then to the current page by hand. Pages that are turned
    // away are left out, since Tab cannot reach them.
    if (auto* pages = qobject_cast<QTabWidget*>(widget)) {
        collectLaidOut(pages->tabBar(), form, order);
        if (pages->currentWidget())
            collectLaidOut(pages->currentWidget(), form, order);
        return;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
        if (stack->currentWidget())
            collectLaidOut(stack->currentWidget(), form, order);
        return;
    }
    // Several widgets may hand their focus to the same taker; it is listed once, at the first of
    // them.
    if (QWidget* taker = focusTaker(widget); takesTab(taker, form) && !order.contains(taker)) {
        order += taker;
        // A scroll area is one stop for Tab, and its inside is not searched. Another widget that
        // takes Tab but has a layout, such as a group box with a tick, is listed itself and then
        // searched for the controls within.
        if (qobject_cast<QAbstractScrollArea*>(widget) || !widget->layout())
            return;
    }
    if (widget->layout())
        collectLaidOut(widget->layout(), form, order);
}

// The same controls in the order that Tab takes them, from the first.
QWidgetList tabOrder(const QWidgetList& controls)
{
    QWidgetList order;
    if (controls.isEmpty())
        return order;
    // The focus chain is a ring through all the widgets of the window, so the walk starts at the
    // first laid out control, keeps just those that were collected, and ends when it is back at
    // the start. With A, B, C laid out and a chain A, C, B, the result is A, C, B, which
    // expectEntryOrder reports.
    QWidget* widget = controls.front();
    do {
        if (controls.contains(widget) && !order.contains(widget))
            order += widget;
        widget = widget->nextInFocusChain();
    } while (widget != controls.front());
    return order;
}

QStringList described(const QWidgetList& widgets)
{
    QStringList names;
    for (const QWidget* widget : widgets)
        names += describe(widget);
    return names;
}

// Tab goes through a form as it reads, and reaches its row of buttons last.
void expectEntryOrder(Form& form)
{
    QWidgetList laidOut;
    collectLaidOut(form.layout(), form, laidOut);
    const QWidgetList tabbed = tabOrder(laidOut);
    EXPECT_EQ(described(tabbed), described(laidOut)) << form.objectName().toStdString() << ": entry order";
}

// The pages that hold a control, innermost first: controls on two pages of one frame are never shown together.
QWidgetList pagesAround(const QWidget* widget, const QWidget& form)
{
    QWidgetList pages;
    // Starts at the widget itself, so a page counts as lying on itself. Pages of a tab widget are
    // found too, since their parent is the stack inside it.
    for (; widget && widget != &form; widget = widget->parentWidget()) {
        if (qobject_cast<const QStackedWidget*>(widget->parentWidget()))
            pages += const_cast<QWidget*>(widget);
    }
    return pages;
}

bool shownTogether(const QWidgetList& first, const QWidgetList& second)
{
    const QWidgetList& shorter = first.size() < second.size() ? first : second;
    const QWidgetList& longer = first.size() < second.size() ? second : first;
    // Compares from the outermost page inwards: the shorter list must be the outer end of the
    // longer. Pages B and C of one frame on page A give {B, A} and {C, A}, which differ at the
    // second step, so they are not shown together; {A} and {B, A} agree as far as {A} goes. An
    // empty list, for a control on no page, goes with every other.
    return std::equal(shorter.rbegin(), shorter.rend(), longer.rbegin());
}

// No two controls that can be shown at once answer the same access key, nor does one that can be used now answer
// the key that the Edit pad takes on this form. A page's tab is shown with every page.
void expectOwnKeys(Form& form)
{
    struct Key {
        QKeySequence sequence;
        QString owner;
        QWidgetList pages;
        bool usable = true; // now: shown and enabled
    };
    std::vector<Key> keys;
    const auto note = [&](const QString& text, const QWidget* widget) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        const QWidgetList pages = pagesAround(widget, form);
        // Visibility is asked relative to the innermost page, so that a control on a page now
        // turned away is still noted, while one hidden within its own page is not.
        if (!key.isEmpty() && widget->isVisibleTo(pages.isEmpty() ? &form : pages.front()))
            keys.push_back({key, look::plainCaption(text), pages, widget->isVisible() && widget->isEnabled()});
    };
    const QString pad = editPadTitle(&form);
    // Has no pages and counts as usable. The loop below knows it by its place, so it must stay the
    // first entry. If the title has no access key, its empty sequence matches nothing, since note
    // keeps no empty ones.
    keys.push_back({QKeySequence::mnemonic(pad), "the Edit pad"}); // first
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // Dialogs and other windows that are children of the form have access keys of their own.
        if (widget->window() != &form)
            continue;
        // A label counts only with a buddy, as without one its ampersand makes no access key.
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            note(button->text(), button);
        else if (const auto* label = qobject_cast<QLabel*>(widget); label && label->buddy())
            note(label->text(), label);
        else if (const auto* group = qobject_cast<QGroupBox*>(widget))
            note(group->title(), group);
        else if (const auto* bar = qobject_cast<QTabBar*>(widget)) {
            for (int tab = 0; tab < bar->count(); ++tab) {
                if (bar->isTabVisible(tab))
                    note(bar->tabText(tab), bar);
            }
        }
    }
    for (auto first = keys.begin(); first != keys.end(); ++first) {
        for (auto second = std::next(first); second != keys.end(); ++second) {
            const bool padFirst = first == keys.begin();
            // Against the pad, a control counts only if it is shown and enabled at this moment;
            // two controls clash even when their page is turned away.
            const bool together = padFirst ? second->usable : shownTogether(first->pages, second->pages);
            EXPECT_FALSE(first->sequence == second->sequence && together)
                << form.objectName().toStdString() << ": " << first->sequence.toString().toStdString() << " is both "
                << first->owner.toStdString() << " and " << second->owner.toStdString();
        }
    }
}

} // namespace

QMenu* editPad()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto* main = qobject_cast<QMainWindow*>(window);
        // menuWidget returns null when the window has no menu bar, whereas menuBar would create
        // one.
        const auto* bar = main && main->isVisible() ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
        if (bar && !bar->actions().isEmpty())
            return bar->actions().front()->menu();
    }
    return nullptr;
}

namespace {

// While the form is in front, the pad shows the key that the form leaves it, whatever the form has shown or hidden
// since it opened.
void expectPadKeyOf(const Form& form)
{
    const QMenu* pad = editPad();
    // Lets the pad take up its new title before it is compared. A form that has closed, or has
    // another in front of it, is not checked.
    QApplication::processEvents();
    if (pad && form.isVisible() && Form::front() == &form) {
        EXPECT_EQ(pad->title(), editPadTitle(&form))
            << form.objectName().toStdString() << ": the Edit pad shows a key that does not open it";
    }
}

// Meets each form that opens with the next visit. Of nested ushers the innermost sees a form first.
class Usher : public QObject {
public:
    explicit Usher(const Visits& visits) : waiting_(visits.begin(), visits.end()) { qApp->installEventFilter(this); }

    ~Usher() override
    {
        for (const Visit& visit : waiting_)
            ADD_FAILURE() << visit.form.toStdString() << " did not open";
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* form = event->type() == QEvent::Show ? dynamic_cast<Form*>(watched) : nullptr;
        if (form && !form->property(met).toBool()) {
            // The mark stays on the form, so neither a later Show of the same form nor an outer
            // usher gives it a second script.
            form->setProperty(met, true);
            // The script is taken from the queue at once, so visits are matched in the order in
            // which forms are shown. It runs later, from the event loop, when the Show event is
            // long over; with the form as the timer's context, it is dropped if the form is
            // destroyed first.
            form->onOpened([form, script = scriptFor(*form)] {
                QTimer::singleShot(0, form, [form, script] { meet(*form, script); });
            });
        }
        return false;
    }

private:
    static constexpr auto met = "met";

    Script scriptFor(const Form& form)
    {
        // On a mismatch the waiting visit stays in the queue for a later form. The unexpected form
        // gets an empty script, so that meet still checks it and then cancels it, and the action
        // can go on.
        if (waiting_.empty() || waiting_.front().form != form.objectName()) {
            ADD_FAILURE() << form.objectName().toStdString() << " opened unexpectedly";
            return {};
        }
        Script script = std::move(waiting_.front().script);
        waiting_.pop_front();
        return script;
    }

    static void meet(Form& form, const Script& script)
    {
        if (!form.isVisible())
            return;
        QApplication::processEvents();
        const QSize room = form.screen()->size();
        // The width may fill the screen, the height may not: on a screen of 800 by 600, a form of
        // 800 by 599 passes and one of 800 by 600 fails.
        EXPECT_TRUE(form.width() <= room.width() && form.height() < room.height())
            << form.objectName().toStdString() << " is " << form.width() << " by " << form.height();
        photograph(form);
        expectEntryOrder(form);
        expectOwnKeys(form);
        expectPadKeyOf(form);
        // An exception must not leave through Qt's event loop, which called this. Caught here, it
        // fails the test, and the form is still photographed and cancelled below.
        try {
            if (Driver driver(form); script)
                script(driver);
        } catch (const std::exception& failure) {
            ADD_FAILURE() << form.objectName().toStdString() << ": " << failure.what();
        }
        photograph(form);
        if (form.isVisible())
            form.cancel();
    }

    std::deque<Visit> waiting_;
};

QString nameOf(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget); button && !button->text().isEmpty())
        return look::plainCaption(button->text());
    return widget.accessibleName();
}

std::optional<int> pageNamed(const QTabBar& bar, const QString& name)
{
    for (int page = 0; page < bar.count(); ++page) {
        if (look::plainCaption(bar.tabText(page)) == name)
            return page;
    }
    return std::nullopt;
}

// A tab bar answers to the name of each of its pages, which lets click take a page's name like
// that of any other control.
bool isNamed(const QWidget& widget, const QString& name)
{
    const auto* bar = qobject_cast<const QTabBar*>(&widget);
    return bar ? pageNamed(*bar, name).has_value() : nameOf(widget) == name;
}

} // namespace

void drive(const Action& action, const Visits& visits)
{
    // Must stand before the action, which may not return until its forms have closed.
    Usher usher(visits);
    try {
        action();
    } catch (const ProgramEnd&) {
        // The test sees it in app.ending.
    }
    // The usher still lives here, so a form whose opening was only queued is met too, before the
    // usher's end reports the visits left over.
    QApplication::processEvents();
}

void Driver::click(const QString& name, const Visits& visits)
{
    photograph(form_);
    QWidget& target = usable(name);
    // Tick boxes and options answer only on their mark and caption, which may cover just the left
    // part of a wide widget; at a height of 20 the click falls at (8, 10).
    QPoint point = target.inherits("QPushButton") ? target.rect().center() : QPoint(8, target.height() / 2);
    if (const auto* bar = qobject_cast<QTabBar*>(&target))
        point = bar->tabRect(pageNamed(*bar, name).value()).center();
    drive([&] { QTest::mouseClick(&target, Qt::LeftButton, {}, point); }, visits);
    expectPadKeyOf(form_);
}

void Driver::type(const QString& name, const QString& text)
{
    focus(name);
    press(Qt::CTRL | Qt::Key_A);
    press(Qt::Key_Delete);
    typeOn(text);
}

void Driver::choose(const QString& name, const QString& code)
{
    focus(name);
    auto& list = dynamic_cast<ListBox&>(control(name));
    const QList<QTreeWidgetItem*> items = list.findItems(code, Qt::MatchExactly);
    if (items.isEmpty())
        throw std::runtime_error((code + " is not listed in " + name).toStdString());
    // An item out of view has its rectangle outside the viewport, where the click would miss it.
    list.scrollToItem(items.front());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(items.front()).center());
}

void Driver::focus(const QString& name)
{
    usable(name).setFocus(Qt::MouseFocusReason);
    // Gives the box that loses the focus its chance to take it back, as when it refuses its entry;
    // the check below then names the control that kept it.
    QApplication::processEvents();
    if (form_.focusWidget() != &control(name))
        throw std::runtime_error((focused() + " did not give the focus to " + name).toStdString());
}

void Driver::comeBack()
{
    QWidget elsewhere;
    elsewhere.show();
    for (QWidget* window : {&elsewhere, static_cast<QWidget*>(&form_)}) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            throw std::runtime_error((window->objectName() + " did not become the active window").toStdString());
    }
}

void Driver::typeOn(const QString& text)
{
    // The focus is looked up anew for each character, since one may move it to the next box. Qt's
    // codes for letters are those of the capitals: "q" goes out as Qt::Key_Q with the text "q".
    for (const QChar character : text) {
        const int key = character == '\n' ? int(Qt::Key_Return) : character.toUpper().unicode();
        QTest::sendKeyEvent(QTest::Click, form_.focusWidget(), Qt::Key(key), QString(character), {});
    }
}

void Driver::press(QKeyCombination key, const Visits& visits)
{
    QWidget* target = form_.focusWidget() ? form_.focusWidget() : &form_;
    drive(
        [&] {
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            if (key.keyboardModifiers().testFlag(Qt::AltModifier))
                QTest::qWait(150); // an access key shows its button pressed before it acts
        },
        visits);
    expectPadKeyOf(form_);
}

QString Driver::text(const QString& name) const
{
    QWidget& widget = control(name);
    // Asked before the general cases, so that an empty date gives an empty string whatever its box
    // displays.
    if (const auto* date = dynamic_cast<DateBox*>(&widget))
        return date->isEmpty() ? QString() : date->text();
    if (const auto* box = dynamic_cast<EntryBox*>(&widget))
        return std::get<QString>(box->content());
    return widget.property("text").toString();
}

QString Driver::selected(const QString& name) const
{
    return dynamic_cast<QLineEdit&>(control(name)).selectedText();
}

bool Driver::isTicked(const QString& name) const
{
    return dynamic_cast<QAbstractButton&>(control(name)).isChecked();
}

QStringList Driver::choices(const QString& name) const
{
    QWidget& box = control(name);
    const auto* dropDown = qobject_cast<QComboBox*>(&box);
    const QAbstractItemModel* model = dropDown ? dropDown->model() : dynamic_cast<ListBox&>(box).model();
    QStringList codes;
    for (int row = 0; row < model->rowCount(); ++row)
        codes += model->index(row, 0).data().toString();
    return codes;
}

bool Driver::isShown(const QString& name) const
{
    const QWidget* widget = find(name);
    return widget && widget->isVisible();
}

bool Driver::isEnabled(const QString& name) const
{
    // isShown comes first, as control would throw for a name that doesn't exist.
    return isShown(name) && control(name).isEnabled();
}

QString Driver::focused() const
{
    return form_.focusWidget() ? nameOf(*form_.focusWidget()) : QString();
}

QStringList Driver::labels() const
{
    QStringList texts;
    for (const QLabel* label : form_.findChildren<QLabel*>()) {
        if (label->isVisible() && label->window() == &form_)
            texts += label->buddy() ? look::plainCaption(label->text()) : label->text();
    }
    return texts;
}

GridDriver Driver::grid(const QString& name)
{
    if (!name.isEmpty())
        return {*this, dynamic_cast<Grid&>(control(name))};
    const std::vector<Grid*> grids = Grid::allIn(&form_);
    const auto shown = std::ranges::find_if(grids, &Grid::isVisible);
    if (shown == grids.end())
        throw std::runtime_error("No grid is shown");
    return {*this, **shown};
}

QWidget& Driver::control(const QString& name) const
{
    QWidget* widget = find(name);
    if (!widget)
        throw std::runtime_error(("There is no control named " + name).toStdString());
    return *widget;
}

QWidget* Driver::find(const QString& name) const
{
    const bool counted = name.contains('#');
    QList<QWidget*> found = form_.findChildren<QWidget*>();
    // Only the part before the "#" is compared with the names.
    found.removeIf(
        [&](QWidget* widget) { return widget->window() != &form_ || !isNamed(*widget, name.section('#', 0, 0)); });
    // Stable, so that the shown controls, and after them the others, keep the order in which the
    // form holds them; the numbers after "#" depend on it.
    std::ranges::stable_partition(found, &QWidget::isVisible);
    // "Clear#2" gives index 1, a plain name index 0. An index outside the list gives null, so
    // "Clear#3" with two of that name is not found.
    return found.value(counted ? name.section('#', 1).toInt() - 1 : 0);
}

QWidget& Driver::usable(const QString& name) const
{
    QWidget& widget = control(name);
    if (!widget.isVisible() || !widget.isEnabled())
        throw std::runtime_error((name + " is hidden or disabled").toStdString());
    return widget;
}

} // namespace corvanelle::test
