#pragma once

#include "platform/base/error.h"

#include <zip.h>

#include <filesystem>
#include <memory>

namespace corvanelle::zip {

// An open archive. What was added to it is dropped unless it is saved.
class Handle {
public:
    Handle(const QString& archive, int flags);

    zip_t* get() const { return zip_.get(); }
    void save();

    // Throws an Error that names the archive and gives the reason, by default the library's last.
    [[noreturn]] void fail(const QString& reason = {}) const;

private:
    QString archive_;
    std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
};

// Throws when the path's drive is not there.
std::filesystem::path onHost(const QString& path);

} // namespace corvanelle::zip
