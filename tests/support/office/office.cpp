/*
 * Sets up what a test of the program works in: folders, a database, a user and rows. A desk makes
 * its folders when constructed, then has to enter a database before it can log in, because the
 * user's rights are read from a row of that database. Office creates its database first and then
 * enters it as any desk would; further desks enter the same folder. The functions at the end work
 * on files directly, two of them on the tables without the program's own database code.
 */
#include "support/office/office.h"

#include "database/creation.h"
#include "library/lookups.h"
#include "library/parameters.h"
#include "library/workingdays.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/programs.h"

namespace corvanelle::test {
namespace {

Row appendWith(Table& table, Values values, const Values& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return table.append(values);
}

// Makes a readable name of a code: "JONES" becomes "Jones".
QString asName(const QString& code)
{
    return code.left(1) + code.mid(1).toLower();
}

} // namespace

// `root` must end with a backslash, since the folder names are joined straight on to it.
Desk::Desk(const QString& root)
{
    Workstation& workstation = app.workstation;
    workstation.whereAmI = root + "Corvanelle\\";
    workstation.docLocation = root + "$WorkStation\\";
    workstation.tempDir = root + "TEMP\\Corvanelle\\";
    workstation.ini.incoming = root + "$INCOMING\\";
    // Built from whereAmI, which must be set by now. This folder is only named; the loop below
    // makes the other four.
    workstation.ini.basePath = workstation.whereAmI + "Covadata\\";
    for (const QString& folder :
         {workstation.whereAmI, workstation.docLocation, workstation.tempDir, workstation.ini.incoming})
        EXPECT_TRUE(files::makeFolder(folder));
}

void Desk::enter(const QString& dataLocation)
{
    Project& entered = app.enterProject(dataLocation);
    EXPECT_TRUE(entered.enter());
    // The database's record is the first row of this table, so the table must have one before a
    // desk enters.
    const Row record = entered.kalpj().rows().first();
    // Replaces the settings as a whole. Incoming mail is switched on here whatever the database's
    // parameter says.
    entered.settings = {.number = record[kalpj::PROJECTNO],
                        .title = record[kalpj::PROJTITLE],
                        .recvMail = true,
                        .inhibitDays = inhibitDaysOf(entered, {})};
}

void Desk::logIn(const QString& code)
{
    const Row row = findUser(project(), code);
    // The whole user is replaced, so no right of the previous one lingers. The code comes from the
    // argument, so it is set even when no row was found.
    app.user = {.code = code,
                .dept = row[kalusr::DEPT],
                .superUser = row[kalusr::SUPERUSER],
                .allowPrivate = row[kalusr::ALLOWPRIV],
                .allowSecure = row[kalusr::SECURE],
                .allowEvents = row[kalusr::ALLOWEVEN]};
}

// Sandbox stands before Desk among the bases, so it is already in place when Desk's constructor
// makes its folders. The database must exist before enter(), and logIn() needs the entered
// project.
Office::Office()
{
    makeDatabase(dataLocation);
    enter(dataLocation);
    logIn(adminCode);
}

void Office::makeDatabase(const QString& location)
{
    // The block ends the Database object before anyone enters the location through a project.
    createDatabase(location);
    {
        Database database(location);
        database.kalpj().append({{kalpj::PROJECTNO, "P1"}, {kalpj::PROJTITLE, "TEST PROJECT"}});
        setFlagByRef(database, parameter::recvMail, true);
    }
    files::makeFolder(location + "Templates\\");
    files::makeFolder(location + "Attachments\\");
}

Desk& Office::secondDesk(const QString& user)
{
    // Numbering starts at 2, this desk being the first: with no others yet the root is
    // "C:\Desk2\". A list keeps its elements in place, so references returned earlier stay valid
    // as desks are added.
    Desk& desk = otherDesks_.emplace_back(QString("C:\\Desk%1\\").arg(otherDesks_.size() + 2));
    desk.enter(dataLocation);
    desk.logIn(user);
    return desk;
}

Row Office::addUser(const QString& code, const Values& more)
{
    return appendWith(project().kalusr(),
                      {{kalusr::NAMEREF, code}, {kalusr::FORENAME, asName(code)}, {kalusr::SURNAME, "User"}}, more);
}

Row Office::addCompany(const QString& company, const Values& more)
{
    return appendWith(project().kalcomp(), {{kalcomp::COMPREF, company}, {kalcomp::NAME, company + " Ltd"}}, more);
}

// Adds the contact alone; a test that needs the company's row calls addCompany() as well.
Row Office::addContact(const QString& company, const QString& contact, const Values& more)
{
    return appendWith(project().kalcont(),
                      {{kalcont::COMPREF, company},
                       {kalcont::NAMEREF, contact},
                       {kalcont::FORENAME, asName(contact)},
                       {kalcont::SURNAME, "Contact"}},
                      more);
}

Row Office::addType(const QString& code, const Values& more)
{
    return appendWith(project().kaldtyp(), {{kaldtyp::TYPECODE, code}, {kaldtyp::DESCRIP, asName(code)}}, more);
}

Row Office::addIncomingType(const QString& code, const Values& more)
{
    return appendWith(project().kalidtyp(), {{kalidtyp::TYPECODE, code}, {kalidtyp::DESCRIP, asName(code)}}, more);
}

Row Office::addCategory(const QString& code, const QString& description)
{
    return project().kalcat().append({{kalcat::CATCODE, code}, {kalcat::DESCRIP, description}});
}

QString makeFile(const QString& path, const QByteArray& content)
{
    EXPECT_TRUE(files::makeFolder(files::folderOf(path)));
    files::write(path, content);
    return path;
}

// Edits the dBASE files byte by byte. The header gives the number of rows, where they start and
// how long each is; then come field descriptions of 32 bytes, up to a carriage return. A cell lies
// at first + row * length + offset: with first 97, length 20 and offset 1, row 2 has its cell at
// 97 + 40 + 1 = 138.
void blankFalseLogicals(const QString& dataLocation)
{
    for (const QString& name : files::list(dataLocation, "*.DBF")) {
        QByteArray table = files::read(dataLocation + name);
        // Reads a little-endian number from its highest byte down: the bytes 0x61 0x01 give 1,
        // then 1 * 256 + 97 = 353. Without the cast, a byte above 127 could count as negative and
        // spoil the higher bits.
        const auto number = [&](int at, int size) {
            int value = 0;
            for (int byte = size - 1; byte >= 0; --byte)
                value = value << 8 | static_cast<unsigned char>(table[at + byte]);
            return value;
        };
        const int rows = number(4, 4);
        const int first = number(8, 2);
        const int length = number(10, 2);
        int offset = 1; // after the deletion mark
        for (int field = 32; table[field] != '\r'; field += 32) {
            // The type is tested in the loop's condition, so other fields skip the rows but still
            // reach the line that advances `offset`.
            for (int row = 0; table[field + 11] == 'L' && row < rows; ++row) {
                // `cell` refers into `table`, so the blank is written in place. True and already
                // blank cells stay as they are.
                if (char& cell = table[first + row * length + offset]; cell == 'F')
                    cell = ' ';
            }
            offset += static_cast<unsigned char>(table[field + 16]);
        }
        files::write(dataLocation + name, table);
    }
}

QStringList nullLogicals(const QString& dataLocation)
{
    // The script looks for tables in its current folder, so it has to run in dataLocation. dbfread
    // reads a blank logical as None, which is what is counted; name[:-4] cuts off ".DBF".
    const Finished finished = runProgram("/usr/bin/python3", {"-c", R"(
import dbfread, glob
for name in sorted(glob.glob('*.DBF')):
    table = dbfread.DBF(name)
    for field in table.fields:
        if field.type == 'L':
            nulls = sum(row[field.name] is None for row in table)
            if nulls:
                print(f'{name[:-4]}.{field.name} {nulls}'))"},
                                         dataLocation);
    // Without this check a script that failed could pass for one that found no nulls.
    EXPECT_EQ(finished.status, 0) << finished.output.toStdString();
    // Skipping empty parts drops the one after the last line break, and makes no output an empty
    // list.
    return finished.output.split('\n', Qt::SkipEmptyParts);
}

QStringList column(const Rows& rows, const TextField& field)
{
    QStringList values;
    for (const Row& row : rows)
        values << row[field];
    return values;
}

} // namespace corvanelle::test
