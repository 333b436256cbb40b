/*
 * Defines the two families of reports and builds the content for either. Each variant pairs a
 * button and a title with a filter on delegations. reportOn keeps the rows that pass the filter
 * and adds functions that look up the company, name and event texts for a row. A delegation joins
 * one contact to one event, so the same filters serve both families.
 */
#include "events/eventreports.h"

#include "library/lookups.h"

namespace corvanelle {
namespace {

using namespace kaldeleg;

bool all(const Row& /*delegation*/)
{
    return true;
}

// Passes the delegations in which this date is filled in. The field is captured by value, because
// the filter is stored in a report family and outlives this call.
auto with(const DateField& date)
{
    return [date](const Row& delegation) { return delegation[date].isValid(); };
}

// The type of the field chooses between the two: INVITED is a date and is tested for being set,
// ATTENDED is a mark and is its own answer.
auto with(const LogicalField& mark)
{
    return [mark](const Row& delegation) { return delegation[mark]; };
}

} // namespace

// The filters are independent, so one delegate can appear in several reports. Someone with both an
// INVITED and a CONFIRMED date is in the second and the third.
const ReportFamily delegateReports{"DELEGATEREPORT",
                                   "Delegate Reports",
                                   "DELEGATES",
                                   {{{"&Full List of Delegates", "All Delegates", all},
                                     {"Delegates &Invited", "Invited Delegates", with(INVITED)},
                                     {"Delegates C&onfirmed", "Confirmed Delegates", with(CONFIRMED)},
                                     {"Delegates &Declined", "Delegates Declined", with(DECLINED)},
                                     {"Delegates &Cancelled", "Delegates Cancelled", with(CANCELLED)},
                                     {"&Attendees", "Attendees", with(ATTENDED)},
                                     {"&No Shows", "No Show Delegates", with(NOSHOWED)}}}};

const ReportFamily attendanceReports{"ATTENDANCEREPORT",
                                     "Attendance Reports",
                                     "ATTENDANCE",
                                     {{{"&Full List of Events", "All Events", all},
                                       {"Events &Invited To", "Events Invited To", with(INVITED)},
                                       {"Events C&onfirmed", "Events Confirmed", with(CONFIRMED)},
                                       {"Events &Declined", "Events Declined", with(DECLINED)},
                                       {"Attendance &Cancelled", "Attendance Cancelled", with(CANCELLED)},
                                       {"Events &Attended", "Attendees", with(ATTENDED)},
                                       {"&No Shows", "No Shows", with(NOSHOWED)}}}};

ReportContent reportOn(const Project& project, const Rows& delegations, const QString& subject,
                       const ReportVariant& variant)
{
    // Works on a copy, so the caller's rows are not narrowed. erase_if removes what matches, hence
    // the negated filter: of five delegations with two marked ATTENDED, "Attendees" keeps those
    // two.
    std::vector<Row> rows = delegations.toVector();
    std::erase_if(rows, std::not_fn(variant.shows));

    // Turns a lookup by event number into one by row. The functions keep a reference to the
    // project, which must therefore outlive the returned content.
    const auto ofEvent = [&project](auto lookUp) {
        return [&project, lookUp](const Row& row) { return lookUp(project, row[EVENTNO]); };
    };
    return {.rows = std::move(rows),
            .values = {{"company", [&project](const Row& row) { return getCompName(project, row[COMPREF]); }},
                       {"name",
                        [&project](const Row& row) { return getContFullName(project, row[COMPREF], row[NAMEREF]); }},
                       {"event", ofEvent(getEventDescrip)},
                       {"location", ofEvent(getEventLocation)},
                       {"start", ofEvent(getEventStart)},
                       {"end", ofEvent(getEventEnd)}},
            .texts = {{"reptTitle", variant.title}, {"subject", subject}}};
}

QString delegateName(const Project& project, const QString& company, const QString& contact)
{
    // The name is trimmed so that no stray spaces come before " of ".
    return getContFullName(project, company, contact).trimmed() + " of " + getCompName(project, company);
}

} // namespace corvanelle
