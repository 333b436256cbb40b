#pragma once

#include "library/project.h"

// One value of one row, for the cost of one index seek. A key that is not found gives an empty row, text or false.
namespace corvanelle {

Row findUser(const Project& project, const QString& user);
Row findCompany(const Project& project, const QString& company);
Row findContact(const Project& project, const QString& company, const QString& contact);
Row findEvent(const Project& project, const QString& event);

QString getUserFullName(const Project& project, const QString& user);
QString getUserFullSansTitle(const Project& project, const QString& user);
QString getUserGreeting(const Project& project, const QString& user); // the forename
QString getUserTitle(const Project& project, const QString& user);
QString getUserForename(const Project& project, const QString& user);
QString getUserSurname(const Project& project, const QString& user);
QString getUserPosition(const Project& project, const QString& user);
QString getUserProfStat(const Project& project, const QString& user);
QString getUserTelNo(const Project& project, const QString& user);
QString getUserFaxNo(const Project& project, const QString& user);
QString getUserMobile(const Project& project, const QString& user);
QString getUserEmail(const Project& project, const QString& user);
QString getUserWeb(const Project& project, const QString& user);

QString getContFullName(const Project& project, const QString& company, const QString& contact);
QString getContGreeting(const Project& project, const QString& company, const QString& contact); // else the full name
QString getContTitle(const Project& project, const QString& company, const QString& contact);
QString getContForename(const Project& project, const QString& company, const QString& contact);
QString getContSurname(const Project& project, const QString& company, const QString& contact);
QString getContPosition(const Project& project, const QString& company, const QString& contact);
QString getContTelNo(const Project& project, const QString& company, const QString& contact);
QString getContFaxNo(const Project& project, const QString& company, const QString& contact);
QString getContEmail(const Project& project, const QString& company, const QString& contact);
QString getContWeb(const Project& project, const QString& company, const QString& contact);

QString getCompName(const Project& project, const QString& company);
QString getDescByCompRef(const Project& project, const QString& company);

QString getEventDescrip(const Project& project, const QString& event);
QString getEventLocation(const Project& project, const QString& event);

// As in "05/03/2024 - 09:30".
QString getEventStart(const Project& project, const QString& event);
QString getEventEnd(const Project& project, const QString& event);

// Whether the user is one of the co-organisers, among whom the main organiser is not listed.
bool isOrganiser(const Project& project, const QString& event, const QString& user);

// `interest` is a text to be matched whole, or a Leading part.
bool isInterested(const Project& project, const QString& company, const QString& contact, const KeyPart& interest);

// Whether a work table of picked items has this key in its tag: an author and drawing code, or an issue reference.
bool inPick(const Table& picked, const Tag& tag, const Key& key);

} // namespace corvanelle
