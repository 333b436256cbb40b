#include "maintenance/ziploc.h"

#include "library/inifile.h"
#include "library/product.h"
#include "maintenance/browse.h"
#include "maintenance/maintenanceforms.h"
#include "maintenance/zipprogram.h"

namespace corvanelle {
namespace {

class ZipLoc : public Form {
public:
    explicit ZipLoc(App& app) : Form(app, "ZIPLOC", "Location of ZAMPA Program")
    {
        addNote(systemName +
                " Needs to know where the ZAMPA program is located before documents CAN BE ISSUED ELECTRONICALLY.");
        addNote("The program must be compatible with ZAMPA version 2.31 calling conventions\n"
                "IF NOT AVAILABLE - TRY USING A BATCH FILE TO 'CONVERT'. IF AN ALTERNATIVE PROGRAM IS USED CARE SHOULD "
                "BE TAKEN TO SELECT ONE THAT CAN:");
        addNote("1) Store long filenames.\nand\n2) Allow use of a specified file list.");
        addMainButton("&Save", [this] { save(); });
        addCloseButton();
    }

private:
    void save()
    {
        app().workstation.ini.zipPath = program_.folder();
        app().workstation.ini.zipExe = program_.fileName();
        updateIniFile(app());
        finish();
    }

    ProgramBoxes program_{*this, zipProgram(app().workstation), {"EXE", "BAT"}};
};

} // namespace

void showZipLoc(App& app)
{
    findZipProgram(app.workstation);
    ZipLoc(app).run();
}

bool resolveZipProgram(App& app, const QString& caption)
{
    if (findZipProgram(app.workstation))
        return true;
    app.dialogs.warn(systemName + " Needs to know the location of the ZAMPA program", caption);
    ZipLoc(app).run();
    return findZipProgram(app.workstation);
}

} // namespace corvanelle
