/*
 * Owns an open libzip archive, discards it unless it is saved, and turns failures of the library
 * into Errors.
 */
#include "platform/zip/handle.h"

#include "platform/files/paths.h"

#include <QFile>

namespace corvanelle::zip {

Handle::Handle(const QString& archive, int flags) : archive_(archive)
{
    int code = 0;
    zip_.reset(zip_open(onHost(archive).c_str(), flags, &code));
    if (zip_)
        return;

    // Without an archive there is nothing for fail to ask, so the reason is made from the code,
    // and copied before zip_error_fini frees its text.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    fail(reason);
}

void Handle::save()
{
    // A failed zip_close leaves the archive open, so fail can still ask it for the reason.
    if (zip_close(get()) != 0)
        fail();
    std::ignore = zip_.release(); // zip_close has freed it
}

void Handle::fail(const QString& reason) const
{
    throw Error(ErrorNumber::FileAccess, archive_ + ": " + (reason.isEmpty() ? zip_strerror(get()) : reason));
}

std::filesystem::path onHost(const QString& path)
{
    const QString host = files::hostPath(path);
    if (host.isEmpty())
        throw Error(ErrorNumber::FileAccess, path + ": No such drive");
    return QFile::encodeName(host).toStdString();
}

} // namespace corvanelle::zip
