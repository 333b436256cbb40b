#pragma once

#include "library/app.h"
#include "library/document.h"
#include "support/office/quickwordprocessor.h"
#include "support/office/scripted.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <list>

namespace corvanelle::test {

// One workstation, in no database yet.
class Desk {
public:
    // Makes the workstation's program, workstation, temp and incoming folders, under their usual names, in `root`.
    explicit Desk(const QString& root = "C:\\");

    ScriptedDialogs dialogs;
    RecordingDesktop desktop;
    QuickWordProcessor wordProcessor;
    FixedClock clock;
    App app{dialogs, desktop, wordProcessor, clock};

    Project& project() { return app.project(); }

    // Enters the database with its presence file held, its record selected and incoming correspondence allowed.
    void enter(const QString& dataLocation);

    // Becomes this user, with the rights of the user's row; without a row, with none.
    void logIn(const QString& code);
};

// A sandbox with a current database "P1", titled "TEST PROJECT", in which ADMIN is logged in at this desk.
// It has the categories that every database starts with, and no other rows than its record and parameters.
class Office : public testing::Test, public Sandbox, public Desk {
public:
    static inline const QString dataLocation = "C:\\Projects\\P1\\";

    Office();

    // Makes the database that the constructor enters, at `location`: its record, its parameters and its folders.
    static void makeDatabase(const QString& location);

    // A further workstation with its own folders, in the same database until it leaves it or the test ends.
    Desk& secondDesk(const QString& user = "ADMIN");

    // Each appends a row with plausible values, and `more` over them.
    Row addUser(const QString& code, const Values& more = {});       // has no rights and no password
    Row addCompany(const QString& company, const Values& more = {}); // is named "<company> Ltd"
    Row addContact(const QString& company, const QString& contact, const Values& more = {});
    Row addType(const QString& code, const Values& more = {});
    Row addIncomingType(const QString& code, const Values& more = {});
    Row addCategory(const QString& code, const QString& description);

    // A public document with the next number, of ADMIN, for contact JONES at ACME, in category GEN, dated today and
    // titled "Title <number without zeros>". Its file, a .DOC or .PDF, holds its own name.
    Document addOutgoing(const Values& more = {});
    Document addIncoming(const Values& more = {});
    Document addCopy(const Document& parent, const Values& more = {}); // for contact SMITH at OTHER

    // With the next number, and a .PDF file that holds its own name.
    Row addAttachment(const Document& document, const Values& more = {});

private:
    Document addDocument(Direction direction, const Values& more);

    std::list<Desk> otherDesks_;
};

// Writes the file, making its folder first, and returns its path.
QString makeFile(const QString& path, const QByteArray& content = "content");

// That field of each row.
QStringList column(const Rows& rows, const TextField& field);

// Makes blank every false logical cell of the folder's tables, as earlier programs left each that they were not given.
// The tables must be closed.
void blankFalseLogicals(const QString& dataLocation);

// The logical columns of the folder's tables that an outside reader finds null in any row, as "KALIN.FLAG 2".
QStringList nullLogicals(const QString& dataLocation);

} // namespace corvanelle::test
