#pragma once

#include <QStringList>

#include <optional>

namespace corvanelle {

// What the command line asks for. At most one of these is set.
struct Switches {
    std::optional<QString> docLocation; // -P: the workstation folder
    QString fixDays;                    // -I: the inhibited weekdays of every project
    std::optional<QString> autoProject; // -S: the data folder to open at once, without the splash window
};

// The words are joined by blanks. The first two characters choose the switch and all the rest is its value.
Switches parseSwitches(const QStringList& words);

} // namespace corvanelle
