#pragma once

#include "attachments/pickedfile.h"
#include "forms/form.h"

namespace corvanelle {

// The boxes that name a file to be taken in: its folder, which starts as the incoming folder, its name and its type.
// One button picks the file; another, shown while the folder lies elsewhere, picks it where the last one was.
class FileBoxes {
public:
    FileBoxes(Panel& panel, const QString& folderLabel, const QString& type = {});
    FileBoxes(const FileBoxes&) = delete;
    FileBoxes& operator=(const FileBoxes&) = delete;

    PickedFile value() const;

    QWidget* nameBox() const { return name_; }
    QWidget* pickButton() const { return pick_; }

private:
    void pick();
    void offerLastFolder();

    App& app_;
    PathBox* folder_;
    TextBox* name_;
    TextBox* type_;
    Button* pick_;
    Button* lookIn_;
};

} // namespace corvanelle
