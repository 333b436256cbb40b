#pragma once

#include "library/workstation.h"

// What start-up and the main loop do to this workstation's own folders.
namespace corvanelle {

inline const QString soundFileName = "WHOOSH.WAV";

// Takes the workstation folder from the file that an update left, and erases that. False when there is none.
bool takeHandOver(Workstation& workstation);

// Erases the plain files of the temp folder.
void emptyTempFolder(const Workstation& workstation);

// Brings an INI file that an earlier version kept in the folder $WINDIR to the program folder.
void adoptOldIniFile(const Workstation& workstation);

// Writes out the files that are built into the program: the helpers that must match it, and whichever of the sound,
// the zip program and the word lists is missing. Throws Error.
void writeBuiltInFiles(const Workstation& workstation);

// Makes the folders that the forms expect. Those that cannot be made are missed by whoever needs them.
void makeWorkFolders(const Workstation& workstation, const QString& dataLocation);

} // namespace corvanelle
