/*
 * Builds boxes for paths that are chosen through a picker. The plain read-only box is the base for
 * the other two: the export folder adds a folder picker, and ProgramBoxes adds a file picker that
 * fills two boxes from one choice.
 */
#include "maintenance/browse.h"

#include "forms/look.h"
#include "platform/files/paths.h"

namespace corvanelle {
namespace {

constexpr int longestPath = 255;

} // namespace

PathBox* addShownPath(Panel& panel, const QString& label, const QString& path)
{
    PathBox* box = panel.addPath(label, path, longestPath);
    box->setReadOnly(true);
    box->setMinimumWidth(look::widthOf(box, 44));
    return box;
}

PathBox* addExportFolder(Form& form, const QString& label)
{
    PathBox* box = addShownPath(form, label, form.app().workstation.ini.exportPath);

    // Only the look is changed, since the host may hold two folders that differ in nothing but their letter case.
    QFont font = box->font();
    font.setCapitalization(QFont::AllUppercase);
    box->setFont(font);

    box->addPicker("browse", "Browse", [&form, box] {
        box->setValue(files::asFolder(form.app().dialogs.pickFolder("Path To Export", box->value()).value_or("")));
    });
    return box;
}

ProgramBoxes::ProgramBoxes(Form& form, const QString& program, const QStringList& extensions)
    : folder_(addShownPath(form, "Location of Executable", {})),
      fileName_(form.addDisplay("File Name", {}, longestPath))
{
    // The picker holds this object's address, so it must stay in place as long as the form can use
    // the picker. The extensions are copied, since the caller's list may be gone by then.
    folder_->addPicker("browse", "Browse", [this, &form, extensions] {
        if (const auto picked =
                form.app().dialogs.pickFile(form.windowTitle(), folder(), extensions, {"Directory", "Select"}))
            show(*picked);
    });
    show(program);
}

void ProgramBoxes::show(const QString& program)
{
    folder_->setValue(files::folderOf(program));
    fileName_->setValue(files::nameOf(program));
}

} // namespace corvanelle
