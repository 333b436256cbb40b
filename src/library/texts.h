#pragma once

#include "platform/tables/row.h"

#include <QString>

namespace corvanelle {

// The text cut or filled with blanks to this width.
QString padded(const QString& text, int width);

// A fixed-width field with its trailing blanks.
QString padded(const Row& row, const TextField& field);

QString withoutTrailingBlanks(QString text);

// The whole number that the text begins with after any blanks; 0 when there is none.
int val(const QString& text);

// The text made safe as a folder name: : . , \ / | > and < are replaced, and by dosFile blanks too. A result of
// nothing but replacements becomes blanks. Pad a code first where its trailing blanks are to count.
QString dosFile(const QString& text, QChar replacement = '_');
QString winFile(const QString& text, QChar replacement = '_');

// A typed database number, which will name a folder and an archive: trimmed, with "_" for each blank, double quote
// and & / \ + . or : in it, and cut to its width.
QString cleanProjectNumber(const QString& typed);

// The parts joined by single blanks; a title is followed by one even when nothing else is. A `width` pads or cuts.
QString fullName(const QString& title, const QString& forename, const QString& surname, int width = 0);
QString fullNameSansTitle(const QString& forename, const QString& surname);

// The full name in a row of users or contacts.
QString fullName(const Row& person);

enum class Match { Starts, Ends, Contains };

// Whether `target` stands at that place in `searched`, in any letter case. An empty target stands everywhere.
bool worksOut(Match match, const QString& target, const QString& searched);

// The least text that sorts after all that begin with this one.
QString justPast(QString text);

// Escapes line breaks and quotes as %/C%, %/N%, %/L% and %/Q%, and undoes that.
QString encodeText(const QString& text);
QString uncodeText(QString text);

// The unescaped text without its trailing empty lines, in lines of up to 280 characters that each end in CR LF.
QString memoTrim(const QString& text);

} // namespace corvanelle
