/*
 * Sends one request and runs a local event loop until the reply is finished, then turns it into
 * either a body or an error text.
 */
#include "platform/http/http.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace corvanelle::http {
namespace {

Reply outcomeOf(QNetworkReply& reply)
{
    // Nothing but the time limit cancels a request.
    if (reply.error() == QNetworkReply::OperationCanceledError)
        return {.error = "The server did not answer in time"};
    if (reply.error() != QNetworkReply::NoError)
        return {.error = reply.errorString()};
    if (reply.bytesAvailable() == 0)
        return {.error = "The server's reply was empty"};
    return {.body = reply.readAll()};
}

} // namespace

Reply get(const QString& url, std::chrono::milliseconds patience, const Progress& progress)
{
    QNetworkRequest request(url);
    // Qt's client also opens other schemes, such as file, which are refused here.
    if (request.url().scheme() != "http" && request.url().scheme() != "https")
        return {.error = "Not an http or https address: " + url};
    request.setTransferTimeout(static_cast<int>(patience.count()));

    // Owns the reply, so the outcome has to be read before this function returns.
    QNetworkAccessManager client;
    QNetworkReply* reply = client.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (progress) {
        // Qt reports an unknown total as -1, which is passed on as 0.
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop,
                         [&](qint64 received, qint64 total) { progress(received, std::max<qint64>(total, 0)); });
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop can also end early, as when the application quits.
    return reply->isFinished() ? outcomeOf(*reply) : Reply{.error = "The request was interrupted"};
}

} // namespace corvanelle::http
