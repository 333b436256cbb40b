/*
 * Reads tables from the folder of another program's register, opening each one only when it is
 * first asked for. Row reads all end in rowsOf, which keeps the opened tables in tables_ for later
 * calls and turns platform errors into RegisterFault. The two fault methods make the same reads
 * just to see whether they throw, and hand back the message as text.
 */
#include "library/linkedregister.h"

#include "library/parameters.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <functional>

namespace corvanelle {
namespace {

QString tableOf(LinkedRegister::List list)
{
    return list == LinkedRegister::List::Jobs ? "KALJOBS" : "KALENQ";
}

const Tag& tagOf(LinkedRegister::List list)
{
    return list == LinkedRegister::List::Jobs ? KALJOBS1 : KALENQ1;
}

QString faultOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const RegisterFault& error) {
        return error.message();
    }
    return {};
}

} // namespace

// The folder is taken from the project's parameter once, so a later change of that setting needs a
// new object.
LinkedRegister::LinkedRegister(const Project& project)
    : folder_(files::asFolder(getNotesByRef(project, parameter::linkedRegister)))
{}

bool LinkedRegister::has(List list) const
{
    return hasTable(tableOf(list));
}

QString LinkedRegister::fault(List list) const
{
    return faultOf([&] {
        // One read of each table is enough to force it open. The rows themselves are dropped, so
        // it does not matter which client the key names.
        std::ignore = rows(list).first();
        std::ignore = getClientNameByRef({});
    });
}

bool LinkedRegister::hasParameters() const
{
    return hasTable("KALPM");
}

QString LinkedRegister::filingFault(List list) const
{
    if (!hasParameters())
        return {};
    return faultOf([&] {
        std::ignore = rows(list).first();
        std::ignore = roots();
    });
}

Rows LinkedRegister::rows(List list) const
{
    return rowsOf(tableOf(list), tagOf(list), {});
}

Row LinkedRegister::find(List list, const QString& number) const
{
    return rowsOf(tableOf(list), tagOf(list), {number}).first();
}

Row LinkedRegister::roots() const
{
    return rowsOf("KALPM", KALPM, {QString("0"), QString("-2")}).first();
}

QString LinkedRegister::getClientNameByRef(const QString& client) const
{
    return rowsOf("KALCLNT", KALCLNT, {client}).first()[kalclnt::DESC];
}

bool LinkedRegister::hasTable(const QString& name) const
{
    // The test for an empty folder comes first, since a bare "KALJOBS.DBF" would name a file in
    // the current directory.
    return !folder_.isEmpty() && files::exists(folder_ + name + ".DBF");
}

Rows LinkedRegister::rowsOf(const QString& name, const Tag& tag, const Key& key) const
{
    try {
        if (!tables_.contains(name)) {
            // A missing table is not remembered, so the next call looks for it again.
            if (!hasTable(name))
                return {};
            // The table is opened with this one tag and then shared by name, so every caller must
            // pass the same tag for the same table.
            tables_.emplace(name, Table(folder_ + name + ".DBF", Access::ReadOnly, std::array{tag}));
        }
        return tables_.at(name).rows(tag, key);
    } catch (const RegisterFault&) {
        // RegisterFault is itself an Error, so without this handler the next one would catch it
        // and wrap it again.
        throw;
    } catch (const Error& error) {
        throw RegisterFault(error.number(), error.message(), error.origin());
    }
}

} // namespace corvanelle
