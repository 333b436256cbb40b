#include "forms/editmenu.h"

#include "forms/form.h"
#include "forms/spellcheck.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

namespace corvanelle {
namespace {

// The edit commands of one box, each empty while it does not apply.
struct EditCommands {
    Action selectAll;
    Action cut;
    Action copy;
    Action paste;
    Action clear;
};

template <typename Edit>
EditCommands commandsOf(Edit* edit, bool selected, const Action& clear)
{
    const bool writable = !edit->isReadOnly();
    const auto when = [](bool applies, const Action& action) { return applies ? action : Action(); };
    return {
        .selectAll = [edit] { edit->selectAll(); },
        .cut = when(selected && writable, [edit] { edit->cut(); }),
        .copy = when(selected, [edit] { edit->copy(); }),
        .paste = when(writable && !QApplication::clipboard()->text().isEmpty(), [edit] { edit->paste(); }),
        .clear = when(selected && writable, clear),
    };
}

EditCommands commandsOf(QWidget* box)
{
    if (const auto* dropDown = qobject_cast<QComboBox*>(box))
        box = dropDown->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return commandsOf(line, line->hasSelectedText(), [line] { line->del(); });
    if (auto* memo = qobject_cast<QPlainTextEdit*>(box))
        return commandsOf(memo, memo->textCursor().hasSelection(), [memo] { memo->textCursor().removeSelectedText(); });
    return {};
}

QAction* addItem(QMenu* menu, const QString& caption, const Action& action)
{
    QAction* item = menu->addAction(caption, menu, action);
    item->setEnabled(action != nullptr);
    return item;
}

void fillEditMenu(QMenu* menu)
{
    const Form* form = Form::front();
    const EditCommands commands = commandsOf(form ? form->focusWidget() : nullptr);
    const auto add = [menu](const QString& caption, const Action& action, const QString& explanation) {
        addItem(menu, caption, action)->setToolTip(explanation);
    };

    // The keys are only shown here: the boxes answer them themselves.
    menu->clear();
    add("Cu&t\tCtrl+X", commands.cut, "Removes the selection and places it onto the Clipboard");
    add("&Copy\tCtrl+C", commands.copy, "Copies the selection onto the Clipboard");
    add("&Paste\tCtrl+V", commands.paste, "Pastes the contents of the Clipboard");
    add("Cle&ar", commands.clear, "Removes the selection and does not place it onto the Clipboard");
    menu->addSeparator();
    add("Se&lect All\tCtrl+A", commands.selectAll, "Selects all text or items in the current window");
}

const QString padCaption = "Edit";

// Whether a control that is shown and enabled in the form, or a tab of its pages, answers the key.
bool answers(const QWidget& form, const QKeySequence& key)
{
    const auto is = [&](const QString& caption) { return QKeySequence::mnemonic(caption) == key; };
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && is(button->text()))
            return true;
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy() && is(label->text()))
            return true;
        if (const auto* group = qobject_cast<const QGroupBox*>(widget); group && is(group->title()))
            return true;
        if (const auto* bar = qobject_cast<const QTabBar*>(widget)) {
            for (int tab = 0; tab < bar->count(); ++tab) {
                if (bar->isTabVisible(tab) && is(bar->tabText(tab)))
                    return true;
            }
        }
    }
    return false;
}

// The pad's key reaches it from every form, and the pad shows the key that the form in front leaves it. An
// Alt+letter that nothing answers is not typed into the box either.
//
// What the pad shows is worked out from what the forms show, whenever a form or one of its controls is shown, hidden,
// enabled, disabled or given another caption: a desktop may put a form in front, or let keys reach it, without ever
// reporting it active, and a form changes its buttons while it stays in front.
class PadKey : public QObject {
public:
    PadKey(QMenuBar* bar, QMenu* pad) : QObject(pad), bar_(bar), pad_(pad) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::KeyPress)
            return pressed(*widget, *static_cast<QKeyEvent*>(event));
        if (altersKeys(*event) && dynamic_cast<Form*>(widget->window()))
            refreshSoon();
        return false;
    }

private:
    static bool altersKeys(const QEvent& event)
    {
        switch (event.type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
        case QEvent::LayoutRequest: // a caption changed
        case QEvent::WindowActivate: return true;
        default: return false;
        }
    }

    // Once, after whatever else the change brings has been done.
    void refreshSoon()
    {
        if (!std::exchange(refreshing_, true)) {
            QTimer::singleShot(0, pad_, [this] {
                refreshing_ = false;
                pad_->setTitle(editPadTitle(Form::front()));
            });
        }
    }

    bool pressed(const QWidget& widget, const QKeyEvent& key)
    {
        const auto* form = dynamic_cast<const Form*>(widget.window());
        if (key.modifiers() != Qt::AltModifier || !form)
            return false;
        const QString title = editPadTitle(form);
        pad_->setTitle(title);
        if (QKeySequence(key.keyCombination()) == QKeySequence::mnemonic(title) && bar_->isVisible()) {
            pad_->popup(bar_->mapToGlobal(bar_->actionGeometry(pad_->menuAction()).bottomLeft()));
            return true;
        }
        return (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) || (key.key() >= Qt::Key_0 && key.key() <= Qt::Key_9);
    }

    QMenuBar* bar_;
    QMenu* pad_;
    bool refreshing_ = false;
};

template <typename Edit>
void spellcheckBox(Form& form, Edit* box, const QString& caption)
{
    if (!box || !box->isEnabled() || box->isReadOnly())
        return;
    const std::optional<QString> corrected = checkSpelling(form.app(), caption, box->value());
    if (corrected && *corrected != box->value()) {
        box->setFocus();
        form.entered(box);
        box->enter(*corrected);
    }
}

} // namespace

QString editPadTitle(const QWidget* form)
{
    for (int letter = 0; letter < padCaption.size(); ++letter) {
        const QString title = QString(padCaption).insert(letter, '&');
        if (!form || !answers(*form, QKeySequence::mnemonic(title)))
            return title;
    }
    return "&" + padCaption;
}

void addEditMenu(QMenuBar* bar)
{
    QMenu* menu = bar->addMenu("&" + padCaption);
    menu->menuAction()->setToolTip("Edits text or current selection");
    menu->setToolTipsVisible(true);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { fillEditMenu(menu); });
    QObject::connect(menu, &QMenu::aboutToHide, menu, [] {
        if (Form* form = Form::front())
            form->activateWindow();
    });
    new PadKey(bar, menu);
}

void shortcut(Form& form, QWidget* box, QPoint position)
{
    const EditCommands commands = commandsOf(box);
    QMenu menu(&form);
    addItem(&menu, "&Select All", commands.selectAll);
    addItem(&menu, "Cu&t", commands.cut);
    addItem(&menu, "&Copy", commands.copy);
    addItem(&menu, "&Paste", commands.paste);
    addItem(&menu, "Cle&ar", commands.clear);
    menu.addSeparator();
    const QAction* spelling = menu.addAction("Spellc&heck");
    if (menu.exec(position) == spelling)
        form.guarded([&] { spellcheck(form, box, "Checking Spelling '" + box->accessibleName() + "'"); });
}

void spellcheck(Form& form, QWidget* box, const QString& caption)
{
    if (dynamic_cast<NumberBox*>(box) || dynamic_cast<TimeBox*>(box))
        return;
    if (auto* line = dynamic_cast<TextBox*>(box); line && line->echoMode() == QLineEdit::Normal)
        spellcheckBox(form, line, caption);
    spellcheckBox(form, dynamic_cast<MemoBox*>(box), caption);
}

} // namespace corvanelle
