/*
 * Paints a page described in millimetres with any QPainter. paint scales the painter so that one
 * unit is a millimetre, then draws fills, pictures and texts in that order, which puts text on top
 * of its band. Text is drawn in the large design font and scaled down to its own size.
 */
#include "platform/reports/page.h"

#include <QPainter>

namespace corvanelle::reports {

namespace {

// Of the type's height, from the top of its line.
constexpr double baseline = 0.95;

void paintPicture(QPainter& painter, const Page::Picture& picture)
{
    // Keeps the picture's proportions: 400 by 100 pixels in a room of 48 by 16 mm become 48 by 12.
    QRectF area({}, QSizeF(picture.image.size()).scaled(picture.room.size(), Qt::KeepAspectRatio));
    area.moveTopRight(picture.room.topRight());
    painter.drawImage(area, picture.image);
}

void paintText(QPainter& painter, const Page::Text& text)
{
    // 9 points are 3.175 mm high, which gives a scale of 0.03175.
    const double scale = text.style.height() / designSize;
    // The shift and scale of one text must not carry over to the next.
    painter.save();
    painter.translate(text.topLeft);
    painter.scale(scale, scale);
    painter.setFont(designFont(text.style));
    painter.setPen(QColor(text.style.colour));
    // drawText wants the baseline, while topLeft is the top of the line, so the text goes 95
    // design units lower.
    painter.drawText(QPointF(0, baseline * designSize), text.text);
    painter.restore();
}

} // namespace

QFont designFont(const TextStyle& style)
{
    QFont font("Liberation Sans");
    // A size in pixels does not depend on the device's resolution, as one in points would.
    font.setPixelSize(designSize);
    font.setBold(style.bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void Page::paint(QPainter& painter, double dotsPerMillimetre) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.scale(dotsPerMillimetre, dotsPerMillimetre);
    for (const Fill& fill : fills)
        painter.fillRect(fill.area, QColor(fill.colour));
    for (const Picture& picture : pictures)
        paintPicture(painter, picture);
    for (const Text& text : texts)
        paintText(painter, text);
    painter.restore();
}

} // namespace corvanelle::reports
