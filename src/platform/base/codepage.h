#pragma once

#include <QString>

#include <string>
#include <string_view>

// Tables and the system's own text files hold Windows-1252: one byte a character.
namespace corvanelle::codepage {

bool canStore(QChar character);

// A character that cannot be stored becomes "?".
std::string encode(QStringView text);

QString decode(std::string_view bytes);

// The text in capitals, character for character: one whose capital is longer or cannot be stored stays as it is.
QString capitals(QString text);

} // namespace corvanelle::codepage
