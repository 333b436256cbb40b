#pragma once

#include <QString>

// Values from rows become names of files and folders. None of them may lead outside the folder it is put in.
namespace corvanelle {

// One file name or one level: slashes, ":", "*", "?", double quotes and control characters become "_", and so does
// a name of nothing but dots. A name of blanks is eight underscores.
QString safeName(const QString& value);

// A folder below another, ending in a backslash. A slash in the value starts a further level.
QString safeLevels(const QString& value);

} // namespace corvanelle
