#pragma once

#include "library/project.h"

// One value of one row, for the cost of one index seek. A key that is not found gives an empty row, text or false.
//
// A code is matched whole, as it is stored. A Leading code is a shorter text, which finds the first row in code order
// whose code begins with it: the code itself when there is one.
namespace corvanelle {

Row findUser(const Project& project, const KeyPart& user);
Row findCompany(const Project& project, const KeyPart& company);
Row findContact(const Project& project, const QString& company, const KeyPart& contact);
Row findEvent(const Project& project, const QString& event);

QString getUserFullName(const Project& project, const KeyPart& user);
QString getUserFullSansTitle(const Project& project, const KeyPart& user);
QString getUserGreeting(const Project& project, const KeyPart& user); // the forename
QString getUserTitle(const Project& project, const KeyPart& user);
QString getUserForename(const Project& project, const KeyPart& user);
QString getUserSurname(const Project& project, const KeyPart& user);
QString getUserPosition(const Project& project, const KeyPart& user);
QString getUserProfStat(const Project& project, const KeyPart& user);
QString getUserTelNo(const Project& project, const KeyPart& user);
QString getUserFaxNo(const Project& project, const KeyPart& user);
QString getUserMobile(const Project& project, const KeyPart& user);
QString getUserEmail(const Project& project, const KeyPart& user);
QString getUserWeb(const Project& project, const KeyPart& user);

QString getContFullName(const Project& project, const QString& company, const KeyPart& contact);
QString getContGreeting(const Project& project, const QString& company, const KeyPart& contact); // else the full name
QString getContTitle(const Project& project, const QString& company, const KeyPart& contact);
QString getContForename(const Project& project, const QString& company, const KeyPart& contact);
QString getContSurname(const Project& project, const QString& company, const KeyPart& contact);
QString getContPosition(const Project& project, const QString& company, const KeyPart& contact);
QString getContTelNo(const Project& project, const QString& company, const KeyPart& contact);
QString getContFaxNo(const Project& project, const QString& company, const KeyPart& contact);
QString getContEmail(const Project& project, const QString& company, const KeyPart& contact);
QString getContWeb(const Project& project, const QString& company, const KeyPart& contact);

QString getCompName(const Project& project, const KeyPart& company);
QString getDescByCompRef(const Project& project, const KeyPart& company);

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
