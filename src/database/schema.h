#pragma once

#include "database/tablespec.h"

#include <array>

// The tables of a project's database, with their fields and tags as they are at the current structure.
namespace corvanelle {

// Outgoing documents, and the copy records of further recipients.
namespace kalin {
inline constexpr auto MADEBY = textField("MADEBY", 8); // the author, who owns a private or secure document
inline constexpr auto ENTEREDBY = textField("ENTEREDBY", 8);
inline constexpr auto DOCREF = textField("DOCREF", 30); // our reference
inline constexpr auto OTHREF = textField("OTHREF", 30); // their reference
inline constexpr auto DOCNO = textField("DOCNO", 8);
inline constexpr auto DEPT = textField("DEPT", 8);
inline constexpr auto COMPREF = textField("COMPREF", 8);
inline constexpr auto NAMEREF = textField("NAMEREF", 8); // the contact written to
inline constexpr auto DOCTITLE = textField("DOCTITLE", 120);
inline constexpr auto CATEGORY = textField("CATEGORY", 8);
inline constexpr auto ADDRESS = memoField("ADDRESS");
inline constexpr auto KEYWORD1 = textField("KEYWORD1", 10);
inline constexpr auto KEYWORD2 = textField("KEYWORD2", 10);
inline constexpr auto KEYWORD3 = textField("KEYWORD3", 10);
inline constexpr auto KEYWORD4 = textField("KEYWORD4", 10);
inline constexpr auto JOBNO = textField("JOBNO", 10);
inline constexpr auto ENQNO = textField("ENQNO", 10);
inline constexpr auto DATERAISED = dateField("DATERAISED");
inline constexpr auto REPLYBY = dateField("REPLYBY");        // unused
inline constexpr auto REPLIED = dateField("REPLIED");        // unused
inline constexpr auto DOCPARENT = textField("DOCPARENT", 8); // of a copy record, the document whose file it shares
inline constexpr auto DOCPUBLIC = logicalField("DOCPUBLIC");
inline constexpr auto DOCTYPE = textField("DOCTYPE", 8);
inline constexpr auto DOCHIDDEN = logicalField("DOCHIDDEN"); // secure; never public as well
inline constexpr auto INCOMING = logicalField("INCOMING");   // written, never read
inline constexpr auto OUTGOING = logicalField("OUTGOING");   // unused
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto FLAG = logicalField("FLAG");     // unused
inline constexpr auto ATTEXT = textField("ATTEXT", 3); // the file's extension
extern const TableSpec table;
} // namespace kalin

inline constexpr Tag KALIN1{"KALIN1", "MADEBY+COMPREF+NAMEREF+DOCTYPE+DTOS(DATERAISED)+DOCREF"};
inline constexpr Tag KALIN2{"KALIN2", "COMPREF+STR(100000000-VAL(DOCNO),9)"};
inline constexpr Tag KALIN3{"KALIN3", "DOCNO"};
inline constexpr Tag KALIN4{"KALIN4", "DOCPARENT+DOCNO"};
inline constexpr Tag KALIN5{"KALIN5", "DTOS(DATERAISED)+DOCNO", Order::Descending};

// Distribution: one document to one user.
namespace kalis {
inline constexpr auto DOCNO = textField("DOCNO", 8);
inline constexpr auto COMPREF = textField("COMPREF", 8); // the direction marker, never a company
inline constexpr auto NAMEREF = textField("NAMEREF", 8); // the recipient, a user
inline constexpr auto ISSUDATE = dateField("ISSUDATE");
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto FLAG = logicalField("FLAG");         // unused
inline constexpr auto STD_COPY = logicalField("STD_COPY"); // for information
inline constexpr auto STD_ACTN = logicalField("STD_ACTN"); // for action
inline constexpr auto READ_DOC = dateField("READ_DOC");    // first opened; empty while unread
inline constexpr auto DEALTWITH = logicalField("DEALTWITH");
inline constexpr auto XDOCNO = textField("XDOCNO", 8); // unused
extern const TableSpec table;
} // namespace kalis

inline constexpr Tag KALIS1{"KALIS1", "DOCNO+COMPREF+NAMEREF"};
inline constexpr Tag KALIS2{"KALIS2", "COMPREF+NAMEREF+DOCNO"};
inline constexpr Tag KALIS3{"KALIS3", R"(COMPREF+NAMEREF+IIF(DEALTWITH,"Y","N")+DOCNO)"};

// Document categories.
namespace kalcat {
inline constexpr auto CATCODE = textField("CATCODE", 8);
inline constexpr auto DESCRIP = textField("DESCRIP", 30); // also names a folder of the document store
inline constexpr auto FLAG = logicalField("FLAG");        // unused
extern const TableSpec table;
} // namespace kalcat

inline constexpr Tag KALCAT{"KALCAT", "CATCODE"};

// User accounts.
namespace kalusr {
inline constexpr auto NAMEREF = textField("NAMEREF", 8);
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto PASSWORD = textField("PASSWORD", 128); // see password.h
inline constexpr auto TITLE = textField("TITLE", 6);
inline constexpr auto FORENAME = textField("FORENAME", 20);
inline constexpr auto SURNAME = textField("SURNAME", 20);
inline constexpr auto POSITION = textField("POSITION", 40);
inline constexpr auto TELNO = textField("TELNO", 20);
inline constexpr auto MOBILE = textField("MOBILE", 20);
inline constexpr auto FAXNO = textField("FAXNO", 20);
inline constexpr auto EMAIL = textField("EMAIL", 50);
inline constexpr auto WEB = textField("WEB", 50);
inline constexpr auto DEPT = textField("DEPT", 8);
inline constexpr auto SUPERUSER = logicalField("SUPERUSER");
inline constexpr auto PRIVPATH = memoField("PRIVPATH");    // the root of the user's private documents
inline constexpr auto FLAG = logicalField("FLAG");         // unused
inline constexpr auto STD_DIST = logicalField("STD_DIST"); // in the default distribution
inline constexpr auto STD_ACTN = logicalField("STD_ACTN");
inline constexpr auto STD_COPY = logicalField("STD_COPY");
inline constexpr auto SECURE = logicalField("SECURE");       // may make documents secure
inline constexpr auto ALLOWPRIV = logicalField("ALLOWPRIV"); // may make documents private
inline constexpr auto ALLOWEVEN = logicalField("ALLOWEVEN"); // may manage events
inline constexpr auto PROFSTAT = textField("PROFSTAT", 50);  // professional status
extern const TableSpec table;
} // namespace kalusr

inline constexpr Tag KALUSR{"KALUSR", "NAMEREF"};

// Companies.
namespace kalcomp {
inline constexpr auto COMPREF = textField("COMPREF", 8);
inline constexpr auto NAME = textField("NAME", 50);
inline constexpr auto DESC = textField("DESC", 50);
inline constexpr auto ADDRESS = memoField("ADDRESS");
inline constexpr auto CONTACT = textField("CONTACT", 8);
inline constexpr auto TELNO = textField("TELNO", 20);
inline constexpr auto MOBILE = textField("MOBILE", 20);
inline constexpr auto FAXNO = textField("FAXNO", 20);
inline constexpr auto EMAIL = textField("EMAIL", 50);
inline constexpr auto WEB = textField("WEB", 50);
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto FLAG = logicalField("FLAG"); // correspondence has ceased
extern const TableSpec table;
} // namespace kalcomp

inline constexpr Tag KALCOMP1{"KALCOMP1", "COMPREF"};
inline constexpr Tag KALCOMP2{"KALCOMP2", "NAME+COMPREF"};

// The contacts of companies.
namespace kalcont {
inline constexpr auto COMPREF = textField("COMPREF", 8);
inline constexpr auto NAMEREF = textField("NAMEREF", 8); // unique only within the company
inline constexpr auto TITLE = textField("TITLE", 6);
inline constexpr auto FORENAME = textField("FORENAME", 20);
inline constexpr auto SURNAME = textField("SURNAME", 20);
inline constexpr auto GREETING = textField("GREETING", 20);
inline constexpr auto POSITION = textField("POSITION", 40);
inline constexpr auto TELNO = textField("TELNO", 20);
inline constexpr auto MOBILE = textField("MOBILE", 20);
inline constexpr auto FAXNO = textField("FAXNO", 20);
inline constexpr auto EMAIL = textField("EMAIL", 50);
inline constexpr auto WEB = textField("WEB", 50);
inline constexpr auto ADDRESS = memoField("ADDRESS");
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto FLAG = logicalField("FLAG"); // correspondence has ceased
extern const TableSpec table;
} // namespace kalcont

inline constexpr Tag KALCONT1{"KALCONT1", "COMPREF+NAMEREF"};
inline constexpr Tag KALCONT2{"KALCONT2", "NAMEREF+COMPREF"};

// The details of the database itself, in one row.
namespace kalpj {
inline constexpr auto PROJECTNO = textField("PROJECTNO", 10);
inline constexpr auto PROJTITLE = textField("PROJTITLE", 80);
inline constexpr auto LOGO = pictureField("LOGO");
inline constexpr auto ADDRESS = memoField("ADDRESS");
inline constexpr auto CONTACT = textField("CONTACT", 8); // unused
inline constexpr auto TELNO = textField("TELNO", 20);
inline constexpr auto MOBILE = textField("MOBILE", 20);
inline constexpr auto FAXNO = textField("FAXNO", 20);
inline constexpr auto EMAIL = textField("EMAIL", 50);
inline constexpr auto WEB = textField("WEB", 50);
inline constexpr auto COMMENTS = memoField("COMMENTS"); // unused
inline constexpr auto FLAG = logicalField("FLAG");      // unused
extern const TableSpec table;
} // namespace kalpj

inline constexpr Tag KALPJ{"KALPJ", "PROJECTNO"};

// Parameter rows.
namespace kalpm {
inline constexpr auto DESIGNATOR = textField("DESIGNATOR", 1);
inline constexpr auto CODE = textField("CODE", 2);
inline constexpr auto MAPPEDTO = textField("MAPPEDTO", 2); // unused
inline constexpr auto DESCRIP = textField("DESCRIP", 30);
inline constexpr auto DEFAULT = logicalField("DEFAULT"); // unused
inline constexpr auto COMMENT = memoField("COMMENT");
inline constexpr auto NOTES = memoField("NOTES");
inline constexpr auto FLAG = logicalField("FLAG");
extern const TableSpec table;
} // namespace kalpm

inline constexpr Tag KALPM{"KALPM", "DESIGNATOR+CODE"};

// Departments.
namespace kaldept {
inline constexpr auto DEPTCODE = textField("DEPTCODE", 8);
inline constexpr auto DESCRIP = textField("DESCRIP", 30);
inline constexpr auto MANAGER = textField("MANAGER", 8);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kaldept

inline constexpr Tag KALDEPT1{"KALDEPT1", "DEPTCODE"};
inline constexpr Tag KALDEPT2{"KALDEPT2", "MANAGER+DEPTCODE"};

// Pairs of document numbers. Every database has the table, and nothing reads or writes it.
namespace kalxref {
inline constexpr auto DOCNO = textField("DOCNO", 8);
inline constexpr auto XDOCNO = textField("XDOCNO", 8);
inline constexpr auto FLAG = logicalField("FLAG");
extern const TableSpec table;
} // namespace kalxref

inline constexpr Tag KALXREF1{"KALXREF1", "DOCNO+XDOCNO"};
inline constexpr Tag KALXREF2{"KALXREF2", "XDOCNO+DOCNO"};

// Outgoing document types.
namespace kaldtyp {
inline constexpr auto TYPECODE = textField("TYPECODE", 8); // also names the template
inline constexpr auto DESCRIP = textField("DESCRIP", 30);
inline constexpr auto FLAG = logicalField("FLAG");           // unused
inline constexpr auto CATCODE = textField("CATCODE", 8);     // the default category
inline constexpr auto ALLOWEVEN = logicalField("ALLOWEVEN"); // for letters to delegates only
extern const TableSpec table;
} // namespace kaldtyp

inline constexpr Tag KALDTYP1{"KALDTYP1", "TYPECODE"};

// Holidays.
namespace kalhol {
inline constexpr auto HDATE = dateField("HDATE"); // empty in a free row
extern const TableSpec table;
} // namespace kalhol

inline constexpr Tag KALHOL{"KALHOL", "DTOS(HDATE)"};

// Incoming documents. Their numbers are a sequence of their own.
namespace kalrecd {
inline constexpr auto COMPREF = textField("COMPREF", 8);
inline constexpr auto MADEBY = textField("MADEBY", 8); // the contact who sent it
inline constexpr auto ENTEREDBY = textField("ENTEREDBY", 8);
inline constexpr auto DOCREF = textField("DOCREF", 30);
inline constexpr auto OTHREF = textField("OTHREF", 30);
inline constexpr auto DOCNO = textField("DOCNO", 8);
inline constexpr auto DEPT = textField("DEPT", 8);
inline constexpr auto NAMEREF = textField("NAMEREF", 8); // the addressee, a user
inline constexpr auto DOCTITLE = textField("DOCTITLE", 120);
inline constexpr auto CATEGORY = textField("CATEGORY", 8);
inline constexpr auto KEYWORD1 = textField("KEYWORD1", 10);
inline constexpr auto KEYWORD2 = textField("KEYWORD2", 10);
inline constexpr auto KEYWORD3 = textField("KEYWORD3", 10);
inline constexpr auto KEYWORD4 = textField("KEYWORD4", 10);
inline constexpr auto JOBNO = textField("JOBNO", 10);
inline constexpr auto ENQNO = textField("ENQNO", 10);
inline constexpr auto DATERECD = dateField("DATERECD");
inline constexpr auto REPLYBY = dateField("REPLYBY");        // unused
inline constexpr auto REPLIED = dateField("REPLIED");        // unused
inline constexpr auto DOCPARENT = textField("DOCPARENT", 8); // unused
inline constexpr auto DOCPUBLIC = logicalField("DOCPUBLIC");
inline constexpr auto DOCTYPE = textField("DOCTYPE", 8);
inline constexpr auto DOCHIDDEN = logicalField("DOCHIDDEN");
inline constexpr auto INCOMING = logicalField("INCOMING"); // the addressee has reviewed the distribution
inline constexpr auto OUTGOING = logicalField("OUTGOING"); // unused
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto ATTEXT = textField("ATTEXT", 3);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalrecd

inline constexpr Tag KALREC1{"KALREC1", "COMPREF+MADEBY+NAMEREF+DOCTYPE+DTOS(DATERECD)+DOCREF"};
inline constexpr Tag KALREC2{"KALREC2", R"(NAMEREF+IIF(INCOMING,"Y","N")+STR(100000000-VAL(DOCNO),9))"};
inline constexpr Tag KALREC3{"KALREC3", "DOCNO"};
inline constexpr Tag KALREC4{"KALREC4", "DOCPARENT+DOCNO"};
inline constexpr Tag KALREC5{"KALREC5", "DTOS(DATERECD)+DOCNO", Order::Descending};

// Incoming document types.
namespace kalidtyp {
inline constexpr auto TYPECODE = textField("TYPECODE", 8);
inline constexpr auto DESCRIP = textField("DESCRIP", 30);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalidtyp

inline constexpr Tag KALIDT1{"KALIDT1", "TYPECODE"};

// The attachments of documents.
namespace kalatt {
inline constexpr auto COMPREF = textField("COMPREF", 8); // the direction marker
inline constexpr auto DOCNO = textField("DOCNO", 8);
inline constexpr auto ATTNO = textField("ATTNO", 8);
inline constexpr auto ORIGNAME = memoField("ORIGNAME"); // the file's former name, without folder and extension
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto ATTEXT = textField("ATTEXT", 3);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalatt

inline constexpr Tag KALATT1{"KALATT1", "COMPREF+DOCNO+ATTNO"};

// The list of keywords.
namespace kalkeyw {
inline constexpr auto KEYWORD = textField("KEYWORD", 10);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalkeyw

inline constexpr Tag KALKEYW1{"KALKEYW1", "KEYWORD"};

// Events.
namespace kalevent {
inline constexpr auto EVENTNO = textField("EVENTNO", 8); // right-aligned with blanks
inline constexpr auto DESCRIP = textField("DESCRIP", 30);
inline constexpr auto NAMEREF = textField("NAMEREF", 8); // the organiser, a user
inline constexpr auto STARTDATE = dateField("STARTDATE");
inline constexpr auto STARTTIME = textField("STARTTIME", 5); // hh:mm
inline constexpr auto ENDDATE = dateField("ENDDATE");
inline constexpr auto ENDTIME = textField("ENDTIME", 5);
inline constexpr auto LOCATION = textField("LOCATION", 30);
inline constexpr auto DOCTYPE = textField("DOCTYPE", 8); // unused
inline constexpr auto FINISHED = logicalField("FINISHED");
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalevent

inline constexpr Tag KALEVEN1{"KALEVEN1", "EVENTNO"};
inline constexpr Tag KALEVEN2{"KALEVEN2", "DESCRIP+EVENTNO"};

// The co-organisers of events.
namespace kalorgan {
inline constexpr auto EVENTNO = textField("EVENTNO", 8);
inline constexpr auto NAMEREF = textField("NAMEREF", 8);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalorgan

inline constexpr Tag KALORGA1{"KALORGA1", "EVENTNO+NAMEREF"};

// The delegates of events.
namespace kaldeleg {
inline constexpr auto EVENTNO = textField("EVENTNO", 8);
inline constexpr auto COMPREF = textField("COMPREF", 8);
inline constexpr auto NAMEREF = textField("NAMEREF", 8);
inline constexpr auto INVITED = dateField("INVITED");
inline constexpr auto CONFIRMED = dateField("CONFIRMED");
inline constexpr auto DECLINED = dateField("DECLINED");
inline constexpr auto CANCELLED = dateField("CANCELLED");
inline constexpr auto ATTENDED = logicalField("ATTENDED");
inline constexpr auto NOSHOWED = logicalField("NOSHOWED");
inline constexpr auto COMMENTS = memoField("COMMENTS");
inline constexpr auto FLAG = logicalField("FLAG"); // selected for the next run of letters
extern const TableSpec table;
} // namespace kaldeleg

inline constexpr Tag KALDELE1{"KALDELE1", "EVENTNO+COMPREF+NAMEREF"};
inline constexpr Tag KALDELE2{"KALDELE2", "COMPREF+NAMEREF+EVENTNO"};

// The interests of contacts.
namespace kalcinte {
inline constexpr auto COMPREF = textField("COMPREF", 8);
inline constexpr auto NAMEREF = textField("NAMEREF", 8);
inline constexpr auto INTEREST = textField("INTEREST", 30);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalcinte

inline constexpr Tag KALCINT1{"KALCINT1", "COMPREF+NAMEREF+INTEREST"};
inline constexpr Tag KALCINT2{"KALCINT2", "INTEREST+COMPREF+NAMEREF"};

// The list of interests.
namespace kalinter {
inline constexpr auto INTEREST = textField("INTEREST", 30);
inline constexpr auto FLAG = logicalField("FLAG"); // unused
extern const TableSpec table;
} // namespace kalinter

inline constexpr Tag KALINTE1{"KALINTE1", "INTEREST"};

// In the order in which they are made.
inline constexpr std::array allTables = {
    &kalin::table,    &kalis::table,    &kalcat::table,  &kalusr::table,  &kalcomp::table,  &kalcont::table,
    &kalpj::table,    &kalpm::table,    &kaldept::table, &kalxref::table, &kaldtyp::table,  &kalhol::table,
    &kalrecd::table,  &kalidtyp::table, &kalatt::table,  &kalkeyw::table, &kalevent::table, &kalorgan::table,
    &kaldeleg::table, &kalcinte::table, &kalinter::table};

} // namespace corvanelle
