#pragma once

#include "forms/panel.h"
#include "library/app.h"
#include "library/dates.h"

#include <QDialog>

namespace corvanelle {

// A modal form: a downward panel above one row of buttons. A subclass declares what it has in its constructor.
//
// Whatever a handler throws is given to `usual`. When the program is to end, every form closes, and run() throws
// ProgramEnd to the code that opened it.
class Form : public QDialog, public Panel {
public:
    Form(App& app, const QString& name, const QString& caption);
    ~Form() override;

    App& app() const { return app_; }
    Project& project() const { return app_.project(); }
    DateFormat dateFormat() const;

    // Shows the form and returns when it has closed: true after finish(), false after cancel().
    bool run();

    // Close the form when the running handler returns.
    void finish() { QDialog::done(Accepted); }
    void cancel() { QDialog::done(Rejected); }

    // The row of buttons: these stand at its left...
    Button* addButton(const QString& caption, Action action);
    Button* addPictureButton(const QString& icon, const QString& tooltip, Action action);
    Panel& leftButtons() { return *leftButtons_; }

    // ...and these at its right. The main button is bold, and Enter presses it.
    Button* addMainButton(const QString& caption, Action action);
    Panel& rightButtons() { return *rightButtons_; }

    // The picture button that Esc presses, whatever the boxes hold. It cancels the form, or does `action` instead.
    // A form without one ignores Esc, and so does one whose close button is hidden or disabled.
    Button* addCloseButton(const QString& caption = {}, Action action = {});

    // The same with its caption alone, for a form that asks a question.
    Button* addCancelButton(const QString& caption, Action action = {});

    // Makes the form this share of the screen's width, or wider where what it shows needs more, and at least this
    // share of its height.
    void fillScreen(double width, double height);
    // Takes that much off the width that fillScreen gives, for parts that the form leaves out.
    void narrow(int pixels) { leastSize_.rwidth() -= pixels; }

    // Takes the size that what it shows needs, as on opening: after parts of an open form were shown or hidden.
    void refit();

    // Once the form is on the screen.
    void onOpened(Action action) { opened_.push_back(std::move(action)); }

    // Each time the user comes back to the open form from another window. One that comes while a handler of the form
    // runs, as when a window that the handler opened closes, is reported once the handler has returned.
    // None runs while a failure that was told awaits the user's next key or click (`Dialogs::failureAwaitsUser`).
    void onActivated(Action action) { activated_.push_back(std::move(action)); }

    // Makes a box one of those that values() and changes() report, and returns it.
    template <std::derived_from<EntryBox> Entry, typename Value>
    Entry* bind(Entry* box, const Field<Value>& field)
    {
        bindings_.push_back({box, [box, field] { return Assignment(field, box->value()); }});
        return box;
    }

    // What the bound boxes hold: all of them, for a new row, or only those that the user changed, for an update.
    Values values() const;
    Values changes() const;

    // A refused action: the message, with the exclamation icon, and the focus on the offending box.
    void refuse(const QString& text, const QString& caption, QWidget* offender = nullptr);

    // Runs a handler so that nothing it throws reaches Qt. The kit does this for every handler that it is given.
    // False when the handler failed, or did not run because the program is ending.
    bool guarded(const Action& action);

    // The form that the user is working in; null when none is open.
    static Form* front();

    // For the kit: the box that the user is in. Both calls run its handlers of leaving, and are false when it holds
    // no valid value; after leaveBox the user is in no box.
    void entered(EntryBox* box);
    bool isIn(const EntryBox* box) const { return box_ == box->widget(); }
    bool commitBox();
    bool leaveBox();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Binding {
        EntryBox* box;
        std::function<Assignment()> value;
    };

    Form(App& app, QWidget* body);
    void settleSize();
    void putButtonsLast();
    void reportActivation();

    App& app_;
    Panel* leftButtons_ = nullptr;
    Panel* rightButtons_ = nullptr;
    std::optional<Panel> buttonRow_;
    Button* closeButton_ = nullptr;
    QSize leastSize_;
    QPointer<QWidget> box_;
    std::vector<Action> opened_;
    std::vector<Action> activated_;
    int handling_ = 0; // handlers of this form that are running
    bool wasActive_ = false;
    bool activatedMeanwhile_ = false;
    std::vector<Binding> bindings_;
};

// Takes a modal window back to its normal state when something has minimised or maximised it. Its frame asks for no
// such buttons, yet some window managers draw them all, and a minimised form would leave the program seemingly stuck.
void keepNormal(QWidget& window, const QEvent& event);

// The window over which a form, message box or picker opens: the front form, else the main window, else null.
QWidget* frontWindow();

} // namespace corvanelle
