/*
 * Plays the update server: it keeps the version page and the archives in a folder and answers HTTP
 * requests from there. announce() and publish() write the files, and answer() reads them at each
 * request, so a test can swap them between two checks. Requests arrive as Qt signals, so they are
 * answered only while an event loop is running.
 */
#include "maintenance/publisher.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"
#include "support/updatekey.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace corvanelle::test {

Publisher::Publisher(const Workstation& workstation)
{
    files::makeFolder(root + "shdata\\");
    // No port is given, so the system picks a free one. It can be read only after listen() has
    // succeeded.
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    trustUpdateKey(workstation.whereAmI, "http://127.0.0.1:" + QString::number(server_.serverPort()));

    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
        QTcpSocket* socket = server_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
    });
}

void Publisher::announce(const QString& version, const QString& subVersion)
{
    files::write(root + "CorvanelleLatest.html",
                 ("PRODUCT: Corvanelle\nVERSION: " + version + "\nSUBVER : " + subVersion).toUtf8());
}

QString Publisher::publish(const QString& archiveName, const QString& file, bool signsFile)
{
    QString archive = root + "shdata\\" + archiveName;
    // The zip program adds to an archive that exists, so files from an earlier call would stay in
    // it.
    files::erase(archive);
    QStringList packed = {files::hostPath(file)};
    files::erase(file + ".minisig");
    if (signsFile) {
        sign(file);
        packed << files::hostPath(file + ".minisig");
    }
    EXPECT_EQ(runProgram("zip", QStringList{"-j", files::hostPath(archive)} + packed).status, 0);
    // Signed last, because the signature covers the finished archive.
    sign(archive);
    return archive;
}

void Publisher::answer(QTcpSocket& socket)
{
    // A request may arrive in pieces. peek() leaves the bytes in place, so the next signal sees
    // them again with the rest.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    const QString path = socket.readAll().split(' ').value(1);
    requests << path;
    // Only the archive itself is affected. Its signature ends in .minisig and is served whole, as
    // is the version page.
    const Manner now = path.endsWith(".zip") ? manner : Manner::Sound;
    if (now == Manner::WithholdsArchive)
        return;

    const bool found = files::exists(root + path);
    const QByteArray body = found ? files::read(root + path) : "<p>No such page</p>";
    socket.write(QByteArray("HTTP/1.1 ") + (found ? "200 OK" : "404 Not Found") +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    // The header has already given the full length, so the client can tell that half of the body
    // is missing.
    socket.write(now == Manner::CutsArchive ? body.first(body.size() / 2) : body);
    socket.disconnectFromHost();
}

} // namespace corvanelle::test
