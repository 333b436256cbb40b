#pragma once

#include "forms/box.h"
#include "forms/choice.h"

#include <QComboBox>
#include <QTreeWidget>

class QLabel;
class QStandardItemModel;

namespace corvanelle {

class EntryFilter;

// A code in capitals, typed or picked from a drop-down of codes and descriptions. Any code can be typed; the
// description of a listed one stands beside the box.
class DropDownBox : public QComboBox, public EntryBox {
public:
    DropDownBox(Form& form, int length);

    QString value() const { return currentText().trimmed(); }
    void setValue(const QString& code);
    bool isListed() const { return findText(value()) >= 0; }

    // The value stays as it is.
    void setChoices(const Choices& choices);

    // Shows the description beside the box. Called once the box is on a form.
    void addDescription();

    bool isEmpty() const override { return value().isEmpty(); }
    Content content() const override { return value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    void showPopup() override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void describe();

    int length_;
    QStandardItemModel* choices_;
    EntryFilter* filter_;
    QLabel* description_ = nullptr;
};

// A list of codes and descriptions, of which one or none is chosen.
class ListBox : public QTreeWidget, public EntryBox {
public:
    ListBox(Form& form, int lines);

    // Empty while nothing is chosen.
    QString value() const;

    // A code that is not listed leaves nothing chosen.
    void setValue(const QString& code);

    // The chosen code stays chosen if it is still listed.
    void setChoices(const Choices& choices);

    // A click on the chosen line then leaves nothing chosen.
    void setSecondClickClears() { secondClickClears_ = true; }

    bool isEmpty() const override { return selectedItems().isEmpty(); }
    Content content() const override { return value(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool canBeFilled() const override { return topLevelItemCount() > 0; }
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void choose(const QString& code);

    int lines_;
    bool setting_ = false;
    bool secondClickClears_ = false;
    QString chosenBeforeClick_;
};

} // namespace corvanelle
