#pragma once

#include <QByteArray>

// KALPJ's LOGO holds a picture object: the content of a .BMP file inside a wrapper.
namespace corvanelle {

QByteArray pictureObjectOf(const QByteArray& bitmap);

// Empty when the object holds no whole bitmap. The wrappers that other programs write are understood too.
QByteArray bitmapOf(const QByteArray& pictureObject);

} // namespace corvanelle
