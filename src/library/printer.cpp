/*
 * Chooses the printer: one picked for this run goes before the one recorded in the ini settings.
 */
#include "library/printer.h"

#include "library/inifile.h"

namespace corvanelle {
namespace {

// The name that fresh ini settings start with stands for the desktop's default printer, both when
// recorded and when compared.
const QString defaultPrinter = IniSettings().printerName;

void recordPrinter(App& app, const QString& name)
{
    // A choice made for this run would otherwise go on hiding the newly recorded printer in
    // currentPrinter.
    app.workstation.tmpPrinter.clear();
    app.workstation.ini.printerName = name;
    updateIniFile(app);
}

} // namespace

QString currentPrinter(const Workstation& workstation)
{
    if (!workstation.tmpPrinter.isEmpty())
        return workstation.tmpPrinter;
    const QString recorded = workstation.ini.printerName.trimmed();
    return recorded == defaultPrinter ? QString() : recorded;
}

void setDefaultPrinter(App& app)
{
    recordPrinter(app, defaultPrinter);
}

void setPrinter(App& app)
{
    // When the dialog gives no name, both the record and this run's choice stay as they were.
    if (const auto name = app.dialogs.pickPrinter(currentPrinter(app.workstation)))
        recordPrinter(app, *name);
}

void tmpPrinter(App& app)
{
    if (const auto name = app.dialogs.pickPrinter(currentPrinter(app.workstation)))
        app.workstation.tmpPrinter = *name;
}

} // namespace corvanelle
