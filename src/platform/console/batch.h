#pragma once

#include "platform/console/console.h"

#include <QStringList>

// Batch files, run without a shell. A line is one of these, its command in any letter case:
//
//     @ECHO OFF, REM <text>      nothing: commands are never shown
//     ECHO <text>                prints the text
//     PAUSE                      waits for a key
//     C:  or  CD <folder>        sets the folder in which programs start
//     COPY "<file>" "<file>"     copies, reads the copy back, and only then replaces the second file
//     "<program>" <item>...      runs the program and prints its output
//
// An item in double quotes is a path in the system's form, and a program is given its host path. The program may be
// another batch file, in which the items %1 to %9 stand for those of the call. No other character is special.
namespace corvanelle::batch {

// The path as an item. Throws Error when it holds a double quote or a line break.
QString quoted(const QString& path);

// Throws Error.
void write(const QString& file, const QStringList& lines);

// Shown each copy before it replaces anything, in another thread. It refuses the copy by throwing Error.
using CopyCheck = std::function<void(const QString& copy)>;

// Throws Error at the first line that fails, which for a program is any exit status but 0.
void run(const QString& file, Console& console, const CopyCheck& check = {});

} // namespace corvanelle::batch
