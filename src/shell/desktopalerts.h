#pragma once

#include "shell/alerts.h"

namespace corvanelle {

class DesktopAlerts : public Alerts {
public:
    // Plays the sounds. It lies in the program folder under this name.
    static inline const QString playerName = "CorvanelleSound.EXE";

    void flash() override;
    void play(const QString& file) override;
};

} // namespace corvanelle
