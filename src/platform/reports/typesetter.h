#pragma once

#include "platform/reports/page.h"

#include <QFontMetricsF>
#include <QStringList>

#include <array>

namespace corvanelle::reports {

// Measures and wraps text from tables of letter widths, quickly enough to page the whole of a large project.
// Lengths are millimetres.
class Typesetter {
public:
    double width(QStringView text, const TextStyle& style) const;

    // Breaks each line after a blank or a hyphen where it can, and within a word that is wider than `room`.
    QStringList wrap(const QStringList& lines, const TextStyle& style, double room) const;

private:
    class Face {
    public:
        explicit Face(const TextStyle& style);
        double advance(QChar letter) const;

    private:
        QFontMetricsF metrics_;
        std::array<double, 256> common_{};
    };

    double advance(QChar letter, const TextStyle& style) const;
    qsizetype lengthThatFits(QStringView text, const TextStyle& style, double room) const;

    Face regular_{TextStyle{}};
    Face bold_{TextStyle{.bold = true}};
};

} // namespace corvanelle::reports
