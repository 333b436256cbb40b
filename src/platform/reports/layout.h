#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <variant>
#include <vector>

// A layout file as it was read; layouts/README.md gives the format. Lengths are millimetres.
namespace corvanelle::reports {

inline constexpr QSizeF a4(210, 297);

struct ListColumn {
    QString heading;
    QString text;
    double width = 0;
    double share = 0; // of what the fixed widths leave
    Qt::Alignment alignment = Qt::AlignLeft;
    bool bold = false;
};

struct ListLayout {
    QString title;
    QString subtitle;
    QSizeF paper = a4;
    std::vector<ListColumn> columns;
    std::vector<QString> notes;
    QString groupKey;
    QString groupHeading;
    QString one; // what a row is called in the total
    QString several;
};

struct SheetLayout {
    int columns = 0;
    int rows = 0;
    QSizeF label;
    QPointF corner;
    QSizeF pitch;
    QSizeF logo; // empty when the labels have none
    QString text;
};

using Layout = std::variant<ListLayout, SheetLayout>;

// Both throw an Error that names the layout, and the line that makes no sense.
Layout parseLayout(const QString& name, const QString& source);
Layout loadLayout(const QString& name);

} // namespace corvanelle::reports
