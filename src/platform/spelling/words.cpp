/*
 * Finds words by letting one expression match references as well and skipping the matches that
 * captured no word.
 */
#include "platform/spelling/words.h"

#include <QRegularExpression>

namespace corvanelle {

std::optional<Word> nextWord(const QString& text, qsizetype position)
{
    // References are tried first and swallowed whole without a capture: in "see B12-x now", a
    // search from 3 gives "now" at 10.
    static const QRegularExpression referenceOrWord(R"((?<!\S)\S*(?:[\d@_\\]|://|www\.)\S*|(\p{L}+(?:['’]\p{L}+)*))",
                                                    QRegularExpression::CaseInsensitiveOption);
    for (const QRegularExpressionMatch& match : referenceOrWord.globalMatch(text, position)) {
        if (match.hasCaptured(1))
            return Word{match.captured(1), match.capturedStart(1)};
    }
    return std::nullopt;
}

} // namespace corvanelle
