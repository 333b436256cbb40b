#pragma once

#include <QString>

#include <vector>

namespace corvanelle {

// What a new document holds: a heading of two columns, a body, and a page footer of two columns.
struct LetterLayout {
    // A stretch of a paragraph in one type.
    struct Run {
        enum class Kind { Text, Picture, PageNumber, PageCount };

        QString text; // of a picture, its file
        Kind kind = Kind::Text;
        bool bold = false;
        bool italic = false;
        int points = 10;
    };

    enum class Alignment { Left, Centre, Right, Justified };

    struct Paragraph {
        std::vector<Run> runs;
        Alignment alignment = Alignment::Left;
    };

    using Text = std::vector<Paragraph>;

    // A table of one row, without borders.
    struct Columns {
        Text left;
        Text right;
    };

    QString font;
    Columns heading;
    Text body;
    Columns footer;
};

} // namespace corvanelle
