#pragma once

#include "forms/form.h"
#include "support/forms/griddriver.h"
#include "support/office/office.h"

#include <QApplication>
#include <QMenu>

// Works the real forms with keys and clicks:
//
//     drive([&] { showDepartments(app); }, {"DEPARTMENTS", [](Driver& list) {
//         list.click("Add Department", {"ADDDEPARTMENT", [](Driver& dialog) {
//             dialog.type("Department", "qs");
//             dialog.click("Save");
//         }});
//         EXPECT_THAT(list.grid().column("Department"), ElementsAre("QS"));
//     }});
//
// A form that opens without a visit waiting for it fails the test, and so does a visit whose form never opens. So does
// a form that opens with Tab going through it other than as it is laid out, or with two controls that can be shown
// together answering the same access key.
// A form that is still open when its script ends is cancelled.
//
// With CORVANELLE_SCREENSHOTS naming a folder, each form is saved there as it stands before each click and when
// its script ends; the latest picture of a form is kept.
namespace corvanelle::test {

class Driver;

// A desktop without a window manager: keys reach the form under the pointer, and no window is ever told that it
// has become active. Stands while it lives.
class DesktopWithoutWindowManager : public QObject {
public:
    DesktopWithoutWindowManager() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::ActivationChange;
    }
};

using Script = std::function<void(Driver&)>;

// What the user does in the form of this name when it opens.
struct Visit {
    QString form;
    Script script = {};
};

using Visits = std::vector<Visit>;

// The main window's Edit pad; null while no main window is shown.
QMenu* editPad();

// Runs `action`, which opens these forms one after the other. The program's end is caught: see `app.ending`.
void drive(const Action& action, const Visits& visits);
inline void drive(const Action& action, const Visit& visit)
{
    drive(action, Visits{visit});
}

// One open form. A control is named by its label, caption or accessible name, without the mark of the access key;
// "Clear#2" is the second of that name. Controls that are shown come before those that are not.
class Driver {
public:
    explicit Driver(Form& form) : form_(form) {}

    Form& form() const { return form_; }
    bool isOpen() const { return form_.isVisible(); }
    QString caption() const { return form_.windowTitle(); }

    // A button, tick box, option or page. It must be shown and enabled.
    void click(const QString& name, const Visits& visits = {});
    void click(const QString& name, const Visit& visit) { click(name, Visits{visit}); }

    // Goes to the box as a click would, and types the text over all that it holds.
    void type(const QString& name, const QString& text);

    // Goes to the list box and clicks that code.
    void choose(const QString& name, const QString& code);

    void focus(const QString& name);

    // The user goes to another window and comes back to this form.
    void comeBack();

    // To the control that has the focus.
    void typeOn(const QString& text);
    void press(QKeyCombination key, const Visits& visits = {});
    void press(QKeyCombination key, const Visit& visit) { press(key, Visits{visit}); }

    // What a box or status line shows; of a list box, the chosen code.
    QString text(const QString& name) const;
    // What is selected of a one-line box's text.
    QString selected(const QString& name) const;
    bool isTicked(const QString& name) const;
    QStringList choices(const QString& name) const;

    // False, too, when there is no such control.
    bool isShown(const QString& name) const;
    bool isEnabled(const QString& name) const;

    bool isBold(const QString& name) const { return control(name).font().bold(); }
    bool isReadOnly(const QString& name) const { return control(name).property("readOnly").toBool(); }

    // The name of the control that has the focus.
    QString focused() const;

    // The texts of all labels, headings, notes and status lines that are shown.
    QStringList labels() const;

    // Without a name, the first that is shown.
    GridDriver grid(const QString& name = {});

    // Throws when there is none.
    QWidget& control(const QString& name) const;

private:
    QWidget* find(const QString& name) const;
    QWidget& usable(const QString& name) const;

    Form& form_;
};

} // namespace corvanelle::test
