/*
 * Two boxes for choosing a code from lines of code and description: a drop-down that also takes
 * typed text, and a list that stays open. Both look their value up by the code in the first
 * column, and both keep it when setChoices replaces the lines, as far as they can. Handlers of
 * change are to hear of the user's changes only: the drop-down listens to signals that Qt sends
 * for user actions, while the list raises setting_ during its own changes. setValue also settles
 * the box, which setChoices does not.
 */
#include "forms/choicebox.h"

#include "forms/form.h"
#include "forms/lineedit.h"
#include "forms/look.h"
#include "forms/typing.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QStandardItemModel>

namespace corvanelle {
namespace {

constexpr int codeLength = 9;
constexpr int descriptionLength = 26;

void showAsTwoColumns(QTreeView* view)
{
    view->setHeaderHidden(true);
    view->setRootIsDecorated(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setColumnWidth(0, look::widthOf(view, codeLength) + look::spacing);
}

} // namespace

DropDownBox::DropDownBox(Form& form, int length)
    : EntryBox(form, this),
      length_(length),
      choices_(new QStandardItemModel(0, 2, this)),
      filter_(new EntryFilter(this, length))
{
    auto* list = new QTreeView;
    setModel(choices_);
    setView(list);
    // Has to follow setModel and setView, because a column's width can be set only once the view
    // has that column.
    showAsTwoColumns(list);
    setMaxVisibleItems(14);

    auto* entry = new LineEdit(form, length);
    entry->setSelectOnEntry();
    setLineEdit(entry);
    setCompleter(nullptr);
    // Typed text does not become a new line of the list.
    setInsertPolicy(NoInsert);
    filter_->setCapitals();
    setValidator(filter_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    // editTextChanged comes after changes from code too, so the description keeps up with
    // setValue. activated and textEdited come only from the user, which keeps setValue from
    // calling the handlers.
    connect(this, &QComboBox::editTextChanged, this, [this] { describe(); });
    connect(this, &QComboBox::activated, this, [this] { notifyChanged(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { notifyChanged(); });
}

void DropDownBox::setValue(const QString& code)
{
    filter_->bypass([&] {
        // A code that is not listed gives index -1, which empties the entry; setEditText then puts
        // the code in all the same, so a stored value stays visible after its choice is gone.
        setCurrentIndex(findText(code));
        setEditText(code);
    });
    settle();
}

void DropDownBox::setChoices(const Choices& choices)
{
    // Read before the rows go, since removing them can change the text.
    const QString code = value();
    filter_->bypass([&] {
        choices_->setRowCount(0);
        for (const Choice& choice : choices)
            choices_->appendRow({new QStandardItem(choice.code), new QStandardItem(choice.description)});
        setCurrentIndex(findText(code));
        setEditText(code);
    });
    // The code is the same as before, but its description may have changed or appeared only now.
    describe();
}

void DropDownBox::addDescription()
{
    description_ = new QLabel;
    description_->setTextFormat(Qt::PlainText);
    description_->setIndent(look::spacing / 2);
    description_->setFixedSize(look::widthOf(this, descriptionLength), sizeHint().height());
    look::setTextColour(description_, look::quiet);
    addBeside(description_);
    describe();
}

void DropDownBox::describe()
{
    if (!description_)
        return;
    const int row = findText(value());
    // Text that matches no code, such as one half typed, gets a blank description.
    const QString text = row < 0 ? QString() : choices_->item(row, 1)->text();
    description_->setText(fontMetrics().elidedText(text, Qt::ElideRight, description_->width() - look::spacing));
    // A tooltip takes text that looks like markup for rich text, so it is escaped here; the label
    // is set to plain text.
    description_->setToolTip(text.toHtmlEscaped());
}

QSize DropDownBox::sizeHint() const
{
    constexpr int frameAndArrow = 34;
    return {look::widthOf(this, length_) + frameAndArrow, QComboBox::sizeHint().height()};
}

void DropDownBox::showPopup()
{
    // Typing does not move the current index, so the list is first brought to the typed code. For
    // an unlisted one the index would be -1, and setting that would wipe out what was typed.
    if (isListed())
        setCurrentIndex(findText(value()));
    view()->setMinimumWidth(look::widthOf(this, 50));
    QComboBox::showPopup();
}

void DropDownBox::contextMenuEvent(QContextMenuEvent* event)
{
    lineEdit()->event(event);
}

ListBox::ListBox(Form& form, int lines) : EntryBox(form, this), lines_(lines)
{
    setColumnCount(2);
    showAsTwoColumns(this);
    // This signal also comes when code changes the selection, hence the check of setting_.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (!setting_)
            notifyChanged();
    });
}

QString ListBox::value() const
{
    return isEmpty() ? QString() : selectedItems().front()->text(0);
}

void ListBox::setValue(const QString& code)
{
    choose(code);
    settle();
}

void ListBox::setChoices(const Choices& choices)
{
    const QString code = value();
    // Covers clear() as well, which drops the selection. The rollback inside choose puts back the
    // value it found, here true, so the two nest.
    const QScopedValueRollback setting(setting_, true);
    clear();
    for (const Choice& choice : choices)
        addTopLevelItem(new QTreeWidgetItem({choice.code, choice.description}));
    // When the old code is no longer among the choices, nothing is selected afterwards, and no
    // handler hears of it.
    choose(code);
}

void ListBox::choose(const QString& code)
{
    const QScopedValueRollback setting(setting_, true);
    const QList<QTreeWidgetItem*> found = findItems(code, Qt::MatchExactly);
    // An unknown code therefore leaves the list without a selection rather than with the old one.
    clearSelection();
    if (!found.isEmpty())
        setCurrentItem(found.front());
}

QSize ListBox::sizeHint() const
{
    return {look::widthOf(this, codeLength + descriptionLength), lines_ * (fontMetrics().height() + 4) + 4};
}

QSize ListBox::minimumSizeHint() const
{
    return sizeHint() / 2;
}

bool ListBox::viewportEvent(QEvent* event)
{
    // Taken before the base class handles the press and moves the selection. The second press of a
    // double click arrives as its own event type, so both are needed.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        chosenBeforeClick_ = value();
    const bool handled = QTreeWidget::viewportEvent(event);
    // With A chosen, a click on B ends with B against the remembered A and stays. Another click on
    // B finds B before and after, and clears it. setting_ is not raised here, so the handlers are
    // told.
    if (secondClickClears_ && event->type() == QEvent::MouseButtonRelease && value() == chosenBeforeClick_)
        clearSelection();
    return handled;
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QTreeWidget::focusInEvent(event);
    // The view would put its cursor on the first line, which then looks chosen while nothing is.
    if (isEmpty())
        selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Otherwise the first press would skip the first line, on which the cursor may stand unseen.
    if (isEmpty() && canBeFilled() && isPlainKey(event, Qt::Key_Down))
        setCurrentItem(topLevelItem(0));
    else
        QTreeWidget::keyPressEvent(event);
}

} // namespace corvanelle
