#pragma once

#include <QString>

namespace corvanelle {

// How the program calls a user who is looking elsewhere.
class Alerts {
public:
    virtual ~Alerts() = default;

    // Draws attention to the program's entry on the taskbar.
    virtual void flash() = 0;

    // Starts playing a .WAV file. Without a sound device nothing happens.
    virtual void play(const QString& file) = 0;
};

} // namespace corvanelle
