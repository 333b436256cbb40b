/*
 * Defines the TableSpec of each database table from the field and tag constants of the header. A
 * number beside a column or tag, or .since on a table, is the structure at which it came; Widened
 * gives the structure and the width before it. The definitions are qualified, so DOCNO inside
 * kalis::table means kalis::DOCNO, while the tags come from the enclosing namespace. allTables in
 * the header gathers the addresses, so a new table has to be entered there too.
 */
#include "database/schema.h"

namespace corvanelle {

// DOCTITLE is 120 wide now and was 80 before structure 108. KALIN2 lists a company's highest
// document number first: 42 gives 99999958 and 43 gives 99999957, which sorts ahead of it.
const TableSpec kalin::table{
    .name = "KALIN",
    .longName = "Document Inventory",
    .columns = {MADEBY,    ENTEREDBY,    DOCREF,
                OTHREF,    DOCNO,        DEPT,
                COMPREF,   NAMEREF,      {DOCTITLE, Widened{.at = 108, .from = 80}},
                CATEGORY,  ADDRESS,      KEYWORD1,
                KEYWORD2,  KEYWORD3,     KEYWORD4,
                JOBNO,     ENQNO,        DATERAISED,
                REPLYBY,   REPLIED,      DOCPARENT,
                DOCPUBLIC, DOCTYPE,      DOCHIDDEN,
                INCOMING,  OUTGOING,     COMMENTS,
                FLAG,      {ATTEXT, 101}},
    .tags = {KALIN1, KALIN2, KALIN3, KALIN4, {KALIN5, 104}},
};

// KALIS3 is built on DEALTWITH, so it cannot be older than that column, and both carry 101. N
// sorts before Y, which puts a recipient's open documents ahead of those dealt with.
const TableSpec kalis::table{
    .name = "KALIS",
    .longName = "Document Issues",
    .columns = {DOCNO,
                COMPREF,
                NAMEREF,
                ISSUDATE,
                COMMENTS,
                FLAG,
                {STD_COPY, 101},
                {STD_ACTN, 101},
                {READ_DOC, 101},
                {DEALTWITH, 101},
                {XDOCNO, 101}},
    .tags = {KALIS1, KALIS2, {KALIS3, 101}},
};

const TableSpec kalcat::table{
    .name = "KALCAT",
    .longName = "Document Categories",
    .columns = {CATCODE, DESCRIP, FLAG},
    .tags = {KALCAT},
};

// PASSWORD has no Widened entry, though an older table may hold it narrower: hashClearPasswords
// widens it before it stores hashes.
const TableSpec kalusr::table{
    .name = "KALUSR",
    .longName = "System Users",
    .columns = {NAMEREF,
                COMMENTS,
                PASSWORD,
                TITLE,
                FORENAME,
                SURNAME,
                POSITION,
                TELNO,
                MOBILE,
                FAXNO,
                EMAIL,
                WEB,
                DEPT,
                SUPERUSER,
                PRIVPATH,
                FLAG,
                {STD_DIST, 101},
                {STD_ACTN, 101},
                {STD_COPY, 101},
                {SECURE, 101},
                {ALLOWPRIV, 101},
                {ALLOWEVEN, 107},
                {PROFSTAT, 109}},
    .tags = {KALUSR},
};

const TableSpec kalcomp::table{
    .name = "KALCOMP",
    .longName = "Company General Details",
    .columns = {COMPREF, NAME, DESC, ADDRESS, CONTACT, TELNO, MOBILE, FAXNO, EMAIL, WEB, COMMENTS, FLAG},
    .tags = {KALCOMP1, KALCOMP2},
};

// A NAMEREF may recur in another company, so both tags join it with COMPREF.
const TableSpec kalcont::table{
    .name = "KALCONT",
    .longName = "Company Contact Details",
    .columns = {COMPREF, NAMEREF, TITLE, FORENAME, SURNAME, GREETING, POSITION, TELNO, MOBILE, FAXNO, EMAIL, WEB,
                ADDRESS, COMMENTS, FLAG},
    .tags = {KALCONT1, KALCONT2},
};

const TableSpec kalpj::table{
    .name = "KALPJ",
    .longName = "Project General Details",
    .columns = {PROJECTNO, PROJTITLE, LOGO, ADDRESS, CONTACT, TELNO, MOBILE, FAXNO, EMAIL, WEB, COMMENTS, FLAG},
    .tags = {KALPJ},
};

const TableSpec kalpm::table{
    .name = "KALPM",
    .longName = "System Codes",
    .columns = {DESIGNATOR, CODE, MAPPEDTO, DESCRIP, DEFAULT, COMMENT, NOTES, FLAG},
    .tags = {KALPM},
};

const TableSpec kaldept::table{
    .name = "KALDEPT",
    .longName = "Departments",
    .columns = {DEPTCODE, DESCRIP, MANAGER, FLAG},
    .tags = {KALDEPT1, KALDEPT2},
};

const TableSpec kalxref::table{
    .name = "KALXREF",
    .longName = "Document X-References",
    .columns = {DOCNO, XDOCNO, FLAG},
    .tags = {KALXREF1, KALXREF2},
};

const TableSpec kaldtyp::table{
    .name = "KALDTYP",
    .longName = "Document Types",
    .columns = {TYPECODE, DESCRIP, FLAG, {CATCODE, 102}, {ALLOWEVEN, 107}},
    .tags = {KALDTYP1},
};

// A free row has an empty date, for which DTOS gives blanks, so free rows sort ahead of the dates.
const TableSpec kalhol::table{
    .name = "KALHOL",
    .longName = "Calendar",
    .columns = {HDATE},
    .tags = {KALHOL},
};

// The table itself dates from 101, so ATTEXT needs no number here as it does in kalin. KALREC2
// puts an addressee's unreviewed documents first, and among them higher numbers before lower.
const TableSpec kalrecd::table{
    .name = "KALRECD",
    .since = 101,
    .columns = {COMPREF,  MADEBY,    ENTEREDBY,
                DOCREF,   OTHREF,    DOCNO,
                DEPT,     NAMEREF,   {DOCTITLE, Widened{.at = 108, .from = 80}},
                CATEGORY, KEYWORD1,  KEYWORD2,
                KEYWORD3, KEYWORD4,  JOBNO,
                ENQNO,    DATERECD,  REPLYBY,
                REPLIED,  DOCPARENT, DOCPUBLIC,
                DOCTYPE,  DOCHIDDEN, INCOMING,
                OUTGOING, COMMENTS,  ATTEXT,
                FLAG},
    .tags = {KALREC1, KALREC2, KALREC3, KALREC4, {KALREC5, 104}},
};

const TableSpec kalidtyp::table{
    .name = "KALIDTYP",
    .since = 101,
    .columns = {TYPECODE, DESCRIP, FLAG},
    .tags = {KALIDT1},
};

// Incoming and outgoing documents are numbered separately, so KALATT1 starts with the direction
// marker; DOCNO alone could mean either.
const TableSpec kalatt::table{
    .name = "KALATT",
    .since = 105,
    .columns = {COMPREF, DOCNO, ATTNO, ORIGNAME, COMMENTS, ATTEXT, FLAG},
    .tags = {KALATT1},
};

const TableSpec kalkeyw::table{
    .name = "KALKEYW",
    .since = 105,
    .columns = {KEYWORD, FLAG},
    .tags = {KALKEYW1},
};

// EVENTNO is right-aligned, so 9 sorts before 10 even as text; left-aligned, 10 would come first.
const TableSpec kalevent::table{
    .name = "KALEVENT",
    .since = 107,
    .columns = {EVENTNO, DESCRIP, NAMEREF, STARTDATE, STARTTIME, ENDDATE, ENDTIME, LOCATION, DOCTYPE, FINISHED,
                COMMENTS, FLAG},
    .tags = {KALEVEN1, KALEVEN2},
};

const TableSpec kalorgan::table{
    .name = "KALORGAN",
    .since = 107,
    .columns = {EVENTNO, NAMEREF, FLAG},
    .tags = {KALORGA1},
};

// The first tag lists the delegates of an event, the second the events of a contact.
const TableSpec kaldeleg::table{
    .name = "KALDELEG",
    .since = 107,
    .columns = {EVENTNO, COMPREF, NAMEREF, INVITED, CONFIRMED, DECLINED, CANCELLED, ATTENDED, NOSHOWED, COMMENTS, FLAG},
    .tags = {KALDELE1, KALDELE2},
};

// KALCINT1 gives the interests of one contact, KALCINT2 the contacts who share an interest.
const TableSpec kalcinte::table{
    .name = "KALCINTE",
    .since = 107,
    .columns = {COMPREF, NAMEREF, INTEREST, FLAG},
    .tags = {KALCINT1, KALCINT2},
};

const TableSpec kalinter::table{
    .name = "KALINTER",
    .since = 107,
    .columns = {INTEREST, FLAG},
    .tags = {KALINTE1},
};

} // namespace corvanelle
