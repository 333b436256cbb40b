#pragma once

#include <QStringList>

namespace corvanelle {

// The other programs of the user's desktop. Paths are in the system's form, and no shell is involved.
class Desktop {
public:
    virtual ~Desktop() = default;

    // Opens the file with the program that the desktop has for it. False when no program took it.
    [[nodiscard]] virtual bool open(const QString& file) = 0;

    // Prints a letter or a .PDF file and returns when it is spooled. An empty name stands for the default printer.
    [[nodiscard]] virtual bool print(const QString& file, const QString& printer) = 0;

    // Starts a program that outlives this one.
    [[nodiscard]] virtual bool start(const QString& program, const QStringList& arguments) = 0;

    // Brings the top-level window of this title (in any letter case) to the front, maximised. False when there is none.
    [[nodiscard]] virtual bool forceForegroundWindow(const QString& title) = 0;
};

} // namespace corvanelle
