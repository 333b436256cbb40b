#pragma once

#include "library/product.h"

// The names of the files in the program folder that the program and its updater share.
namespace corvanelle {

inline const QString programFileName = systemName + ".EXE";
inline const QString updaterFileName = systemName + "Updater.EXE";
inline const QString zipFileName = "ZAMPA.EXE";
inline const QString instanceLockName = systemName + ".HDL";

// Beside the new program in the update folder: its signature.
inline const QString signatureFileName = programFileName + ".minisig";

// The update server's address and the public key that every update must be signed with.
inline const QString updateSettingsName = systemName + "Update.INI";

// Holds the workstation folder from the end of one run, over an update, to the start of the next.
inline const QString handOverFileName = systemName + ".PAR";

// In place of the update folder, this tells the updater that the new program lies in the temp folder.
inline const QString tempDirMarker = "TEMPDIR";

} // namespace corvanelle
