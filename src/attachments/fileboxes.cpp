/*
 * Builds the folder, name and type boxes on a panel and fills them from a file dialog. Both
 * buttons end in pick(), which starts from what the folder box holds; the "Look in" button first
 * puts the remembered folder there. That button is shown or hidden again after each change of
 * folder.
 */
#include "attachments/fileboxes.h"

namespace corvanelle {
namespace {

constexpr int folderLength = 200;
constexpr int nameLength = 50;

// A deep folder's button would otherwise crowd out the box beside it.
QString shortened(const QString& folder)
{
    constexpr int mostShown = 40;
    // The end is kept, as it names the innermost folders. A path of 41 characters becomes three
    // dots and its last 40.
    return folder.size() <= mostShown ? folder : "..." + folder.right(mostShown);
}

} // namespace

FileBoxes::FileBoxes(Panel& panel, const QString& folderLabel, const QString& type)
    : app_(panel.form().app()), folder_(panel.addPath(folderLabel, app_.workstation.ini.incoming, folderLength))
{
    const QString& lastFolder = app_.remembered.lastIncoming;
    // A single & in a button's text marks its shortcut key, so a real one is doubled. Doubling
    // after the shortening keeps a pair from being cut in two.
    lookIn_ = folder_->addButton("Look in:" + shortened(lastFolder).replace("&", "&&"), [this] {
        folder_->setValue(app_.remembered.lastIncoming);
        pick();
    });
    // Escaped, or a folder name with markup characters could be shown as rich text.
    lookIn_->setToolTip(lastFolder.toHtmlEscaped());
    folder_->onChanged([this] { offerLastFolder(); });
    offerLastFolder();

    Panel& row = panel.addRow("File Name");
    name_ = row.addText({}, {}, nameLength);
    name_->setAccessibleName("File Name");
    pick_ = row.addPictureButton("file", "Pick File", [this] { pick(); });
    type_ = row.addText("Type", type, kalatt::ATTEXT.width);
}

// A name the user has typed is read with value(), a picked one with text(), exactly as it was set.
PickedFile FileBoxes::value() const
{
    // A picked file's name may really end in a blank.
    return {folder_->value(), name_->isModified() ? name_->value() : name_->text(), type_->value()};
}

void FileBoxes::pick()
{
    const QStringList types = type_->isEmpty() ? QStringList() : QStringList{type_->value()};
    // With name and type left empty, path() gives just the folder. A cancelled dialog leaves the
    // three boxes as they are.
    if (const auto path =
            app_.dialogs.pickFile("Select File", PickedFile{folder_->value()}.path(), types, {"File", "Select"})) {
        const PickedFile file = PickedFile::of(*path);
        folder_->setValue(file.folder);
        name_->setValue(file.name);
        type_->setValue(file.type);
    }
    // Needed after a cancelled dialog too, because the "Look in" button has changed the folder by
    // then.
    offerLastFolder();
}

void FileBoxes::offerLastFolder()
{
    lookIn_->setVisible(!isInIncoming(app_.workstation, folder_->value()));
}

} // namespace corvanelle
