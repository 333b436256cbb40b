/*
 * Replaces unsafe characters one for one, so a name keeps its length unless it is nothing but
 * blanks or dots.
 */
#include "library/safenames.h"

#include <QStringList>

namespace corvanelle {

QString safeName(const QString& value)
{
    // An empty value passes this test too, since it has no character that fails it.
    if (std::ranges::all_of(value, [](QChar character) { return character == ' '; }))
        return "________";
    // Some file servers drop the blanks around the dots.
    if (std::ranges::all_of(value, [](QChar character) { return character == '.' || character == ' '; }))
        return "_";

    QString name = value;
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control || QStringView(u"\\/:*?\"").contains(character))
            character = '_';
    }
    return name;
}

QString safeLevels(const QString& value)
{
    QString folder;
    // The split must come before safeName, which would turn the slashes into "_". "A/../B" becomes
    // "A\_\B\", and an empty value gives no level at all.
    for (const QString& level : QString(value).replace('/', '\\').split('\\', Qt::SkipEmptyParts))
        folder += safeName(level) + '\\';
    return folder;
}

} // namespace corvanelle
