#pragma once

#include <QStringList>

// What the workstations were told, kept outside the database. A line is written whole or not at all.
namespace corvanelle::test::journal {

// Keeps the journal in the folder that drive C: is now, wherever C: lies later in this process, its children and the
// programs that they start.
void settle();

void note(const QString& event, const QString& subject);

// The subjects of all lines of this event.
QStringList read(const QString& event);

} // namespace corvanelle::test::journal
