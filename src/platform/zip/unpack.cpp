/*
 * Unpacks zip archives or reads them back as a test, both from one list of entries. The list is
 * complete and checked before any content is read, so a refused entry stops unpack before its
 * first write. Content then passes through readEntry in pieces, which unpack writes to files and
 * readBack drops.
 */
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/zip/archive.h"
#include "platform/zip/handle.h"

#include <QRegularExpression>

#include <sys/stat.h>

#include <functional>
#include <vector>

namespace corvanelle::zip {
namespace {

struct Entry {
    zip_uint64_t index;
    QString name; // with backslashes; a folder's ends in one
    QDateTime modified;
    mode_t mode; // 0 when the archive does not say
};

mode_t modeOf(const Handle& zip, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip.get(), index, 0, &system, &attributes) != 0)
        zip.fail();
    // Unix systems keep the file mode in the upper 16 bits: 0x81A40000 gives octal 100644, a
    // regular file that its owner may write.
    return system == ZIP_OPSYS_UNIX ? attributes >> 16 : 0;
}

bool isSafe(const Entry& entry)
{
    // Refuses a leading backslash, a drive letter, and a part that consists of two dots, with or
    // without spaces after them. So a\..\b is refused, while a..b passes.
    static const QRegularExpression leavesFolder(R"(^\\|^[A-Za-z]:|(^|\\)\.\.\s*(\\|$))");
    return !entry.name.isEmpty() && !entry.name.contains(leavesFolder) && !S_ISLNK(entry.mode);
}

std::vector<Entry> entriesOf(const Handle& zip)
{
    std::vector<Entry> entries;
    for (zip_int64_t index = 0; index < zip_get_num_entries(zip.get(), 0); ++index) {
        zip_stat_t status;
        if (zip_stat_index(zip.get(), index, 0, &status) != 0)
            zip.fail();
        // Slashes become backslashes before the check, because its pattern looks for backslashes
        // only.
        entries.push_back({status.index, QString(status.name).replace('/', '\\'),
                           QDateTime::fromSecsSinceEpoch(status.mtime), modeOf(zip, index)});
        if (!isSafe(entries.back()))
            zip.fail("Refused, because this entry is a link or leads out of the folder: " + QString(status.name));
    }
    return entries;
}

void readEntry(const Handle& zip, const Entry& entry, const std::function<void(std::string_view)>& take)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip.get(), entry.index, 0),
                                                                  zip_fclose);
    if (!file)
        zip.fail();

    std::string buffer(std::size_t{1} << 16, '\0');
    // Reading goes on until zero, because libzip compares the checksum only at the end of an
    // entry; a mismatch arrives as a negative count.
    while (const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size())) {
        if (count < 0)
            zip.fail(entry.name + ": " + zip_file_strerror(file.get()));
        take(std::string_view(buffer).substr(0, count));
    }
}

void writeFile(const Handle& zip, const Entry& entry, const QString& path)
{
    // The old file goes first: 100 new bytes written into an old file of 300 would leave 200 old
    // ones behind them.
    files::erase(path);
    files::File file(path, files::File::Mode::CreateNew);
    try {
        std::int64_t size = 0;
        readEntry(zip, entry, [&](std::string_view bytes) {
            // Here size is the offset of the next piece: with full pieces of 65536 bytes, the
            // third is written at 131072.
            file.write(size, bytes);
            size += std::ssize(bytes);
        });
        file.sync();
    } catch (const Error&) {
        files::erase(path);
        throw;
    }

    // The time is set after the last write, which would change it again.
    files::setLastModified(path, entry.modified);
    // Mode 0 means unknown, and must not count as lacking the owner's write permission. Octal 444
    // makes the file read-only, 644 does not.
    if (entry.mode != 0 && (entry.mode & S_IWUSR) == 0)
        files::setReadOnly(path, true);
}

} // namespace

void unpack(const QString& archive, const QString& folder)
{
    const Handle zip(archive, ZIP_RDONLY);
    for (const Entry& entry : entriesOf(zip)) {
        const QString path = files::asFolder(folder) + entry.name;
        // An archive may list a file without listing its folder, so the folder is made for each
        // entry. A name that ends in a backslash needs nothing more.
        if (!files::makeFolder(files::folderOf(path)))
            zip.fail("Unable to make the folder " + files::folderOf(path));
        if (!path.endsWith('\\'))
            writeFile(zip, entry, path);
    }
}

QStringList readBack(const QString& archive)
{
    const Handle zip(archive, ZIP_RDONLY);
    QStringList names;
    for (const Entry& entry : entriesOf(zip)) {
        readEntry(zip, entry, [](std::string_view) {});
        names << entry.name;
    }
    return names;
}

} // namespace corvanelle::zip
