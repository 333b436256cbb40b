#pragma once

#include <QStringList>

namespace corvanelle::test {

// Writes an executable shell script.
void writeScript(const QString& file, const QByteArray& commands);

struct Finished {
    int status; // -1 when the program did not start, or did not end by itself
    QString output;
};

// Runs a program of the host in a folder, which is in the system's form.
Finished runProgram(const QString& program, const QStringList& arguments, const QString& folder = "C:\\");

} // namespace corvanelle::test
