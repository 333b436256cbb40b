/*
 * Puts the job and enquiry number boxes on a bare form and checks what they would store, with and
 * without a linked register. The scripts type numbers or use the pickers, which read the
 * register's tables from C:\Tarvolis. Several tests damage those tables first, to show that
 * numbers can still be entered and that the register is left alone. Link the register before fill
 * is called, since the form is built there and the link decides which buttons it has.
 */
#include "platform/files/files.h"
#include "reference/registerbox.h"
#include "support/forms/driver.h"
#include "support/office/tarvolis.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

class RegisterNumbers : public Office {
protected:
    // Returns what the boxes would store.
    Row fill(NumberEntry entry, const Script& script)
    {
        Form form(app, "BOXES", "Boxes");
        addRegisterBoxes(form, {}, entry);
        form.addMainButton("Save", [&form] { form.finish(); });
        drive([&] { form.run(); }, {"BOXES", [&](Driver& driver) {
                                        script(driver);
                                        driver.click("Save");
                                    }});
        return Row().with(form.values());
    }
};

TEST_F(RegisterNumbers, WhatIsTypedDependsOnTheLink)
{
    const auto typeIn = [this](NumberEntry entry, bool picks) {
        return fill(entry, [picks](Driver& form) {
            EXPECT_EQ(form.isShown("Pick Job"), picks);
            form.type("Enquiry No.", "e12");
        })[kalin::ENQNO];
    };
    // Unlinked, the number is kept as typed, in capitals. AlwaysAligned pads it to ten characters,
    // seven spaces and E12; with the link the letter goes too, which leaves eight spaces and 12.
    EXPECT_EQ(typeIn(NumberEntry::FollowsLink, false), "E12");
    EXPECT_EQ(typeIn(NumberEntry::AlwaysAligned, true), "       E12");
    linkRegister(project());
    EXPECT_EQ(typeIn(NumberEntry::FollowsLink, true), "        12");
}

TEST_F(RegisterNumbers, ThePickersReadTablesWithFurtherColumnsOfOtherTypes)
{
    linkRegister(project());
    // The pickers must find their columns by name and cope with field types that they do not show.
    const std::array<AnyField, 4> further{AnyField{"FEE", FieldType{'N'}, 12}, AnyField{"STAMP", FieldType{'T'}, 8},
                                          integerField("VISITS"), memoField("NOTES")};
    for (const QString table : {"KALJOBS", "KALENQ", "KALCLNT"})
        Table("C:\\Tarvolis\\" + table + ".DBF", Access::Exclusive).ensureColumns(further);

    const auto pickJob = [](Driver& picker) {
        EXPECT_THAT(picker.grid().column("Client"), ElementsAre("", "Acme Builders"));
        // The job number typed before, 1234, decides the row on which the picker opens.
        EXPECT_EQ(picker.grid().current("Site Location"), "Leeds");
        picker.grid().select("Site Location", "York");
        picker.click("Select Job");
    };
    const Row picked = fill(NumberEntry::FollowsLink, [&](Driver& form) {
        form.type("Job No.", "1234");
        form.click("Pick Enquiry", {"SELENQ", [](Driver& picker) { picker.grid().doubleClick("Site Location"); }});
        EXPECT_EQ(form.text("Job No."), "      1234") << "another box's picker leaves this box";
        form.click("Pick Job", {"SELJOB", pickJob});
        // Leaving the picker with Escape must keep the 77 chosen just before.
        form.click("Pick Job", {"SELJOB", [](Driver& picker) { picker.press(Qt::Key_Escape); }});

        ASSERT_TRUE(files::erase("C:\\Tarvolis\\KALJOBS.DBF")) << "the picker must have closed the table";
        // With its table gone no picker opens, and the box still keeps 77.
        form.click("Pick Job");
    });
    EXPECT_EQ(picked[kalin::ENQNO], "       567");
    EXPECT_EQ(picked[kalin::JOBNO], "        77");
}

TEST_F(RegisterNumbers, ARegisterWithoutItsIndexIsReadInTheOrderOfItsNumbersAndLeftAsItIs)
{
    linkRegister(project());
    // The index file stays but no longer has a tag in the order of the job numbers; the other two
    // tables lose their index files altogether.
    Table("C:\\Tarvolis\\KALJOBS.DBF", Access::Exclusive).buildTags(std::array{Tag{"BYCLIENT", "CLIENT"}});
    for (const char* index : {"KALENQ.CDX", "KALCLNT.CDX"})
        ASSERT_TRUE(files::erase(QString("C:\\Tarvolis\\") + index));
    const QStringList before = files::list("C:\\Tarvolis\\");

    const Row picked = fill(NumberEntry::FollowsLink, [](Driver& form) {
        form.click("Pick Job", {"SELJOB", [](Driver& picker) {
                                    // Padded to ten characters, 77 sorts before 1234, because a
                                    // space comes before the digit 1; the clients are expected in
                                    // that order.
                                    EXPECT_THAT(picker.grid().column("Client"), ElementsAre("", "Acme Builders"));
                                    picker.grid().select("Site Location", "Leeds");
                                    picker.click("Select Job");
                                }});
        form.click("Pick Enquiry", {"SELENQ", [](Driver& picker) { picker.click("Select Enquiry"); }});
    });
    EXPECT_EQ(picked[kalin::JOBNO], "      1234");
    EXPECT_EQ(picked[kalin::ENQNO], "       567");
    EXPECT_THAT(dialogs.takeBoxes(), testing::IsEmpty());
    // An index built to help the sorting would show up as an additional file.
    EXPECT_EQ(files::list("C:\\Tarvolis\\"), before);
}

TEST_F(RegisterNumbers, AnUnreadableRegisterIsNamedOnceAndItsNumbersAreTyped)
{
    linkRegister(project());
    // The table itself is intact, so the button is still there and the trouble is met only when
    // the picker is opened.
    files::write("C:\\Tarvolis\\KALJOBS.CDX", QByteArray(1024, 'x'));
    const auto pickJob = [](Driver& form) {
        form.type("Job No.", "88");
        form.click("Pick Job");
    };
    EXPECT_EQ(fill(NumberEntry::FollowsLink, pickJob)[kalin::JOBNO], "        88");
    EXPECT_EQ(fill(NumberEntry::AlwaysAligned, pickJob)[kalin::JOBNO], "        88");
    // Two forms met the same damage, yet only the first may report it.
    const QStringList told = dialogs.takeBoxes();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].startsWith("Problem: The Tarvolis register cannot be read")) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains("KALJOBS.CDX")) << told[0].toStdString();

    files::write("C:\\Tarvolis\\KALENQ.DBF", "not a table");
    const Row typed = fill(NumberEntry::FollowsLink, [](Driver& form) {
        // This time the table is unreadable, which is noticed while the form is built, so the
        // buttons are left out.
        EXPECT_FALSE(form.isShown("Pick Job"));
        form.type("Enquiry No.", "e12");
    });
    EXPECT_EQ(typed[kalin::ENQNO], "        12") << "in the register's form, in which the folder rule finds it";
    // A different fault gets a message of its own, again once: the form opened next stays silent.
    EXPECT_EQ(dialogs.takeBoxes().size(), 1);
    fill(NumberEntry::FollowsLink, [](Driver&) {});
    EXPECT_THAT(dialogs.takeBoxes(), testing::IsEmpty());
}

} // namespace
} // namespace corvanelle::test
