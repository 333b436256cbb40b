#pragma once

#include <QTemporaryDir>

namespace corvanelle::test {

// A shell script that is found on the PATH, before any program of that name, for as long as this object lives.
// The script runs in a folder of its own.
class FakeProgram {
public:
    FakeProgram(const QString& name, const QByteArray& script);
    ~FakeProgram();

    // On the host.
    QString path() const { return filePath(name_); }
    QString filePath(const QString& file) const { return folder_.filePath(file); }

    // The lines of a file that the script has written; none when there is no such file.
    QStringList lines(const QString& file) const;

private:
    QTemporaryDir folder_;
    QString name_;
    QByteArray formerPath_;
};

// Waits for what another process is to bring about. False when that has not happened within a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

} // namespace corvanelle::test
