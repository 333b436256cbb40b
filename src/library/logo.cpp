/*
 * Wraps a bitmap file in a small little-endian header, and gets a bitmap back out of such an
 * object. Reading does not parse the wrapper: it tries each "BM" in turn until one is followed by
 * a believable bitmap header.
 */
#include "library/logo.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace corvanelle {
namespace {

constexpr quint32 objectVersion = 0x501;
constexpr quint32 embeddedObject = 2;

constexpr qsizetype fileHeaderSize = 14;
constexpr std::array<quint32, 7> infoHeaderSizes{12, 40, 52, 56, 64, 108, 124};

// The bitmap that `rest` begins with, if its "BM" is not there by chance.
QByteArray bitmapAtStartOf(QByteArrayView rest)
{
    // Both reads below need this: the file size is in bytes 2 to 5 and the info header's size in
    // bytes 14 to 17, so 18 bytes must be there.
    if (rest.size() < fileHeaderSize + 4)
        return {};
    const qsizetype size = qFromLittleEndian<quint32>(rest.data() + 2);
    const auto infoHeaderSize = qFromLittleEndian<quint32>(rest.data() + fileHeaderSize);
    if (size > rest.size() || std::ranges::count(infoHeaderSizes, infoHeaderSize) == 0)
        return {};
    // Some programs leave the size at zero.
    return (size > fileHeaderSize ? rest.first(size) : rest).toByteArray();
}

} // namespace

QByteArray pictureObjectOf(const QByteArray& bitmap)
{
    QByteArray object;
    QDataStream out(&object, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 noName = 0;
    // QDataStream puts a 32-bit length before the text, counting its closing zero (14 here), and
    // another before the bitmap's bytes.
    out << objectVersion << embeddedObject << "Paint.Picture" << noName << noName << bitmap;
    return object;
}

QByteArray bitmapOf(const QByteArray& pictureObject)
{
    for (qsizetype at = pictureObject.indexOf("BM"); at >= 0; at = pictureObject.indexOf("BM", at + 1)) {
        if (QByteArray bitmap = bitmapAtStartOf(QByteArrayView(pictureObject).sliced(at)); !bitmap.isEmpty())
            return bitmap;
    }
    return {};
}

} // namespace corvanelle
