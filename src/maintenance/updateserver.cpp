/*
 * Reads the update server's address and public key from a settings file in the program folder.
 */
#include "maintenance/updateserver.h"

#include "library/programfiles.h"
#include "platform/files/files.h"
#include "platform/release/minisign.h"

namespace corvanelle {

QString UpdateServer::settingsFile(const Workstation& workstation)
{
    return workstation.whereAmI + updateSettingsName;
}

std::optional<UpdateServer> UpdateServer::read(const Workstation& workstation)
{
    if (!files::exists(settingsFile(workstation)))
        return std::nullopt;

    const QByteArray settings = files::read(settingsFile(workstation));
    UpdateServer server{.root = release::setting(settings, "Server"),
                        .publicKey = release::setting(settings, "PublicKey")};
    // The key's form is tested here, so a mistyped one is found before anything is downloaded.
    if (server.root.isEmpty() || !minisign::isPublicKey(server.publicKey))
        return std::nullopt;
    // Callers append names directly to the root, so "updates" becomes "updates/".
    if (!server.root.endsWith('/'))
        server.root += '/';
    return server;
}

} // namespace corvanelle
