#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

#include <vector>

class QPainter;

namespace corvanelle::reports {

struct TextStyle {
    double points = 9;
    bool bold = false;
    QRgb colour = qRgb(0, 0, 0);

    double height() const { return points * 25.4 / 72; }
    double lineHeight() const { return height() * 1.25; }
};

// The one typeface of all reports. It is used at this size and scaled, unhinted and unkerned, so that a text is as wide
// as the sum of its letters on every device.
inline constexpr int designSize = 100;
QFont designFont(const TextStyle& style);

// What is on one sheet of paper. Lengths are millimetres from its top left corner.
struct Page {
    struct Text {
        QPointF topLeft;
        QString text;
        TextStyle style;
    };

    // A band or a rule.
    struct Fill {
        QRectF area;
        QRgb colour;
    };

    // Shown as large as fits in its room, at the top right.
    struct Picture {
        QRectF room;
        QImage image;
    };

    QSizeF size;
    std::vector<Fill> fills;
    std::vector<Picture> pictures;
    std::vector<Text> texts;

    void paint(QPainter& painter, double dotsPerMillimetre) const;
};

} // namespace corvanelle::reports
