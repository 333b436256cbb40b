#pragma once

#include "platform/reports/content.h"

#include <QStringList>

namespace corvanelle::reports {

// A text of a layout, with its names in braces bound to what they stand for.
class Pattern {
public:
    // Throws an Error for a name that stands for nothing.
    Pattern(const QString& text, const ReportContent& content, const Letterhead& letterhead);

    // The lines that the text gives for this row, without empty ones. A memo gives several.
    QStringList lines(const Row& row = {}) const;

private:
    using Value = std::function<QString(const Row&)>;

    // A name, with the fixed text in front of it.
    struct Slot {
        QString before;
        Value value;
    };

    struct Line {
        std::vector<Slot> names;
        QString after;

        QString filled(const Row& row) const;
    };

    std::vector<Line> lines_;
};

} // namespace corvanelle::reports
