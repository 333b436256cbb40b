/*
 * Lays out a small linked register in a folder of its own and makes the project point to it. The
 * folder is made first, because the tables are created in it. Each table gets one index and a row
 * or two of known values for tests to look up.
 */
#include "support/office/tarvolis.h"

#include "library/parameters.h"
#include "platform/files/files.h"

namespace corvanelle::test {
namespace {

const QString folder = "C:\\Tarvolis\\";

Table create(const QString& name, const std::vector<AnyField>& fields, const Tag& tag)
{
    return Table::create(folder + name + ".DBF", Access::Shared, fields, std::array{tag});
}

} // namespace

void linkRegister(Project& project)
{
    using namespace kaljobs;
    files::makeFolder(folder);
    setNotesByRef(project, parameter::linkedRegister, folder);

    Table jobs = create("KALJOBS", {CODE, CLIENT, DESCRIP, LOCATION, STARTDATE, ENTRYDATE}, KALJOBS1);
    // Codes are padded on the left to ten characters, here six spaces and four digits; the codes
    // below keep to the same width.
    jobs.append({{CODE, "      1234"},
                 {CLIENT, "ACME"},
                 {DESCRIP, "New Office"},
                 {LOCATION, "Leeds"},
                 {STARTDATE, QDate(2004, 2, 1)},
                 {ENTRYDATE, QDate(2003, 12, 1)}});
    // Has neither a description nor a start date, so lookups also meet a job with those left out.
    jobs.append({{CODE, "        77"}, {CLIENT, "BOLT"}, {LOCATION, "York"}, {ENTRYDATE, QDate(2005, 6, 1)}});

    create("KALENQ", {CODE, CLIENT, LOCATION, ENTRYDATE}, KALENQ1)
        .append({{CODE, "       567"}, {CLIENT, "ACME"}, {LOCATION, "Hull"}, {ENTRYDATE, QDate(2006, 1, 9)}});
    create("KALCLNT", {kalclnt::CODE, kalclnt::DESC}, KALCLNT)
        .append({{kalclnt::CODE, "ACME"}, {kalclnt::DESC, "Acme Builders"}});

    // Declared here, apart from the kalpm fields. It holds another folder than COMMENT does, so a
    // result shows which of the two columns was read.
    constexpr auto oldColumn = memoField("COMMENTS");
    create("KALPM", {kalpm::DESIGNATOR, kalpm::CODE, kalpm::NOTES, kalpm::COMMENT, oldColumn}, KALPM)
        .append({{kalpm::DESIGNATOR, "0"},
                 {kalpm::CODE, "-2"},
                 {kalpm::NOTES, "C:\\Jobs\\"},
                 {kalpm::COMMENT, "C:\\Enquiries\\"},
                 {oldColumn, "C:\\OldEnquiries\\"}});
}

} // namespace corvanelle::test
