/*
 * Packs a folder's tree into a zip archive under names relative to that folder. The walk only
 * registers files with libzip, which reads their content during save, so they must stay in place
 * until then.
 */
#include "platform/files/file.h"
#include "platform/zip/archive.h"
#include "platform/zip/handle.h"

namespace corvanelle::zip {
namespace {

namespace fs = std::filesystem;

// The library's own default is its slowest level, which saves next to nothing on tables and letters.
constexpr int compressionLevel = 6;

void addFolder(Handle& zip, const fs::path& name)
{
    if (zip_dir_add(zip.get(), name.c_str(), ZIP_FL_ENC_GUESS) < 0)
        zip.fail();
}

void addFile(Handle& zip, const fs::path& name, const fs::path& file)
{
    zip_source_t* source = zip_source_file(zip.get(), file.c_str(), 0, 0);
    const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_GUESS) : -1;
    if (index < 0) {
        // The archive takes over the source only when zip_file_add succeeds; until then it has to
        // be freed here. A null source is allowed.
        zip_source_free(source);
        zip.fail(QString::fromStdString(name) + ": " + zip_strerror(zip.get()));
    }
    zip_set_file_compression(zip.get(), index, ZIP_CM_DEFLATE, compressionLevel);
}

} // namespace

void pack(const QString& folder, const QString& archive)
try {
    const fs::path root = fs::canonical(onHost(folder));
    // The archive need not exist yet, which canonical would refuse. Resolving both paths lets the
    // comparison below recognise an archive that lies in the folder being packed.
    const fs::path itself = fs::weakly_canonical(onHost(archive));

    // Truncating makes libzip ignore the entries of an existing archive, which would otherwise be
    // kept beside the new ones.
    Handle zip(archive, ZIP_CREATE | ZIP_TRUNCATE);
    for (const auto& entry : fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
        const fs::path name = entry.path().lexically_relative(root);
        if (entry.is_directory())
            addFolder(zip, name);
        else if (entry.is_regular_file() && entry.path() != itself)
            addFile(zip, name, entry.path());
    }
    // On closing an archive without entries, libzip removes the file instead of writing one, so
    // this has to fail before save.
    if (zip_get_num_entries(zip.get(), 0) == 0)
        zip.fail("There is nothing to pack in " + folder);
    zip.save();
    files::File(archive, files::File::Mode::Read).sync();
} catch (const fs::filesystem_error& error) {
    throw Error(ErrorNumber::FileAccess,
                QString::fromStdString(error.path1().string() + ": " + error.code().message()));
}

} // namespace corvanelle::zip
