/*
 * Builds the list of bracketed tags and the values that replace them in an outgoing document. The
 * overload that takes a number only finds the row and passes it on to the other. That one gathers
 * the company, contact and author named by the row and fills the whole list from them, so a tag is
 * in the list even when its row is missing.
 */
#include "library/mergetags.h"

#include "library/lookups.h"
#include "library/texts.h"

namespace corvanelle {

std::vector<Replacement> mergeTags(const App& app, const QString& docNo)
{
    return mergeTags(app, app.project().kalin().find(KALIN3, docNo));
}

std::vector<Replacement> mergeTags(const App& app, const Row& document)
{
    const Project& project = app.project();
    const QString company = document[kalin::COMPREF];
    // NAMEREF means something only together with the document's company, so both go into the key.
    const Row contact = findContact(project, company, document[kalin::NAMEREF]);
    // The author is the user in MADEBY, who need not be the one in ENTEREDBY who keyed the
    // document.
    const Row author = findUser(project, document[kalin::MADEBY]);
    const QDate raised = document[kalin::DATERAISED];

    // The phone, fax, mobile and email under "OUR" are the author's, but [OUR WEB] is looked up
    // for the logged-in user, and [OUR ADDRESS] comes from the first row of KALPJ whatever the
    // document is. [SALUTATION] goes through getContGreeting, so it falls back to the contact's
    // full name.
    return {
        {"[THEIR ADDRESS]", document[kalin::ADDRESS]},
        {"[THEIR COMPANY]", getCompName(project, company)},
        {"[THEIR FULLNAME]", fullName(contact).trimmed()},
        {"[THEIR TITLE]", contact[kalcont::TITLE]},
        {"[THEIR FORENAME]", contact[kalcont::FORENAME]},
        {"[THEIR SURNAME]", contact[kalcont::SURNAME]},
        {"[THEIR POSITION]", contact[kalcont::POSITION]},
        {"[OUR ADDRESS]", withoutTrailingBlanks(project.kalpj().rows().first()[kalpj::ADDRESS])},
        {"[OUR TELNO]", author[kalusr::TELNO]},
        {"[OUR FAXNO]", author[kalusr::FAXNO]},
        {"[OUR MOBILE]", author[kalusr::MOBILE]},
        {"[OUR EMAIL]", author[kalusr::EMAIL]},
        {"[OUR WEB]", getUserWeb(project, app.user.code)},
        {"[OUR REF]", document[kalin::DOCREF]},
        {"[OUR ENQNO]", document[kalin::ENQNO].trimmed()},
        {"[OUR JOBNO]", document[kalin::JOBNO].trimmed()},
        {"[DATE RAISED]", dateText(raised, project.settings.dateFormat)},
        {"[DATE RAISED WORDS]", dtol(raised)},
        {"[THEIR REF]", document[kalin::OTHREF]},
        {"[THEIR TELNO]", contact[kalcont::TELNO]},
        {"[THEIR FAXNO]", contact[kalcont::FAXNO]},
        {"[THEIR EMAIL]", contact[kalcont::EMAIL]},
        {"[THEIR WEB]", contact[kalcont::WEB]},
        {"[SALUTATION]", withoutTrailingBlanks(getContGreeting(project, company, document[kalin::NAMEREF]))},
        {"[SUBJECT]", document[kalin::DOCTITLE]},
        {"[FROMFULL]", fullName(author).trimmed()},
        {"[FROMTITLE]", author[kalusr::TITLE]},
        {"[FROMFORENAME]", author[kalusr::FORENAME]},
        {"[FROMSURNAME]", author[kalusr::SURNAME]},
        {"[FROMFULLSANSTITLE]", fullNameSansTitle(author[kalusr::FORENAME], author[kalusr::SURNAME])},
        {"[FROMSALUTATION]", author[kalusr::FORENAME]},
        {"[FROMPOSITION]", author[kalusr::POSITION]},
        {"[FROMPROFSTAT]", author[kalusr::PROFSTAT]},
    };
}

} // namespace corvanelle
