/*
 * Adds up letter widths to measure text and to find where lines must break. Each face is measured
 * once at the design size, and its widths are then scaled to the style asked for. wrap cuts pieces
 * off a line by the length that lengthThatFits returns until nothing is left.
 */
#include "platform/reports/typesetter.h"

namespace corvanelle::reports {

Typesetter::Face::Face(const TextStyle& style) : metrics_(designFont(style))
{
    // Codes below the blank keep the width 0, and letters beyond the table are measured when they
    // are met.
    for (std::size_t code = ' '; code < common_.size(); ++code)
        common_[code] = metrics_.horizontalAdvance(QChar(static_cast<char16_t>(code)));
}

double Typesetter::Face::advance(QChar letter) const
{
    return letter.unicode() < common_.size() ? common_[letter.unicode()] : metrics_.horizontalAdvance(letter);
}

double Typesetter::advance(QChar letter, const TextStyle& style) const
{
    return (style.bold ? bold_ : regular_).advance(letter) * style.height() / designSize;
}

double Typesetter::width(QStringView text, const TextStyle& style) const
{
    double sum = 0;
    for (const QChar letter : text)
        sum += advance(letter, style);
    return sum;
}

qsizetype Typesetter::lengthThatFits(QStringView text, const TextStyle& style, double room) const
{
    qsizetype lastBreak = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // A blank is noted before its width is taken, so a word that just fills the room can end
        // there. A hyphen is noted after, because it stays on the line and must fit too.
        if (text[at] == ' ')
            lastBreak = at;
        room -= advance(text[at], style);
        // The first letter is accepted however narrow the room is; a length of 0 would keep wrap
        // looping for ever.
        if (room < 0 && at > 0)
            return lastBreak > 0 ? lastBreak : at;
        if (text[at] == '-')
            lastBreak = at + 1;
    }
    return text.size();
}

QStringList Typesetter::wrap(const QStringList& lines, const TextStyle& style, double room) const
{
    QStringList wrapped;
    for (QStringView rest : lines) {
        while (!rest.isEmpty()) {
            const qsizetype length = lengthThatFits(rest, style, room);
            wrapped.append(rest.first(length).trimmed().toString());
            rest = rest.sliced(length).trimmed();
        }
    }
    return wrapped;
}

} // namespace corvanelle::reports
