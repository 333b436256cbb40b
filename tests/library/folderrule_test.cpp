#include "library/folderrule.h"
#include "library/parameters.h"
#include "platform/files/files.h"
#include "support/office/office.h"
#include "support/office/tarvolis.h"

namespace corvanelle::test {
namespace {

constexpr Direction in = Direction::Incoming;
const QString job = "      1234";
const QString enquiry = "       567";

struct Case {
    Placement placement;
    QString branch; // all that lies above the category and the company
};

class FolderRuleTest : public Office {
protected:
    FolderRuleTest()
    {
        addCategory("DRG", "Drawings");
        addUser("BOB");
        addUser("SUE", {{kalusr::PRIVPATH, "C:\\Sue\\ "}});
    }

    // One rule answers them all as well, so whatever it remembers wrongly shows.
    void expect(const std::vector<Case>& cases, FolderRule::Edition edition = FolderRule::Edition::Current)
    {
        FolderRule rule(project(), edition);
        for (Case each : cases) {
            Placement& placement = each.placement;
            placement.owner = placement.owner.isEmpty() ? "BOB" : placement.owner;
            placement.category = "DRG";
            placement.compRef = "ABC";
            EXPECT_EQ(rule.folderOf(placement), each.branch + R"(Drawings\ABC_____\)");
        }
    }

    const QString root = dataLocation + "Attachments\\";
};

TEST_F(FolderRuleTest, WithoutARegister)
{
    for (const char* folder : {"55 Old Name", "55 Another", "66", "66 Old Name", "550"})
        files::makeFolder(root + folder);
    makeFile(root + "1234 notes.txt");

    expect({{{}, root},
            {{.secure = true}, root},
            {{.direction = in}, root + R"(INCOMING\)"},
            {{.isPublic = false}, root + R"(Users\BOB_____\)"},
            {{.owner = "GONE", .isPublic = false}, root + R"(Users\GONE____\)"},
            {{.owner = "SUE", .isPublic = false}, R"(C:\Sue\)"},
            {{.owner = "SUE", .isPublic = false, .secure = true}, root + R"(Secure\SUE_____\)"},
            {{.direction = in, .isPublic = false, .secure = true}, root + R"(Secure\BOB_____\INCOMING\)"},
            {{.jobNo = job}, root + R"(1234\)"},
            {{.enqNo = enquiry}, root + R"(E567\)"},
            {{.jobNo = job, .enqNo = enquiry}, root + R"(1234\)"},
            {{.jobNo = "55"}, root + R"(55 Another\)"},
            {{.jobNo = "66"}, root + R"(66\)"}});
}

TEST_F(FolderRuleTest, ChosenRoots)
{
    setCommentByRef(project(), parameter::documentRoot, R"(C:\Docs\)");
    expect({{{}, R"(C:\Docs\)"}, {{.isPublic = false}, R"(C:\Docs\Users\BOB_____\)"}});
    expect({{{}, root}}, FolderRule::Edition::Old);

    setCommentByRef(project(), parameter::privateRoot, R"(C:\Private\)");
    setNotesByRef(project(), parameter::secureRoot, R"(C:\Safe\)");
    const std::vector<Case> whateverTheRegister{{{}, R"(C:\Docs\)"},
                                                {{.direction = in, .isPublic = false}, R"(C:\Private\INCOMING\)"},
                                                {{.owner = "SUE", .isPublic = false}, R"(C:\Sue\)"},
                                                {{.owner = "SUE", .isPublic = false, .secure = true}, R"(C:\Safe\)"}};
    expect(whateverTheRegister);
    linkRegister(project());
    expect(whateverTheRegister);

    files::makeFolder(R"(C:\Private\2004 YEAR JOBS)");
    expect({{{.isPublic = false, .jobNo = job}, R"(C:\Private\1234 ACME New Office Leeds\)"}});
}

TEST_F(FolderRuleTest, WithARegister)
{
    linkRegister(project());
    for (const char* folder : {R"(Jobs\2004 YEAR JOBS)", R"(Jobs\2003 YEAR JOBS)", R"(Jobs\2005 year x)",
                               R"(Jobs\88 Renamed)", R"(Enquiries\2006 YEAR E\E567 Renamed)"})
        files::makeFolder(QString("C:\\") + folder);

    const QString office = R"(1234 ACME New Office Leeds\)";
    expect(
        {{{}, R"(C:\Tarvolis\)"},
         {{.jobNo = job, .enqNo = enquiry}, R"(C:\Jobs\2004 YEAR JOBS\)" + office},
         {{.direction = in, .jobNo = job}, R"(C:\Jobs\INCOMING\)" + office},
         {{.jobNo = "        77"}, R"(C:\Jobs\2005 year x\77 BOLT  York\)"},
         {{.jobNo = "        99"}, R"(C:\Jobs\99\)"},
         {{.jobNo = "        88"}, R"(C:\Jobs\88 Renamed\)"},
         {{.enqNo = enquiry}, R"(C:\Enquiries\2006 YEAR E\E567 Renamed\)"},
         {{.isPublic = false}, R"(C:\Tarvolis\Users\BOB_____\)"},
         {{.isPublic = false, .secure = true, .jobNo = job}, R"(C:\Jobs\2004 YEAR JOBS\Secure\BOB_____\)" + office}});
    expect(
        {{{.jobNo = job}, R"(C:\Jobs\1234 ACME Leeds\)"}, {{.enqNo = enquiry}, R"(C:\OldEnquiries\E567 ACME Hull\)"}},
        FolderRule::Edition::Old);

    ASSERT_TRUE(files::erase(R"(C:\Tarvolis\KALJOBS.DBF)"));
    expect({{{.jobNo = job}, R"(C:\Jobs\1234\)"}});
}

TEST_F(FolderRuleTest, NoValueLeadsOutsideItsRoot)
{
    expect({{{.jobNo = R"(..\..\X)"}, root + R"(_\_\X\)"},
            {{.jobNo = "/.. /A"}, root + R"(_\A\)"},
            {{.jobNo = "C:*?\"\t"}, root + R"(C____\)"},
            {{.jobNo = "12/34"}, root + R"(12\34\)"},
            {{.enqNo = "/../.."}, root + R"(E\_\_\)"},
            {{.owner = "..", .isPublic = false}, root + R"(Users\________\)"}});
}

TEST_F(FolderRuleTest, CategoryAndCompanyLevels)
{
    addCategory("BLANK", "");
    addCategory("ODD", " In/Out: etc. ");
    const auto levels = [&](const QString& category, const QString& company) {
        return getDocumentLocation(project(), {.category = category, .compRef = company}).mid(root.size());
    };
    EXPECT_EQ(levels("ODD", "A.B C/DE"), R"(In_Out_ etc_\A_B_C_DE\)");
    EXPECT_EQ(levels("BLANK", "X"), R"(BLANK\X_______\)");
    EXPECT_EQ(levels("NO.ROW", ""), R"(NO_ROW\________\)");
    EXPECT_EQ(levels("", "X"), R"(X_______\)");
}

TEST_F(FolderRuleTest, AnIncomingDocumentLiesUnderItsAddressee)
{
    const Document document = addIncoming({{kalrecd::NAMEREF, "BOB"}, {kalrecd::DOCPUBLIC, false}});
    EXPECT_EQ(getDocumentLocation(project(), document), root + R"(Users\BOB_____\INCOMING\GEN\ACME____\)");
}

TEST_F(FolderRuleTest, TheRegisterNamesItsClients)
{
    EXPECT_EQ(LinkedRegister(project()).getClientNameByRef("ACME"), "");
    linkRegister(project());
    EXPECT_EQ(LinkedRegister(project()).getClientNameByRef("ACME"), "Acme Builders");
    EXPECT_EQ(LinkedRegister(project()).getClientNameByRef("BOLT"), "");
}

} // namespace
} // namespace corvanelle::test
