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

// Runs a program to its end in a process group of its own. When this goes, so does what the program started.
class ProcessGroup {
public:
    ProcessGroup(const QString& program, const QStringList& arguments);
    ProcessGroup(const ProcessGroup&) = delete;
    ProcessGroup& operator=(const ProcessGroup&) = delete;
    ~ProcessGroup();

    int status() const { return status_; } // as in Finished

private:
    qint64 group_ = 0;
    int status_ = -1;
};

} // namespace corvanelle::test
