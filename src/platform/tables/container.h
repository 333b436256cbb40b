#pragma once

#include "platform/tables/table.h"

#include <QStringList>

namespace corvanelle {

// A .DBC file: the catalogue of the tables that make up a database. Having it open is a hold on the database:
// Access::Exclusive is to be had only while nobody else has it open, and then keeps everybody else out.
class Container {
public:
    Container(const QString& path, Access access);

    // Nothing when another workstation's use of the database rules out this access.
    [[nodiscard]] static std::optional<Container> tryOpen(const QString& path, Access access);

    // Makes a container without members, in place of any of that name.
    static Container create(const QString& path, Access access);

    const QString& path() const { return catalogue_.path(); }

    // The names of the member tables, in capitals and in the order in which they joined.
    QStringList tables() const;

    // Enters a table by its name without extension, unless it is a member already.
    void addTable(const QString& name);

    // Makes the empty table <name>.DBF beside the container, as a member.
    Table createTable(const QString& name, Access access, std::span<const AnyField> fields,
                      std::span<const Tag> tags = {});

    // Needs exclusive access.
    void pack();

    // Tells whether anybody may have replaced any file of the database since it was read: whoever has the database to
    // himself writes a new number, one that it never had before, before he changes anything. Read from the server.
    std::uint64_t stamp() const { return catalogue_.stamp(); }
    // The number as it was read with the header, under the hold that has kept it since: no call to the server.
    std::uint64_t stampAsOpened() const { return catalogue_.stampAsOpened(); }
    // Needs the database to oneself. Returns the new number.
    std::uint64_t stampAnew();

    // The hold on the database, which can be let go of and taken again while the file stays open; false when
    // another's use is in the way. Whether the name still leads to the file is for the stamp to tell.
    void letGo() { catalogue_.letGoOfHold(); }
    [[nodiscard]] bool holdAgain() { return catalogue_.holdAgain(); }

private:
    explicit Container(Table catalogue) : catalogue_(std::move(catalogue)) {}

    Table catalogue_;
};

} // namespace corvanelle
