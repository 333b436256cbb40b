#pragma once

#include <QLabel>

namespace corvanelle {

// A line in red that tells what is going on. It keeps its room while it is empty.
class StatusLine : public QLabel {
public:
    explicit StatusLine(const QString& text);

    // Painted at once, so that it is seen in the midst of work.
    void say(const QString& text);
};

} // namespace corvanelle
