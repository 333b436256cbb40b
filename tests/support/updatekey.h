#pragma once

#include <QStringList>

namespace corvanelle::test {

// Makes a minisign key pair known.pub and known.key in C:\, and has the program folder's update settings trust it,
// with this update server.
void trustUpdateKey(const QString& programFolder, const QString& server = "http://127.0.0.1/");

// Makes a further key pair <name>.pub and <name>.key in C:\, which no workstation trusts.
void makeOtherKey(const QString& name);

// Signs the file with a key in C:\ as the minisign tool does, into <file>.minisig.
void sign(const QString& file, const QStringList& options = {"-s", "known.key"});

// A program file, as a script, that states the release in its bytes as the program's own file does, and ends at once
// or runs `commands`.
void writeProgram(const QString& file, const QString& release, const QByteArray& commands = "exit 0");

} // namespace corvanelle::test
