#pragma once

#include "forms/button.h"
#include "forms/choicebox.h"
#include "forms/datebox.h"
#include "forms/grid.h"
#include "forms/memobox.h"
#include "forms/statusline.h"
#include "forms/textbox.h"
#include "forms/tickbox.h"
#include "platform/tables/row.h"

#include <QLabel>
#include <QTabWidget>

#include <list>

class QGridLayout;

namespace corvanelle {

class Pages;

// A part of a form, which lays out what is added to it: downwards, with labels and boxes in two aligned columns, or
// across. The order of adding is the tab order. What is added belongs to the form.
//
// In a label or caption "&" marks the access key. A box added without a label takes the panel's whole width; give it
// an accessible name. A box added from a row and a field starts with that value, takes its width from the field, and
// is among the form's values() and changes().
class Panel {
public:
    enum class Flow { Down, Across };

    Panel(Form& form, QWidget* surface, Flow flow);
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;
    ~Panel();

    Form& form() const { return form_; }

    // For hiding or disabling the whole panel.
    QWidget* surface() const { return surface_; }

    TextBox* addText(const QString& label, const QString& value, int length);
    TextBox* addText(const QString& label, const Row& row, const TextField& field);

    // Text in capitals.
    TextBox* addCode(const QString& label, const QString& value, int length);
    TextBox* addCode(const QString& label, const Row& row, const TextField& field);

    // Text that is shown, and can be copied, but is never changed by the user.
    TextBox* addDisplay(const QString& label, const QString& value, int length);

    NumberBox* addNumber(const QString& label, qint64 value, int digits);
    TimeBox* addTime(const QString& label, const QString& value);
    PathBox* addPath(const QString& label, const QString& value, int length = 250);

    // A folder that can only be picked or cleared, with its label above it.
    PathBox* addPickedFolder(const QString& label, const QString& value);

    // Without a calendar: see DateBox::addCalendar.
    DateBox* addDate(const QString& label, QDate value);
    DateBox* addDate(const QString& label, const Row& row, const DateField& field);

    MemoBox* addMemo(const QString& label, const QString& value, int lines = 4);
    MemoBox* addMemo(const QString& label, const Row& row, const TextField& field, int lines = 4);

    // An empty memo box of the panel's whole width, under its label.
    MemoBox* addMemoBelow(const QString& label, int lines = 4);

    TickBox* addTick(const QString& caption, bool value);
    TickBox* addTick(const QString& caption, const Row& row, const LogicalField& field);

    OptionBox* addOptions(const QString& label, const QStringList& captions, int chosen, Flow flow = Flow::Across);
    DropDownBox* addDropDown(const QString& label, const Choices& choices, const QString& value, int length = 8);
    ListBox* addList(const QString& label, const Choices& choices, const QString& value, int lines = 5);

    // `name` is the accessible name; `lines` is how many rows it has room for at first.
    Grid* addGrid(const QString& name, int lines = 12);

    // In a downward panel a button takes the whole width, as in a menu.
    Button* addButton(const QString& caption, Action action);
    Button* addPictureButton(const QString& icon, const QString& tooltip, Action action);

    // Plain text, in which "&" is an ampersand: large and bold; on one line; wrapped and quiet; red.
    QLabel* addHeading(const QString& text);
    QLabel* addLabel(const QString& text);
    QLabel* addNote(const QString& text);
    StatusLine* addStatusLine(const QString& text = {});

    // Things side by side. With a label, or with " " for none, the row starts in this panel's column of boxes.
    // The label's access key goes to the first box in the row.
    Panel& addRow(const QString& label = {});

    // Things one below the other. In a row, the spare width is shared out by `stretch`.
    Panel& addColumn(int stretch = 1);

    // The same in a frame with a title.
    Panel& addGroup(const QString& title, int stretch = 1);

    Pages* addPages();

    // Takes up the spare room: what is added to a row afterwards stands at its right end.
    void addStretch();

    // A widget that the kit has no call for.
    template <std::derived_from<QWidget> Widget>
    Widget* add(const QString& label, Widget* widget)
    {
        place(widget, makeLabel(label, widget), Span::WholeWidthUnlessLabelled);
        return widget;
    }

    // A box of a class of the caller's own.
    template <std::derived_from<EntryBox> Entry>
    Entry* addBox(const QString& label, Entry* box)
    {
        placeBox(label, *box, Span::WholeWidthUnlessLabelled);
        return box;
    }

private:
    enum class Span { WholeWidthUnlessLabelled, BoxColumn };

    QLabel* makeLabel(const QString& text, QWidget* buddy);
    void place(QWidget* widget, QLabel* label, Span span, int stretch = 0);
    void placeBox(const QString& label, EntryBox& box, Span span);
    Panel& nest(QWidget* surface, Flow flow);

    Form& form_;
    QWidget* surface_;
    QGridLayout* layout_;
    Flow flow_;
    int next_ = 0;                 // the row or column that the next thing takes
    QLabel* rowCaption_ = nullptr; // whose access key goes to the row's first box
    std::list<Panel> nested_;
};

// A frame of pages, of which one is in front.
class Pages : public QTabWidget {
public:
    explicit Pages(Form& form);

    Panel& addPage(const QString& caption, const QString& icon = {});
    bool isInFront(const Panel& page) const { return currentWidget() == page.surface(); }
    void bringToFront(const Panel& page) { setCurrentWidget(page.surface()); }

    // After another page has come to the front.
    void onTurned(Action action);

private:
    Form& form_;
    std::list<Panel> pages_;
};

} // namespace corvanelle
