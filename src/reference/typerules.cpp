#include "reference/typerules.h"

#include "library/fileutils.h"

namespace corvanelle {

bool isLimitedUser(const App& app)
{
    return !app.user.superUser && !myFile(app.workstation.whereAmI + "ADMINISTER.TXT");
}

OutgoingTypes::OutgoingTypes(App& app) : stored_(app.project().kaldtyp()), addsEventTypes_(!app.user.superUser)
{
    if (!isLimitedUser(app))
        return;
    eventTypes_ =
        stored_.copyStructure(app.workstation.tempDir + "TMPDTYP.DBF", Access::Scratch, {}, std::array{KALDTYP1});
    for (const Row& type : stored_.rows()) {
        if (type[kaldtyp::ALLOWEVEN])
            eventTypes_->append(type, {});
    }
}

Rows OutgoingTypes::rows() const
{
    return (eventTypes_ ? *eventTypes_ : stored_).rows(KALDTYP1);
}

Row OutgoingTypes::find(const QString& code) const
{
    return stored_.find(KALDTYP1, code);
}

Row OutgoingTypes::add(const QString& code, const QString& description)
{
    const Row added = stored_.appendUnlessFound(
        KALDTYP1, {code},
        {{kaldtyp::TYPECODE, code}, {kaldtyp::DESCRIP, description}, {kaldtyp::ALLOWEVEN, addsEventTypes_}});
    return added && eventTypes_ ? eventTypes_->append(added, {}) : added;
}

void OutgoingTypes::update(const Row& type, const Values& values)
{
    const Row stored = storedRowOf(type);
    const bool saved = stored && stored_.update(stored, values);
    if (eventTypes_ && saved)
        eventTypes_->update(type, values);
    else if (eventTypes_)
        eventTypes_->remove(type);
}

void OutgoingTypes::remove(const Row& type)
{
    if (const Row stored = storedRowOf(type))
        stored_.remove(stored);
    if (eventTypes_)
        eventTypes_->remove(type);
}

Row OutgoingTypes::storedRowOf(const Row& type) const
{
    return eventTypes_ ? find(type[kaldtyp::TYPECODE]) : type;
}

} // namespace corvanelle
