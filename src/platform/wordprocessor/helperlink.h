#pragma once

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

namespace corvanelle {

// One run of the helper program, with a private folder for the word processor's profile and documents.
class HelperLink {
public:
    // Both paths are the host's. A helper that cannot be started counts as one that has ended.
    HelperLink(const QString& helper, const QString& wordProcessor);

    // Leaves no process behind.
    ~HelperLink();

    QString filePath(const QString& name) const { return folder_.filePath(name); }
    [[nodiscard]] bool hasEnded();

    void send(const QByteArray& line) { process_.write(line); }

    // The next line, without its end. Throws WordProcessorUnavailable.
    QString receive(std::chrono::seconds patience, const std::function<void()>& whileWaiting);

    // Tells the helper to end the word processor and itself, and returns at once.
    void dismiss();

private:
    void killGroup() const;

    QTemporaryDir folder_;
    QProcess process_;
    qint64 group_ = 0;
};

} // namespace corvanelle
