#pragma once

#include <QString>

// How a back-up that has been unpacked aside takes the place of the database. The name of the folder aside says how
// far this has got, so that after a death at any step the next workstation to come finds the old database untouched,
// or can finish putting in the new.
namespace corvanelle {

// Where the back-up is to be unpacked. What lies there is of no value until it is committed.
QString unpackingFolder(const QString& dataFolder);

// True when that folder is gone afterwards.
bool discardUnpacked(const QString& dataFolder);

// Decides for the unpacked files. Throws Error, with the old database still in force, when something is in their way.
// This and completeRestore need the database claimed and its tables closed.
void commitRestore(const QString& dataFolder);

// Puts committed files in place, or discards those that are not. When it throws Error it can be called again.
void completeRestore(const QString& dataFolder);

// To be called before a database is entered. False while another workstation is putting its files in place.
// Throws Error.
[[nodiscard]] bool finishInterruptedRestore(const QString& dataFolder);

} // namespace corvanelle
