#pragma once

#include "forms/box.h"
#include "library/colours.h"

#include <QCheckBox>

class QButtonGroup;

namespace corvanelle {

// A click that a handler of change fails to carry out is taken back.
class TickBox : public QCheckBox, public EntryBox {
public:
    TickBox(Form& form, const QString& caption);

    bool value() const { return isChecked(); }
    void setValue(bool ticked);

    // For display only: it stays as legible as any other, but takes no click and no focus.
    void setReadOnly();

    Content content() const override { return value(); }

protected:
    void showFocus(bool focused) override;
};

// A few captions, of which exactly one is chosen.
class OptionBox : public QWidget, public EntryBox {
public:
    OptionBox(Form& form, const QStringList& captions, Qt::Orientation orientation);

    // The index of the chosen caption.
    int value() const;
    void setValue(int index);

    Content content() const override { return value(); }

    // Each option is painted yellow while it has the focus, and `ground` while it has not.
    void setGround(Colour ground);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QButtonGroup* options_;
    Colour ground_ = 0;
};

} // namespace corvanelle
