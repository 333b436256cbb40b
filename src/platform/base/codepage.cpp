#include "platform/base/codepage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace corvanelle::codepage {
namespace {

// Outside this block of bytes the code page is the same as Unicode.
constexpr int blockStart = 0x80;
constexpr std::array<char16_t, 32> block = {
    u'€', 0x81, u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', 0x8D, u'Ž', 0x8F,
    0x90, u'‘', u'’', u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', 0x9D, u'ž', u'Ÿ',
};

constexpr bool inBlock(int code)
{
    return code >= blockStart && code < blockStart + std::ssize(block);
}

std::optional<char> byteOf(QChar character)
{
    const char16_t code = character.unicode();
    if (code <= 0xFF && !inBlock(code))
        return static_cast<char>(code);
    if (const auto* found = std::ranges::find(block, code); found != block.end())
        return static_cast<char>(blockStart + (found - block.begin()));
    return std::nullopt;
}

} // namespace

bool canStore(QChar character)
{
    return byteOf(character).has_value();
}

std::string encode(QStringView text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const QChar character : text) {
        if (!character.isLowSurrogate())
            bytes += byteOf(character).value_or('?');
    }
    return bytes;
}

QString decode(std::string_view bytes)
{
    QString text = QString::fromLatin1(bytes.data(), std::ssize(bytes));
    for (QChar& character : text) {
        if (inBlock(character.unicode()))
            character = block[character.unicode() - blockStart];
    }
    return text;
}

QString capitals(QString text)
{
    for (QChar& character : text) {
        if (const QChar capital = character.toUpper(); canStore(capital))
            character = capital;
    }
    return text;
}

} // namespace corvanelle::codepage
