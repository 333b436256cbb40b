#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace corvanelle::http {

// Either the whole body, which is not empty, or what went wrong.
struct Reply {
    QByteArray body;
    QString error;
};

// Told the bytes received so far and the bytes to come in all, which is 0 while that is not known.
using Progress = std::function<void(qint64 received, qint64 total)>;

// One GET of an http or https address. It gives up when nothing has arrived for as long as `patience`.
// Windows are painted while it waits, but take no input.
[[nodiscard]] Reply get(const QString& url, std::chrono::milliseconds patience, const Progress& progress = {});

} // namespace corvanelle::http
