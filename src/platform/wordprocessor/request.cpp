/*
 * Packs a Request into one line of Base64 text and unpacks it again. Each structured type lists
 * its members once in partsOf, and walk visits them in that order for both directions. Changing a
 * list therefore changes the line itself, and both programs need the same lists.
 */
#include "platform/wordprocessor/request.h"

#include <QDataStream>
#include <QIODevice>

#include <tuple>

namespace corvanelle {
namespace {

auto partsOf(LetterLayout::Run& run)
{
    return std::tie(run.text, run.kind, run.bold, run.italic, run.points);
}

auto partsOf(LetterLayout::Paragraph& paragraph)
{
    return std::tie(paragraph.runs, paragraph.alignment);
}

auto partsOf(LetterLayout& layout)
{
    return std::tie(layout.font, layout.heading.left, layout.heading.right, layout.body, layout.footer.left,
                    layout.footer.right);
}

auto partsOf(Replacement& replacement)
{
    return std::tie(replacement.tag, replacement.value);
}

auto partsOf(Request& request)
{
    return std::tie(request.operation, request.source, request.target, request.layout, request.replacements);
}

// One walk serves writing and reading, so the two cannot disagree.
template <typename Value>
void walk(Value& value, const auto& transfer)
{
    if constexpr (requires { partsOf(value); }) {
        std::apply([&](auto&... parts) { (walk(parts, transfer), ...); }, partsOf(value));
    } else if constexpr (requires { value.emplace_back(); }) {
        // In writing, the size passes through unchanged and resize does nothing. In reading, the
        // size from the stream replaces zero, and resize makes the elements to fill. Two
        // replacements travel as 2, tag, value, tag, value.
        auto size = static_cast<quint32>(value.size());
        transfer(size);
        value.resize(size);
        for (auto& element : value)
            walk(element, transfer);
    } else {
        transfer(value);
    }
}

} // namespace

// The request is taken by value because partsOf needs members that can be changed. Base64 holds no
// line break, so the one added here ends the request.
QByteArray lineOf(Request request)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    walk(request, [&](const auto& value) { out << value; });
    return bytes.toBase64() + '\n';
}

Request requestOf(const QByteArray& line)
{
    QDataStream in(QByteArray::fromBase64(line));
    Request request;
    walk(request, [&](auto& value) { in >> value; });
    return request;
}

} // namespace corvanelle
