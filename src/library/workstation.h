#pragma once

#include <QString>

namespace corvanelle {

// The lines of Corvanelle.INI, in their order. Whoever changes one calls updateIniFile.
struct IniSettings {
    QString exportPath = "A:\\"; // last used for back-up, restore and import
    QString importPath = "A:\\";
    QString printerName = "DEFAULT";
    QString lastLocation; // the data folder chosen last
    QString basePath;     // where a new database's folder is proposed
    QString zipPath;
    QString zipExe;
    QString lastProject; // the description chosen last in the database list
    QString userName;    // proposed at the next log-in
    bool playNotify = true;
    QString incoming = "C:\\$INCOMING\\";
    QString oleSetting;     // the word processor's program, when it is not the usual one
    QString updateLocation; // searched for a newer program at start-up
};

// This workstation's folders and settings.
struct Workstation {
    QString whereAmI;                           // the program folder
    QString docLocation = "C:\\$WorkStation\\"; // the database list and the word lists
    bool docDefault = true;                     // false when docLocation came from the command line
    QString tempDir = R"(C:\TEMP\Corvanelle\)";
    QString fixDays;    // inhibited weekdays for every project, from the command line
    QString tmpPrinter; // takes the place of the recorded printer for the rest of the run
    IniSettings ini;
};

// Holds the tables from which a new database takes its first settings.
inline QString defaultsFolder(const Workstation& workstation)
{
    return workstation.whereAmI + "DEFAULTS\\";
}

} // namespace corvanelle
