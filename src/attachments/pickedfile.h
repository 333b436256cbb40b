#pragma once

#include "library/workstation.h"

namespace corvanelle {

// A file to be taken into the store, in the three parts in which a form shows it.
struct PickedFile {
    QString folder;
    QString name;
    QString type;

    static PickedFile of(const QString& path);
    QString path() const;

    bool operator==(const PickedFile&) const = default;
};

// Whether this is the workstation's incoming folder or one below it.
bool isInIncoming(const Workstation& workstation, const QString& folder);

} // namespace corvanelle
