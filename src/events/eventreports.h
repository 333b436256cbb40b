#pragma once

#include "library/project.h"
#include "platform/reports/content.h"

#include <array>

// The reports on the delegates of one event, and on the events of one contact.
namespace corvanelle {

// One of the seven buttons of a report form.
struct ReportVariant {
    QString button;
    QString title;
    std::function<bool(const Row&)> shows;
};

struct ReportFamily {
    QString form;
    QString caption;
    QString layout;
    std::array<ReportVariant, 7> variants;
};

extern const ReportFamily delegateReports;
extern const ReportFamily attendanceReports;

// What either layout is run over. `subject` names the event or the contact.
ReportContent reportOn(const Project& project, const Rows& delegations, const QString& subject,
                       const ReportVariant& variant);

// As in "Ms Ann Lee of Acme Ltd".
QString delegateName(const Project& project, const QString& company, const QString& contact);

} // namespace corvanelle
