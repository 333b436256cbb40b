#include "maintenance/updateserver.h"

#include "library/product.h"
#include "maintenance/minisign.h"
#include "platform/files/files.h"

namespace corvanelle {

QString UpdateServer::settingsFile(const Workstation& workstation)
{
    return workstation.whereAmI + systemName + "Update.INI";
}

std::optional<UpdateServer> UpdateServer::read(const Workstation& workstation)
{
    if (!files::exists(settingsFile(workstation)))
        return std::nullopt;

    UpdateServer server;
    for (const QString& line : QString::fromUtf8(files::read(settingsFile(workstation))).split('\n')) {
        const QString name = line.section('=', 0, 0).trimmed().toUpper();
        const QString value = line.section('=', 1).trimmed();
        if (name == "SERVER")
            server.root = value;
        else if (name == "PUBLICKEY")
            server.publicKey = value;
    }
    if (server.root.isEmpty() || !minisign::isPublicKey(server.publicKey))
        return std::nullopt;
    if (!server.root.endsWith('/'))
        server.root += '/';
    return server;
}

} // namespace corvanelle
