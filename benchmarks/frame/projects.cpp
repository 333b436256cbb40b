/*
 * Generates a project on the local disk once, and copies it with its twin to a share when one is
 * asked for. Finished.TXT marks a folder that can be used again. The rows are drawn from one
 * random sequence in a fixed order, which makes every generation alike. The folders returned end
 * in a backslash, as callers append file names to them.
 */
#include "frame/projects.h"

#include "database/creation.h"
#include "frame/twin.h"
#include "library/document.h"
#include "library/parameters.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <random>

namespace corvanelle::bench {
namespace {

constexpr int users = 30;
constexpr int contactsPerCompany = 5;
constexpr int recipientsPerDocument = 3;

const QStringList words = {"Roof",     "Drainage", "Steel",    "Concrete", "Programme", "Valuation",
                           "Cladding", "Piling",   "Scaffold", "Glazing",  "Services",  "Access",
                           "Delay",    "Drawing",  "Handover", "Order"};
const QString address = "14 Foundry Lane\r\nEastbrook Industrial Estate\r\nLeeds\r\nLS9 4QT";

// Pads with zeros but never cuts: 7 in two digits gives U07, and 123 would give U123.
QString code(const char* prefix, int number, int digits)
{
    return prefix + QString::number(number).rightJustified(digits, '0');
}

class Generator {
public:
    // A company for each hundred outgoing documents: 200,000 give 2,000 companies and 10,000
    // contacts. Fewer than 100 documents would give no company, and upTo would then divide by
    // zero.
    Generator(Database& database, int outgoing) : database_(database), outgoing_(outgoing), companies_(outgoing / 100)
    {
        // The categories come from the new database, which must hold at least one for anyOf to
        // choose from.
        for (const Row& row : database.kalcat().rows())
            categories_ << row[kalcat::CATCODE];
    }

    void run()
    {
        database_.kalpj().append({{kalpj::PROJECTNO, "BENCH"}, {kalpj::PROJTITLE, "GENERATED PROJECT"}});
        database_.kaldtyp().append({{kaldtyp::TYPECODE, "LETTER"}, {kaldtyp::DESCRIP, "Letter"}});
        database_.kalidtyp().append({{kalidtyp::TYPECODE, "LETTER"}, {kalidtyp::DESCRIP, "Letter"}});
        setFlagByRef(database_, parameter::recvMail, true);
        for (int user = 1; user <= users; ++user)
            database_.kalusr().append({{kalusr::NAMEREF, code("U", user, 2)}, {kalusr::SURNAME, word()}});
        // The database lets go of its tables before fill opens table files in the same folder by
        // their paths.
        database_.closeTables();

        fill(kalcomp::table, [&](Table& table) { addCompanies(table); });
        fill(kalcont::table, [&](Table& table) { addContacts(table); });
        fill(kalin::table, [&](Table& table) { addDocuments(table, Direction::Outgoing); });
        fill(kalrecd::table, [&](Table& table) { addDocuments(table, Direction::Incoming); });
        // Both directions share this table, so they are added in one go, one after the other.
        fill(kalis::table, [&](Table& table) {
            addDistribution(table, Direction::Outgoing);
            addDistribution(table, Direction::Incoming);
        });
    }

private:
    // From 1 to `most`, both included; `most` must be above zero. anyOf takes one off to get an
    // index.
    int upTo(int most) { return 1 + static_cast<int>(random_() % most); }
    QString anyOf(const QStringList& texts) { return texts[upTo(texts.size()) - 1]; }
    QString word() { return anyOf(words); }
    int countOf(Direction direction) const { return direction == Direction::Outgoing ? outgoing_ : outgoing_ / 2; }
    // Spreads the numbers evenly over 3,650 days, so a higher number never has an earlier date. Of
    // 200,000 documents, number 100,000 falls 1,825 days after the start, on 31 December 2019. The
    // long constant keeps the product from overflowing an int, which it would beyond some 588,000
    // documents.
    static QDate dateOf(int number, int count) { return QDate(2015, 1, 1).addDays(3650LL * number / count); }

    void fill(const TableSpec& spec, const std::function<void(Table&)>& addRows)
    {
        // The tags are those of the current structure, and the rows go in under one lock for the
        // whole batch.
        Table table(database_.dataLocation() + spec.fileName(), Access::Scratch, spec.tagsAt(currentStructure));
        table.locked([&] { addRows(table); });
    }

    void addCompanies(Table& table)
    {
        for (int company = 1; company <= companies_; ++company) {
            table.append({{kalcomp::COMPREF, code("CO", company, 4)},
                          {kalcomp::NAME, QStringList{word(), word(), "Ltd"}.join(' ')},
                          {kalcomp::ADDRESS, address}});
        }
    }

    void addContacts(Table& table)
    {
        // Counting from zero lets division give the company and the remainder the contact: 7
        // becomes CO0002 and N3. Contact codes begin again at N1 in each company.
        for (int contact = 0; contact < companies_ * contactsPerCompany; ++contact) {
            table.append({{kalcont::COMPREF, code("CO", 1 + contact / contactsPerCompany, 4)},
                          {kalcont::NAMEREF, code("N", 1 + contact % contactsPerCompany, 1)},
                          {kalcont::SURNAME, word()},
                          {kalcont::ADDRESS, address}});
        }
    }

    void addDocuments(Table& table, Direction direction)
    {
        const DirectionTraits& traits = traitsOf(direction);
        const int count = countOf(direction);
        // Numbers start at 1 and rise with the date, so the last hundredth of them is also the
        // newest.
        for (int number = 1; number <= count; ++number) {
            const QString owner = code("U", upTo(users), 2);
            // Every 2,000th number has the rare word, so 200,000 documents have it in 100 titles.
            // The small project has it in one outgoing title, and in none of its 1,000 incoming
            // ones.
            const QStringList title = {word(), word(), number % 2000 == 0 ? rareWord : word(), "and", word()};
            // The kalin fields serve both directions, but for the owner, contact and date, which
            // the traits name. Every tenth document goes to CO0001, and chance adds a few more.
            // INCOMING turns false for the newest hundredth, from number 198,001 of 200,000, at
            // the same point as DEALTWITH in the distribution.
            Values values = {{kalin::DOCNO, paddedNumber(number)},
                             {kalin::DOCREF, QString::number(number) + '/' + owner},
                             {traits.owner, owner},
                             {kalin::ENTEREDBY, owner},
                             {kalin::COMPREF, code("CO", number % 10 == 0 ? 1 : upTo(companies_), 4)},
                             {traits.contact, code("N", upTo(contactsPerCompany), 1)},
                             {kalin::DOCTITLE, title.join(' ')},
                             {kalin::CATEGORY, anyOf(categories_)},
                             {kalin::KEYWORD1, word().toUpper()},
                             {traits.date, dateOf(number, count)},
                             {kalin::DOCPUBLIC, true},
                             {kalin::DOCTYPE, "LETTER"},
                             {kalin::INCOMING, number <= count - count / 100},
                             {kalin::COMMENTS, number % 5 == 0 ? "See the minutes of the last site meeting." : ""},
                             {kalin::ATTEXT, "DOC"}};
            if (direction == Direction::Outgoing)
                values.emplace_back(kalin::ADDRESS, address);
            table.append(values);
        }
    }

    void addDistribution(Table& table, Direction direction)
    {
        const int count = countOf(direction);
        for (int number = 1; number <= count; ++number) {
            const bool dealtWith = number <= count - count / 100;
            // The recipients follow one another round the list of users: 29 gives U30, U01 and
            // U02. They differ as long as there are at least as many users as recipients. The
            // first is marked for action and the others for a copy.
            const int firstUser = upTo(users);
            for (int recipient = 0; recipient < recipientsPerDocument; ++recipient) {
                table.append({{kalis::DOCNO, paddedNumber(number)},
                              {kalis::COMPREF, traitsOf(direction).marker},
                              {kalis::NAMEREF, code("U", 1 + (firstUser + recipient) % users, 2)},
                              {kalis::ISSUDATE, dateOf(number, count)},
                              {recipient == 0 ? kalis::STD_ACTN : kalis::STD_COPY, true},
                              {kalis::READ_DOC, dealtWith ? dateOf(number, count) : QDate()},
                              {kalis::DEALTWITH, dealtWith}});
            }
        }
    }

    Database& database_;
    int outgoing_;
    int companies_;
    QStringList categories_;
    // Left at its default seed. A draw that is added, dropped or moved changes every row generated
    // after it.
    std::mt19937 random_;
};

void copyFiles(const QString& from, const QString& to)
{
    // Clears the target first, so that no file of an earlier copy stays behind. The two folders
    // must therefore differ, and both must end in a separator.
    files::eraseTree(to);
    files::makeFolder(to);
    for (const QString& name : files::list(from)) {
        if (!files::copy(from + name, to + name))
            throw std::runtime_error("Cannot copy " + name.toStdString());
    }
}

// The project on the drive that leads to the mount.
QString projectOnShare(int outgoingDocuments, const QString& mount, char drive)
{
    // Generates the project on disk if need be, even when the share already has its copy.
    const QString onDisk = projectOnDisk(outgoingDocuments);
    // The mount of an earlier run may lie elsewhere.
    const QString link = files::hostPath("C:\\") + "/Drives/" + drive;
    // A missing link has an empty target, so it is made here just as an outdated one is replaced.
    // The target is an absolute path, and a relative mount would never match it.
    if (QFileInfo(link).symLinkTarget() != mount) {
        QFile::remove(link);
        if (!QDir().mkpath(files::hostPath("C:\\") + "/Drives") || !QFile::link(mount, link))
            throw std::runtime_error("Cannot reach the share");
    }
    const QString folder = drive + QString(":\\Projects\\") + QString::number(outgoingDocuments) + '\\';
    if (!files::exists(folder + "Finished.TXT")) {
        std::fprintf(stderr, "# copying the project of %d outgoing documents to %c:\n", outgoingDocuments, drive);
        // The twin is built on the disk before the copying, so that it goes across with the other
        // files.
        twinOf(onDisk);
        copyFiles(onDisk, folder);
    }
    return folder;
}

} // namespace

QString shareMount()
{
    return qEnvironmentVariable("CORVANELLE_BENCH_SHARE");
}

QString projectOf(int outgoingDocuments)
{
    // The two shares have drives of their own, S and P, so one run can use both.
    return shareMount().isEmpty() ? projectOnDisk(outgoingDocuments)
                                  : projectOnShare(outgoingDocuments, shareMount(), 'S');
}

QString plainShareMount()
{
    return qEnvironmentVariable("CORVANELLE_BENCH_PLAIN");
}

QString projectOnPlainShare(int outgoingDocuments)
{
    return projectOnShare(outgoingDocuments, plainShareMount(), 'P');
}

QString projectOnDisk(int outgoingDocuments)
{
    QString folder = "C:\\Projects\\" + QString::number(outgoingDocuments) + '\\';
    const QString finished = folder + "Finished.TXT";
    // Without the marker, whatever a broken run left is erased and generated anew. It is written
    // only after all the tables are filled.
    if (!files::exists(finished)) {
        std::fprintf(stderr, "# generating a project of %d outgoing documents\n", outgoingDocuments);
        files::eraseTree(folder);
        createDatabase(folder);
        Database database(folder);
        Generator(database, outgoingDocuments).run();
        files::write(finished, {});
    }
    return folder;
}

QString copyOf(const QString& dataLocation)
{
    // The first two characters are the drive, so a project on S: is copied to S:\Projects\Copy\.
    // The copy itself cannot be the source, as it is erased first.
    const QString folder = dataLocation.left(2) + "\\Projects\\Copy\\";
    copyFiles(dataLocation, folder);
    return folder;
}

} // namespace corvanelle::bench
