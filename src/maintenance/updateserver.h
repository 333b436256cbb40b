#pragma once

#include "library/workstation.h"

#include <optional>

namespace corvanelle {

// Where updates come from, and whose signature they must bear.
struct UpdateServer {
    // The file in the program folder that holds the lines Server=<address> and PublicKey=<key>.
    static QString settingsFile(const Workstation& workstation);

    // Nothing unless the file gives an address and a key.
    static std::optional<UpdateServer> read(const Workstation& workstation);

    QString root; // ends in a slash
    QString publicKey;
};

} // namespace corvanelle
