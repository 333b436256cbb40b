/*
 * Declares the dialogs that open real Qt windows. Besides the questions and pickers it keeps two
 * things between calls: the notice on show and the time of the last painting, by which keepGoing
 * limits how often it paints.
 */
#pragma once

#include "library/dialogs.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>

namespace corvanelle {

// The dialogs as real windows.
class WindowDialogs : public Dialogs {
public:
    Answer show(const Message& message) override;
    void notify(const QString& text, std::chrono::seconds duration) override;
    std::optional<QString> pickFile(const QString& caption, const QString& startFolder, const QStringList& extensions,
                                    const PickerWords& words) override;
    std::optional<QString> pickFolder(const QString& caption, const QString& startFolder) override;
    std::optional<QString> pickNewFile(const QString& caption, const QString& proposed) override;
    std::optional<QString> pickPrinter(const QString& current) override;
    bool keepGoing() override;
    void discardInput() override;

private:
    bool paintAndDiscard(); // false when Esc was pressed

    // Owned by the window it lies on, so it may vanish without notice.
    QPointer<QLabel> notice_;
    // Not valid until the first pass of events has ended.
    QElapsedTimer sincePainted_;
};

} // namespace corvanelle
