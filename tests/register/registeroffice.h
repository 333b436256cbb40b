/*
 * Provides the shared starting point for tests that record, view or delete documents: users,
 * companies, contacts, types and categories are in place before a test body runs. The constructor
 * ends by logging in ANN, so derived fixtures that need another user log in afterwards. Helpers
 * read a document's file and add recipients directly to the table.
 */
#pragma once

#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "platform/files/files.h"
#include "register/operations.h"
#include "support/forms/driver.h"

namespace corvanelle::test {

// An office with what it takes to record a document. ANN is logged in, and may make documents private and secure.
class RegisterOffice : public Office {
protected:
    RegisterOffice()
    {
        addUser("ANN", {{kalusr::DEPT, "QS"}, {kalusr::ALLOWPRIV, true}, {kalusr::SECURE, true}});
        addUser("BOB", {{kalusr::STD_ACTN, true}});
        addCompany("ACME");
        addContact("ACME", "JONES", {{kalcont::ADDRESS, "1 High Street\r\nLeeds"}});
        addContact("ACME", "LEFT", {{kalcont::FLAG, true}});
        addCompany("BUST", {{kalcomp::FLAG, true}});
        addCompany("OTHER");
        addContact("OTHER", "SMITH");
        addCategory("GEN", "General");
        addType("LETTER", {{kaldtyp::CATCODE, "GEN"}});
        addType("FAX");
        addType("INVITE", {{kaldtyp::ALLOWEVEN, true}});
        addIncomingType("POST");
        project().kalkeyw().append({{kalkeyw::KEYWORD, "GENERAL"}});
        logIn("ANN");
    }

    // Looks the row up again first, so a document held from before a move still leads to its
    // present file.
    QByteArray contentOf(const Document& document)
    {
        return files::read(documentFile(project(), reread(project(), document)).path);
    }

    // The marker goes in beside the number because it tells which direction the number belongs to.
    Row distribute(const Document& document, const QString& user)
    {
        return project().kalis().append(
            {{kalis::DOCNO, document.number()}, {kalis::COMPREF, document.key().marker()}, {kalis::NAMEREF, user}});
    }

    // Copied when the fixture is built; a test that changes the setting later still sees the first
    // folder here.
    const QString incoming = app.workstation.ini.incoming;
    const QString root = dataLocation + "Attachments\\";
};

} // namespace corvanelle::test
