/*
 * Counts flashes and keeps the sound files in the order played, so tests can check both.
 */
#pragma once

#include "shell/alerts.h"

#include <QStringList>

namespace corvanelle::test {

class RecordingAlerts : public Alerts {
public:
    int flashes = 0;
    QStringList played;

    void flash() override { ++flashes; }
    void play(const QString& file) override { played << file; }
};

} // namespace corvanelle::test
