// The functions of files.h that put a file at a new name.

#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/host.h"
#include "platform/files/paths.h"

#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace corvanelle::files {
namespace {

bool renameWithoutReplacing(const host::Path& from, const host::Path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // NFS cannot refuse as it renames, but it can as it links. A folder has no links, and only replaces an empty one.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return true;
    }
    return !host::statusOf(to) && ::rename(from.c_str(), to.c_str()) == 0;
}

// On failure errno says why.
bool renameTo(const host::Path& from, const host::Path& to, Existing existing)
{
    if (existing == Existing::Keep)
        return renameWithoutReplacing(from, to);
    const host::Claim claim(to);
    errno = EBUSY;
    return claim && ::rename(from.c_str(), to.c_str()) == 0;
}

// A new name that cannot be brought to disk is taken back, so that failure always means that nothing was made.
bool settle(const host::Path& made)
{
    if (host::syncFolder(host::parentOf(made)))
        return true;
    ::unlink(made.c_str());
    return false;
}

// A file that is written under a hidden name beside its destination, and erased unless it gets there.
class Draft {
public:
    explicit Draft(const QString& destination)
        : destination_(destination),
          path_(folderOf(destination) + ownName("draft")),
          file_(path_, File::Mode::CreateNew)
    {}

    ~Draft()
    {
        if (!published_)
            ::unlink(host::pathOf(path_).c_str());
    }

    File& file() { return file_; }

    void publish(Existing existing)
    {
        file_.sync();
        const host::Path target = host::pathOf(destination_);
        published_ = renameTo(host::pathOf(path_), target, existing);
        if (published_ && existing == Existing::Replace)
            host::syncFolder(host::parentOf(target)); // what it replaced cannot be brought back
        else if (!published_ || !settle(target))
            throw host::failure("write", destination_);
    }

private:
    QString destination_;
    QString path_;
    File file_;
    bool published_ = false;
};

// The content, the time of the last change and the right to run, and then a sync. Throws Error.
void copyInto(const QString& source, const struct stat& original, File& destination)
{
    const File from(source, File::Mode::Read);
    std::string block(host::blockSize, '\0');
    // A read comes back short only at the end, so that needs no read more to tell.
    for (std::int64_t offset = 0, count = block.size(); count == std::ssize(block); offset += count) {
        count = static_cast<std::int64_t>(from.read(offset, block));
        if (count > 0)
            destination.write(offset, {block.data(), static_cast<std::size_t>(count)});
    }
    if ((original.st_mode & S_IXUSR) != 0)
        makeExecutable(destination.path());
    const std::array times = {original.st_atim, original.st_mtim};
    ::utimensat(AT_FDCWD, host::pathOf(destination.path()).c_str(), times.data(), 0);
    destination.sync();
}

std::optional<struct stat> regularFile(const QString& path)
{
    const auto status = host::statusOf(host::pathOf(path));
    return status && S_ISREG(status->st_mode) ? status : std::nullopt;
}

} // namespace

bool copy(const QString& source, const QString& destination, Existing existing)
{
    const auto original = regularFile(source);
    if (!original)
        return false;
    try {
        Draft draft(destination);
        copyInto(source, *original, draft.file());
        draft.publish(existing);
        return true;
    } catch (const Error&) {
        return false;
    }
}

bool copyOwn(const QString& source, const QString& destination)
{
    const auto original = regularFile(source);
    if (!original)
        return false;
    std::optional<File> made;
    try {
        made.emplace(destination, File::Mode::CreateNew);
        copyInto(source, *original, *made);
        return true;
    } catch (const Error&) {
        if (made)
            ::unlink(host::pathOf(destination).c_str());
        return false;
    }
}

bool place(const QString& source, const QString& destination)
{
    const host::Path from = host::pathOf(source);
    const host::Path to = host::pathOf(destination);
    // A link to a symbolic link would lead nowhere from its new folder.
    if (QFileInfo(QFile::decodeName(from.c_str())).isSymLink() || ::link(from.c_str(), to.c_str()) != 0)
        return !host::statusOf(to) && copy(source, destination);
    if (!isReadOnly(destination))
        host::shareLikeParent(to);
    return settle(to);
}

bool move(const QString& source, const QString& destination, Existing existing)
{
    const host::Path from = host::pathOf(source);
    host::Path to = host::pathOf(destination);
    const auto status = host::statusOf(from);
    if (!status)
        return false;
    if (from == to) { // at most the letter case changes
        to = host::parentOf(to) + '/' + QFile::encodeName(nameOf(asFolder(destination).chopped(1))).toStdString();
        return ::rename(from.c_str(), to.c_str()) == 0;
    }

    const host::Claim claim(from);
    if (!claim || !claim.isStillNamed(from) || (S_ISDIR(status->st_mode) && host::holdsFileInUse(from)))
        return false;
    if (renameTo(from, to, existing)) {
        host::syncFolder(host::parentOf(to));
        return true;
    }
    if (errno != EXDEV || !copy(source, destination, existing))
        return false;
    if (::unlink(from.c_str()) == 0)
        return true;
    if (existing == Existing::Keep)
        ::unlink(to.c_str());
    return false;
}

namespace {

// A link refuses an existing name wherever links are known, and is asked first: a file system that cannot rename
// without replacing, as NFS and some over FUSE cannot, would otherwise look the new name up on its server only to say
// so. Nobody else knows the old name, so the moment with both names harms nobody.
bool moveOwnTo(const QString& source, const QString& destination, const host::Path& to)
{
    const host::Path from = host::pathOf(source);
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
    } else if (errno == EEXIST || !renameWithoutReplacing(from, to)) {
        return errno == EXDEV && move(source, destination);
    }
    host::syncFolder(host::parentOf(to));
    return true;
}

} // namespace

bool moveOwn(const QString& source, const QString& destination)
{
    return moveOwnTo(source, destination, host::pathOf(destination));
}

bool moveOwnToFreeName(const QString& source, const QString& destination)
{
    const host::Path folder = host::pathOf(folderOf(destination));
    if (folder.empty())
        return false;
    return moveOwnTo(source, destination, folder + '/' + QFile::encodeName(nameOf(destination)).toStdString());
}

void write(const QString& file, const QByteArray& content)
{
    try {
        Draft draft(file);
        draft.file().write(0, {content.data(), static_cast<std::size_t>(content.size())});
        draft.publish(Existing::Replace);
    } catch (const Error& error) {
        // The draft's name would mean nothing to the user.
        throw Error(error.number(), "Cannot write " + file + ':' + error.message().section(':', -1));
    }
}

} // namespace corvanelle::files
