#pragma once

#include <QValidator>

#include <functional>

class QKeyEvent;

namespace corvanelle {

class App;

// Keeps out of a one-line box what it does not take, whether typed or pasted.
class EntryFilter : public QValidator {
public:
    EntryFilter(QObject* parent, int length) : QValidator(parent), length_(length) {}

    void setCapitals() { capitals_ = true; }

    // Narrows the characters taken, which are otherwise all that a table can store.
    void setTaken(std::function<bool(QChar)> taken) { taken_ = std::move(taken); }

    bool takes(QChar character) const;

    // Runs `set`, which puts a stored value into the box, and leaves that value as it is even when it is longer than
    // what may be typed.
    void bypass(const std::function<void()>& set);

    State validate(QString& text, int& cursor) const override;

private:
    int length_;
    bool capitals_ = false;
    bool bypassed_ = false;
    std::function<bool(QChar)> taken_;
    mutable QString accepted_;
};

// Whether the key is Insert, in which case overwrite mode has been toggled.
bool togglesOverwrite(App& app, const QKeyEvent* event);

// What F8 types.
QString startDayText(const App& app);

} // namespace corvanelle
