#include "maintenance/publisher.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace corvanelle::test {

Publisher::Publisher(const Workstation& workstation)
{
    files::makeFolder(root + "shdata\\");
    EXPECT_EQ(runProgram("minisign", {"-G", "-W", "-p", "known.pub", "-s", "known.key"}).status, 0);
    EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
    files::write(workstation.whereAmI + "CorvanelleUpdate.INI",
                 "Server=http://127.0.0.1:" + QByteArray::number(server_.serverPort()) +
                     "\r\nPublicKey=" + files::read("C:\\known.pub").split('\n').value(1));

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

QString Publisher::publish(const QString& archiveName, const QString& file)
{
    QString archive = root + "shdata\\" + archiveName;
    files::erase(archive);
    EXPECT_EQ(runProgram("zip", {"-j", files::hostPath(archive), files::hostPath(file)}).status, 0);
    sign(archive);
    return archive;
}

void Publisher::sign(const QString& file, const QStringList& options)
{
    EXPECT_EQ(runProgram("minisign", QStringList{"-S", "-m", files::hostPath(file)} + options).status, 0);
}

void Publisher::answer(QTcpSocket& socket)
{
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    const QString path = socket.readAll().split(' ').value(1);
    requests << path;
    const Manner now = path.endsWith(".zip") ? manner : Manner::Sound;
    if (now == Manner::WithholdsArchive)
        return;

    const bool found = files::exists(root + path);
    const QByteArray body = found ? files::read(root + path) : "<p>No such page</p>";
    socket.write(QByteArray("HTTP/1.1 ") + (found ? "200 OK" : "404 Not Found") +
                 "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
    socket.write(now == Manner::CutsArchive ? body.first(body.size() / 2) : body);
    socket.disconnectFromHost();
}

} // namespace corvanelle::test
