#pragma once

#include "library/workstation.h"

#include <QTcpServer>

namespace corvanelle::test {

// An update server on the loopback address, with a key pair from the minisign tool. It answers while the code under
// test waits for it.
class Publisher {
public:
    enum class Manner { Sound, CutsArchive, WithholdsArchive };

    static inline const QString root = "C:\\Server\\";

    // Sets the workstation up to trust this server.
    explicit Publisher(const Workstation& workstation);

    // Writes the version page.
    static void announce(const QString& version, const QString& subVersion);

    // Packs the file into an archive of this name, with the file's signature unless it is not to sign it, signs the
    // archive, and returns its path.
    static QString publish(const QString& archiveName, const QString& file, bool signsFile = true);

    Manner manner = Manner::Sound;
    QStringList requests;

private:
    void answer(QTcpSocket& socket);

    QTcpServer server_;
};

} // namespace corvanelle::test
