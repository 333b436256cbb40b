/*
 * Fetches single values from the project's tables by key. The getters go through one of the four
 * find functions, each bound to one tag, and take a column of the row; an unknown key gives an
 * empty row, so they need no test for it. Nothing is kept between calls, so a caller that wants
 * several columns should find the row once and read them from it, as mergeTags does. The tests at
 * the end ask only whether a key has any rows.
 */
#include "library/lookups.h"

#include "library/texts.h"

namespace corvanelle {

Row findUser(const Project& project, const KeyPart& user)
{
    // With a Leading code the row may belong to a longer code than the one given: "AB" finds "AB1"
    // when there is no "AB". A caller that must know which user it got has to read the code from
    // the row.
    return project.kalusr().find(KALUSR, user);
}

Row findCompany(const Project& project, const KeyPart& company)
{
    return project.kalcomp().find(KALCOMP1, company);
}

Row findContact(const Project& project, const QString& company, const KeyPart& contact)
{
    // A contact is known only within its company, so the key is the company's code and then the
    // contact's. The company is a plain text and matched whole; only the contact may be a Leading
    // code.
    return project.kalcont().find(KALCONT1, company, contact);
}

Row findEvent(const Project& project, const QString& event)
{
    // The event is a plain text here, not a KeyPart, so a shortened code finds nothing.
    return project.kalevent().find(KALEVEN1, event);
}

QString getUserFullName(const Project& project, const KeyPart& user)
{
    return fullName(findUser(project, user));
}

QString getUserFullSansTitle(const Project& project, const KeyPart& user)
{
    const Row row = findUser(project, user);
    // The row is held so that both names come from one seek and from the same reading of the user.
    return fullNameSansTitle(row[kalusr::FORENAME], row[kalusr::SURNAME]);
}

QString getUserGreeting(const Project& project, const KeyPart& user)
{
    // Gives the same text as getUserForename; a contact's greeting, by contrast, has a column of
    // its own.
    return findUser(project, user)[kalusr::FORENAME];
}

QString getUserTitle(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::TITLE];
}

QString getUserForename(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::FORENAME];
}

QString getUserSurname(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::SURNAME];
}

QString getUserPosition(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::POSITION];
}

QString getUserProfStat(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::PROFSTAT];
}

QString getUserTelNo(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::TELNO];
}

QString getUserFaxNo(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::FAXNO];
}

QString getUserMobile(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::MOBILE];
}

QString getUserEmail(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::EMAIL];
}

QString getUserWeb(const Project& project, const KeyPart& user)
{
    return findUser(project, user)[kalusr::WEB];
}

QString getContFullName(const Project& project, const QString& company, const KeyPart& contact)
{
    return fullName(findContact(project, company, contact));
}

QString getContGreeting(const Project& project, const QString& company, const KeyPart& contact)
{
    const Row row = findContact(project, company, contact);
    // A contact that does not exist takes the full-name branch too, since the greeting of an empty
    // row is empty.
    return row[kalcont::GREETING].isEmpty() ? fullName(row) : row[kalcont::GREETING];
}

QString getContTitle(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::TITLE];
}

QString getContForename(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::FORENAME];
}

QString getContSurname(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::SURNAME];
}

QString getContPosition(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::POSITION];
}

QString getContTelNo(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::TELNO];
}

QString getContFaxNo(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::FAXNO];
}

QString getContEmail(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::EMAIL];
}

QString getContWeb(const Project& project, const QString& company, const KeyPart& contact)
{
    return findContact(project, company, contact)[kalcont::WEB];
}

QString getCompName(const Project& project, const KeyPart& company)
{
    return findCompany(project, company)[kalcomp::NAME];
}

QString getDescByCompRef(const Project& project, const KeyPart& company)
{
    return findCompany(project, company)[kalcomp::DESC];
}

QString getEventDescrip(const Project& project, const QString& event)
{
    return findEvent(project, event)[kalevent::DESCRIP];
}

QString getEventLocation(const Project& project, const QString& event)
{
    return findEvent(project, event)[kalevent::LOCATION];
}

QString getEventStart(const Project& project, const QString& event)
{
    const Row row = findEvent(project, event);
    // The date follows the project's date format, while the time is added as it is stored. The
    // separator is added whatever the row holds, so this text cannot tell whether the event
    // exists; use findEvent for that.
    return dateText(row[kalevent::STARTDATE], project.settings.dateFormat) + " - " + row[kalevent::STARTTIME];
}

QString getEventEnd(const Project& project, const QString& event)
{
    const Row row = findEvent(project, event);
    // Built like getEventStart, from the end columns, so the two texts can be shown side by side
    // in the same form.
    return dateText(row[kalevent::ENDDATE], project.settings.dateFormat) + " - " + row[kalevent::ENDTIME];
}

bool isOrganiser(const Project& project, const QString& event, const QString& user)
{
    // Both codes are matched whole, and the row's content is not looked at: being listed is
    // enough.
    return !project.kalorgan().rows(KALORGA1, event, user).empty();
}

bool isInterested(const Project& project, const QString& company, const QString& contact, const KeyPart& interest)
{
    // With a Leading interest, one row that begins with it is enough: "12" is met by a stored
    // "1234".
    return !project.kalcinte().rows(KALCINT1, company, contact, interest).empty();
}

bool inPick(const Table& picked, const Tag& tag, const Key& key)
{
    // The key is handed to the table as it is, so its parts must be in the order of the tag's
    // columns. An empty key covers the whole table, as in LinkedRegister::rows, and would only ask
    // whether anything is picked.
    return !picked.rows(tag, key).empty();
}

} // namespace corvanelle
