#pragma once

#include "shell/alerts.h"

#include <memory>

class QSoundEffect;

namespace corvanelle {

class DesktopAlerts : public Alerts {
public:
    DesktopAlerts();
    ~DesktopAlerts() override;

    void flash() override;
    void play(const QString& file) override;

private:
    std::unique_ptr<QSoundEffect> sound_; // made when first needed, since that wakes the sound system
};

} // namespace corvanelle
