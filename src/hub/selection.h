#pragma once

#include "database/schema.h"
#include "platform/tables/row.h"

namespace corvanelle {

// What is selected at the top of the hub. Either row is empty when its list is.
struct Selection {
    Row company;
    Row contact;

    QString compRef() const { return company[kalcomp::COMPREF]; }
    QString nameRef() const { return contact[kalcont::NAMEREF]; }
};

} // namespace corvanelle
