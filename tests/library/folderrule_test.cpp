/*
 * Checks which folder a document is filed in, given its placement, the roots chosen in the project
 * and the Tarvolis register if one is linked. Most cases go through expect, which sets the project
 * up and asks both the one-off function and a FolderRule kept for a run of cases. The expected
 * path is a branch followed by a level for the category and one for the company. Folders already
 * on the disk influence the answer, so the tests make some before asking.
 */
#include "library/errors.h"
#include "library/folderrule.h"
#include "library/parameters.h"
#include "platform/files/files.h"
#include "support/office/office.h"
#include "support/office/tarvolis.h"

namespace corvanelle::test {
namespace {

constexpr Direction in = Direction::Incoming;
// Numbers are set to the right in ten characters, as the register's codes are; the folder names
// drop the leading spaces.
const QString job = "      1234";
const QString enquiry = "       567";

// The settings under which a case is asked.
enum class Settings {
    Plain,             // no register, and no root chosen
    DocumentRoot,      // C:\Docs\ for the public documents
    AllRoots,          // and C:\Private\ and C:\Safe\ for the others
    Linked,            // to the register, and no root chosen
    LinkedAllRoots,    // to the register, with all three roots
    Old,               // the rule of the older structure, with the document root chosen
    OldLinked,         // the same without the root, linked to the register
    LinkedWithoutJobs, // to a register whose table of jobs is missing
};

// A branch must end in a backslash, because expect joins the category straight on to it.
struct Case {
    Settings settings;
    Placement placement;
    QString branch; // all that lies above the category and the company
};

class FolderRuleTest : public Office {
protected:
    FolderRuleTest()
    {
        addCategory("DRG", "Drawings");
        addUser("BOB");
        // SUE has a private folder of her own and BOB has none. The space after her path must not
        // reach the folder name.
        addUser("SUE", {{kalusr::PRIVPATH, "C:\\Sue\\ "}});
        linkRegister(project());
        setNotesByRef(project(), parameter::linkedRegister, ""); // the register is there, but not linked
    }

    // Cases of the same settings are asked of one rule as well, so whatever it remembers wrongly shows.
    void expect(const std::vector<Case>& cases)
    {
        std::optional<Settings> settings;
        std::optional<FolderRule> rule;
        for (Case each : cases) {
            if (each.settings != settings) {
                // One of the settings erases the register's table of jobs, so no rule may still
                // hold that table when apply runs.
                rule.reset(); // its register's tables close
                apply(*(settings = each.settings));
                // The new rule comes after apply because edition() reads the settings that apply
                // has just recorded.
                rule.emplace(project(), edition());
            }
            Placement& placement = each.placement;
            // A case that names no owner is asked for BOB. Category and company are the same for
            // all, so only the branch varies.
            placement.owner = placement.owner.isEmpty() ? "BOB" : placement.owner;
            placement.category = "DRG";
            placement.compRef = "ABC";
            // The company code is filled up to eight characters with underscores: ABC becomes
            // ABC_____.
            const QString expected = each.branch + R"(Drawings\ABC_____\)";
            const QString alone = edition() == FolderRule::Edition::Old ? oldGetDocumentLocation(project(), placement)
                                                                        : getDocumentLocation(project(), placement);
            // The number printed on a failure is the place of the settings in the enum, counted
            // from 0, so 4 is LinkedAllRoots.
            EXPECT_EQ(alone, expected) << static_cast<int>(*settings);
            EXPECT_EQ(rule->folderOf(placement), expected) << static_cast<int>(*settings);
        }
    }

    // Documents go under this folder when neither a root nor a register says otherwise.
    const QString root = dataLocation + "Attachments\\";

private:
    // Every parameter is written each time, with an empty text where it does not apply, so nothing
    // is left over from the settings before. An erased table of jobs is not put back, though, so
    // cases with LinkedWithoutJobs have to come last.
    void apply(Settings settings)
    {
        current_ = settings;
        // Inside this method the name hides the direction constant in.
        const auto in = [settings](std::initializer_list<Settings> all) {
            return std::ranges::count(all, settings) > 0;
        };
        const bool linked =
            in({Settings::Linked, Settings::LinkedAllRoots, Settings::OldLinked, Settings::LinkedWithoutJobs});
        const bool allRoots = in({Settings::AllRoots, Settings::LinkedAllRoots});
        setNotesByRef(project(), parameter::linkedRegister, linked ? R"(C:\Tarvolis\)" : "");
        // The || is taken before the ?, so the root is chosen for all roots, for DocumentRoot and
        // for Old.
        setCommentByRef(project(), parameter::documentRoot,
                        allRoots || in({Settings::DocumentRoot, Settings::Old}) ? R"(C:\Docs\)" : "");
        setCommentByRef(project(), parameter::privateRoot, allRoots ? R"(C:\Private\)" : "");
        setNotesByRef(project(), parameter::secureRoot, allRoots ? R"(C:\Safe\)" : "");
        if (settings == Settings::LinkedWithoutJobs) {
            ASSERT_TRUE(files::erase(R"(C:\Tarvolis\KALJOBS.DBF)"));
        }
    }

    FolderRule::Edition edition() const
    {
        const bool old = current_ == Settings::Old || current_ == Settings::OldLinked;
        return old ? FolderRule::Edition::Old : FolderRule::Edition::Current;
    }

    Settings current_ = Settings::Plain;
};

TEST_F(FolderRuleTest, EveryRootWithAndWithoutTheRegister)
{
    // Two folders begin with 55 and the first by name, "55 Another", is expected; a folder called
    // just "66" wins over "66 Old Name"; and "550" must not pass for job 55.
    for (const char* folder : {"55 Old Name", "55 Another", "66", "66 Old Name", "550"})
        files::makeFolder(root + folder);
    // This is a file, not a folder, so job 1234 must still get the plain folder "1234".
    makeFile(root + "1234 notes.txt");
    // The year folders are found by how their names begin, whatever follows the year. Jobs 88 and
    // enquiry 567 have folders that were renamed by hand, and those are used as they stand. A year
    // folder lies under C:\Private too, but the expected private path leaves it out.
    for (const char* folder :
         {R"(Jobs\2004 YEAR JOBS)", R"(Jobs\2003 YEAR JOBS)", R"(Jobs\2005 year x)", R"(Jobs\88 Renamed)",
          R"(Enquiries\2006 YEAR E\E567 Renamed)", R"(Private\2004 YEAR JOBS)"})
        files::makeFolder(QString("C:\\") + folder);
    // The folder of a registered job is made of its number, client, description and location. The
    // older rule leaves the description out.
    const QString office = R"(1234 ACME New Office Leeds\)";

    // A job goes before an enquiry when both are given. The secure flag has no effect on a public
    // document. For a private one the owner's own folder goes before the private root, while a
    // secure one passes over that folder and uses the secure root or, without one, a Secure
    // folder. An owner unknown to the office still gets a folder by code. Job 77 has two spaces in
    // its name because its description is empty.
    expect({
        // The worked examples: author BOB, who has no private folder of his own.
        {Settings::Plain, {}, root},
        {Settings::Plain, {.direction = in}, root + R"(INCOMING\)"},
        {Settings::Plain, {.isPublic = false}, root + R"(Users\BOB_____\)"},
        {Settings::Plain, {.direction = in, .isPublic = false, .secure = true}, root + R"(Secure\BOB_____\INCOMING\)"},
        {Settings::Plain, {.jobNo = job}, root + R"(1234\)"},
        {Settings::Plain, {.jobNo = "55"}, root + R"(55 Another\)"},
        {Settings::Linked, {.jobNo = job}, R"(C:\Jobs\2004 YEAR JOBS\)" + office},

        // The roots without a register.
        {Settings::Plain, {.jobNo = "66"}, root + R"(66\)"},
        {Settings::Plain, {.enqNo = enquiry}, root + R"(E567\)"},
        {Settings::Plain, {.jobNo = job, .enqNo = enquiry}, root + R"(1234\)"},
        {Settings::Plain, {.secure = true}, root},
        {Settings::Plain, {.owner = "GONE", .isPublic = false}, root + R"(Users\GONE____\)"},
        {Settings::Plain, {.owner = "SUE", .isPublic = false}, R"(C:\Sue\)"},
        {Settings::Plain, {.owner = "SUE", .isPublic = false, .secure = true}, root + R"(Secure\SUE_____\)"},
        {Settings::DocumentRoot, {}, R"(C:\Docs\)"},
        {Settings::DocumentRoot, {.isPublic = false}, R"(C:\Docs\Users\BOB_____\)"},
        {Settings::AllRoots, {.direction = in, .isPublic = false}, R"(C:\Private\INCOMING\)"},
        {Settings::AllRoots, {.owner = "SUE", .isPublic = false}, R"(C:\Sue\)"},
        {Settings::AllRoots, {.owner = "SUE", .isPublic = false, .secure = true}, R"(C:\Safe\)"},

        // The roots with a register.
        {Settings::Linked, {}, R"(C:\Tarvolis\)"},
        {Settings::Linked, {.jobNo = job, .enqNo = enquiry}, R"(C:\Jobs\2004 YEAR JOBS\)" + office},
        {Settings::Linked, {.direction = in, .jobNo = job}, R"(C:\Jobs\INCOMING\)" + office},
        {Settings::Linked, {.jobNo = "        77"}, R"(C:\Jobs\2005 year x\77 BOLT  York\)"},
        {Settings::Linked, {.jobNo = "        99"}, R"(C:\Jobs\99\)"},
        {Settings::Linked, {.jobNo = "        88"}, R"(C:\Jobs\88 Renamed\)"},
        {Settings::Linked, {.enqNo = enquiry}, R"(C:\Enquiries\2006 YEAR E\E567 Renamed\)"},
        {Settings::Linked, {.isPublic = false}, R"(C:\Tarvolis\Users\BOB_____\)"},
        {Settings::Linked,
         {.isPublic = false, .secure = true, .jobNo = job},
         R"(C:\Jobs\2004 YEAR JOBS\Secure\BOB_____\)" + office},
        {Settings::Linked, {.owner = "SUE", .isPublic = false}, R"(C:\Sue\)"},
        {Settings::LinkedAllRoots, {}, R"(C:\Docs\)"},
        {Settings::LinkedAllRoots, {.jobNo = job}, R"(C:\Jobs\2004 YEAR JOBS\)" + office},
        {Settings::LinkedAllRoots, {.direction = in, .isPublic = false}, R"(C:\Private\INCOMING\)"},
        {Settings::LinkedAllRoots, {.isPublic = false, .jobNo = job}, R"(C:\Private\)" + office},
        {Settings::LinkedAllRoots, {.owner = "SUE", .isPublic = false, .secure = true}, R"(C:\Safe\)"},

        // The older rule, and a register that has lost its jobs.
        {Settings::Old, {}, root},
        {Settings::OldLinked, {.jobNo = job}, R"(C:\Jobs\1234 ACME Leeds\)"},
        {Settings::OldLinked, {.enqNo = enquiry}, R"(C:\OldEnquiries\E567 ACME Hull\)"},
        {Settings::LinkedWithoutJobs, {.jobNo = job}, R"(C:\Jobs\1234\)"},
    });
}

TEST_F(FolderRuleTest, NoValueLeadsOutsideItsRoot)
{
    // The table is a temporary, gone at the end of this statement, so it is not held open when the
    // rule comes to read the job.
    Table(R"(C:\Tarvolis\KALJOBS.DBF)", Access::Shared)
        .append({{kaljobs::CODE, "        13"},
                 {kaljobs::CLIENT, "X"},
                 {kaljobs::DESCRIP, R"(\..\..\)"},
                 {kaljobs::LOCATION, "C:*"}});
    // A slash of either kind starts a new level, and a level made only of dots becomes a single
    // underscore, so no part can climb upwards: "..\..\X" ends as "_\_\X". Characters a file name
    // may not hold become underscores one by one. The owner is a single level of eight characters,
    // so ".." is all underscores there. Values from the register are treated in the same way as
    // typed ones.
    expect({{Settings::Plain, {.jobNo = R"(..\..\X)"}, root + R"(_\_\X\)"},
            {Settings::Plain, {.jobNo = "/.. /A"}, root + R"(_\A\)"},
            {Settings::Plain, {.jobNo = "C:*?\"\t"}, root + R"(C____\)"},
            {Settings::Plain, {.jobNo = "12/34"}, root + R"(12\34\)"},
            {Settings::Plain, {.enqNo = "/../.."}, root + R"(E\_\_\)"},
            {Settings::Plain, {.owner = "..", .isPublic = false}, root + R"(Users\________\)"},
            {Settings::Linked, {.jobNo = "        13"}, R"(C:\Jobs\13 X \_\_\ C__\)"}});
}

TEST_F(FolderRuleTest, CategoryAndCompanyLevels)
{
    addCategory("BLANK", "");
    addCategory("ODD", " In/Out: etc. ");
    // Cuts the root off the answer, which leaves the category and company levels to compare.
    const auto levels = [&](const QString& category, const QString& company) {
        return getDocumentLocation(project(), {.category = category, .compRef = company}).mid(root.size());
    };
    // Here a slash does not start a new level: in both names it becomes an underscore, as the dot
    // does. The company loses its space too, but the category keeps the one inside it and drops
    // those at its ends.
    EXPECT_EQ(levels("ODD", "A.B C/DE"), R"(In_Out_ etc_\A_B_C_DE\)");
    // A category with an empty description, or with no row at all, goes by its code. An empty
    // category has no level, while an empty company still has one, of eight underscores.
    EXPECT_EQ(levels("BLANK", "X"), R"(BLANK\X_______\)");
    EXPECT_EQ(levels("NO.ROW", ""), R"(NO_ROW\________\)");
    EXPECT_EQ(levels("", "X"), R"(X_______\)");
}

TEST_F(FolderRuleTest, AnIncomingDocumentLiesUnderItsAddressee)
{
    // For an incoming document the owner is the person in NAMEREF, so the private branch is BOB's
    // and INCOMING lies inside it.
    const Document document = addIncoming({{kalrecd::NAMEREF, "BOB"}, {kalrecd::DOCPUBLIC, false}});
    EXPECT_EQ(getDocumentLocation(project(), document), root + R"(Users\BOB_____\INCOMING\GEN\ACME____\)");
}

TEST_F(FolderRuleTest, TheRegisterNamesItsClients)
{
    // No register is linked yet, so even a client it holds has no name. Each question below makes
    // its own LinkedRegister, which therefore sees the link as it is at that moment.
    EXPECT_EQ(LinkedRegister(project()).getClientNameByRef("ACME"), "");
    setNotesByRef(project(), parameter::linkedRegister, R"(C:\Tarvolis\)");
    EXPECT_EQ(LinkedRegister(project()).getClientNameByRef("ACME"), "Acme Builders");
    // BOLT is the client of a job in the register but has no name there, and the answer is empty
    // rather than a failure.
    EXPECT_EQ(LinkedRegister(project()).getClientNameByRef("BOLT"), "");
}

TEST_F(FolderRuleTest, AnUnreadableRegisterIsNamedAndTheRunGoesOn)
{
    setNotesByRef(project(), parameter::linkedRegister, R"(C:\Tarvolis\)");
    // Only the index is spoiled and the table itself is left alone, so the message has to name the
    // KALJOBS.CDX file.
    files::write(R"(C:\Tarvolis\KALJOBS.CDX)", QByteArray(1024, 'x'));
    try {
        std::ignore = getDocumentLocation(project(), Placement{.jobNo = "      1234"});
        // Reached only if no fault was thrown; without it the test would go on to check a dialog
        // that nobody had raised.
        ADD_FAILURE() << "the folder of a job was found without its register";
    } catch (const RegisterFault& fault) {
        // The fault is passed on as the program would do it: usual shows it as a "Problem", and
        // the application must not be ending afterwards.
        usual(app, fault);
    }
    EXPECT_THAT(dialogs.last().text.toStdString(),
                testing::AllOf(testing::StartsWith("The Tarvolis register cannot"), testing::HasSubstr("KALJOBS.CDX")));
    EXPECT_EQ(dialogs.last().caption, "Problem");
    EXPECT_FALSE(app.ending);
}

} // namespace
} // namespace corvanelle::test
