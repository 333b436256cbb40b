#pragma once

#include "forms/form.h"

// Paths that are picked and never typed.
namespace corvanelle {

// A read-only box, wide enough for most paths.
PathBox* addShownPath(Panel& panel, const QString& label, const QString& path);

// The folder of a back-up, restore or import, in capitals. Cancelling its picker empties it.
PathBox* addExportFolder(Form& form, const QString& label);

// A program's folder and file name in two boxes, with one picker.
class ProgramBoxes {
public:
    ProgramBoxes(Form& form, const QString& program, const QStringList& extensions);

    QString folder() const { return folder_->value(); }
    QString fileName() const { return fileName_->value(); }
    void show(const QString& program);

private:
    PathBox* folder_;
    TextBox* fileName_;
};

} // namespace corvanelle
