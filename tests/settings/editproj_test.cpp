/*
 * Fills in the form for the database details and compares the parameter rows and the project
 * record with what was entered. Each edit() opens the form afresh, so a second call also shows how
 * stored values are read back. Folder and logo pickers are answered from dialogs.picks in the
 * order in which they open. Saving writes the rows but leaves the loaded settings alone, while a
 * change of logo is stored without saving.
 */
#include "library/logo.h"
#include "library/parameters.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "settings/editproj.h"
#include "settings/projectrecord.h"
#include "support/forms/driver.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;

const QString pathsPage = "Labels, Dates & Data Paths";
const QString daysPage = "Logo, Working Days & Integration";
const QString save = "Save Database Details";

class DatabaseDetails : public Office {
protected:
    void edit(const Script& script)
    {
        drive([this] { showEditProj(app); }, {"EDITPROJ", script});
    }

    // The result tests as false when there is no row with this code, which the test of the
    // vanished record relies on.
    Row parameterRow(const char* code) { return findParameterRow(project(), {code}); }

    // F7 acts on the box that has the focus, so the focus must be set first. Each call uses up the
    // next entry of dialogs.picks.
    static void pickFolder(Driver& form, const QString& label)
    {
        form.focus(label);
        form.press(Qt::Key_F7);
    }
};

TEST_F(DatabaseDetails, EachBoxIsStoredInItsOwnRowAndColumn)
{
    // Must stay in the order of the pickFolder calls below, or the folders end up in each other's
    // boxes.
    dialogs.picks = {"C:\\Store", "C:\\Tarvolis", "C:\\Private", "C:\\Secure", "C:\\Program", "C:\\Data"};
    edit([](Driver& form) {
        form.type("Title", "New Office");
        form.type("Tel No", "0113 496");
        // The letter is dropped, so "12x34" is stored as 1234, right-aligned in ten characters.
        form.type("Start Outgoing Correspondence numbers from:", "12x34");
        form.type("Start Incoming Correspondence from:", "56");
        form.type("Address incoming documents to:", "bob");
        form.click("Allow Recording of Incoming Correspondence");
        // The box is disabled but keeps its number: 56 is still expected in row -4.
        EXPECT_FALSE(form.isEnabled("Start Incoming Correspondence from:"));

        form.click(pathsPage);
        form.click("Display warning if not backed up after 7 Days");
        form.click("US Format (mm/dd/yyyy)");
        pickFolder(form, "Location for storing documents (if not under database path)");
        pickFolder(form, "Location of Tarvolis Data (for Job & Enquiry No.s)");
        pickFolder(form, "General Path for 'Private' Correspondence");
        pickFolder(form, "Path for 'Secure' Correspondence");
        form.click(daysPage);
        pickFolder(form, "Location of Document Management System Program");
        pickFolder(form, "Location of Document Management System Database");
        form.click(save);
    });

    // Flattens each row to code, description, notes, comment and flag, so a value in the wrong
    // column or a surplus row changes the comparison.
    const auto stored = [this] {
        QStringList rows;
        for (const Row& row : project().kalpm().rows(KALPM)) {
            rows << QStringList{row[kalpm::CODE], row[kalpm::DESCRIP], row[kalpm::NOTES], row[kalpm::COMMENT],
                                row[kalpm::FLAG] ? "T" : "F"}
                        .join('|');
        }
        return rows;
    };
    // The picked folders gain a closing backslash: "C:\\Store" becomes "C:\\Store\\" in the
    // comment of row -4. Row -2 lists the days that are not worked.
    const QStringList expected{"-1|1.09|BOB||T",
                               "-2|SUN,SAT,|C:\\Tarvolis\\|C:\\Private\\|F",
                               "-3|      1234|||F",
                               "-4|        56|C:\\Secure\\|C:\\Store\\|F",
                               "-5||C:\\Program\\|C:\\Data\\|F",
                               "BK||||T",
                               "DT|US|||F"};
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(projectRecord(project())[kalpj::TELNO], "0113 496");
    EXPECT_EQ(project().settings.title, "New Office");
    EXPECT_EQ(project().settings.dateFormat, DateFormat::British) << "applying the settings is left to the caller";

    // Saving an untouched form must change nothing: no second set of rows, no further padding and
    // no doubled backslash.
    edit([](Driver& form) { form.click(save); });
    EXPECT_EQ(stored(), expected);

    edit([](Driver& form) {
        form.click(pathsPage);
        form.click("Clear");
        form.click(save);
    });
    // Clear empties the folder for storing documents, which shares row -4 with the first incoming
    // number and the secure folder.
    EXPECT_EQ(parameterRow("-4")[kalpm::COMMENT], "");
}

TEST_F(DatabaseDetails, AFolderPickerStartsAtItsFolderOrElseAtTheDataFolder)
{
    ASSERT_TRUE(files::makeFolder("C:\\Private\\"));
    setCommentByRef(project(), parameter::privateRoot, "C:\\Private\\");
    // This folder is never made, so its picker cannot start there and falls back to the data
    // folder.
    setNotesByRef(project(), parameter::secureRoot, "C:\\Gone\\");
    // One cancelled pick for each of the three pickers.
    dialogs.picks = {std::nullopt, std::nullopt, std::nullopt};
    edit([](Driver& form) {
        form.click(pathsPage);
        pickFolder(form, "Location of Tarvolis Data (for Job & Enquiry No.s)");
        pickFolder(form, "General Path for 'Private' Correspondence");
        pickFolder(form, "Path for 'Secure' Correspondence");
        EXPECT_EQ(form.text("Path for 'Secure' Correspondence"), "C:\\Gone\\") << "a cancelled pick keeps the value";
    });
    EXPECT_THAT(dialogs.pickerStarts, ElementsAre(dataLocation, "C:\\Private\\", dataLocation));
}

TEST_F(DatabaseDetails, TheLastBackUpKeepsItsDateWhenTheDateFormatChanges)
{
    clock.time.setDate(QDate(2026, 12, 30));
    setFlagByRef(project(), parameter::backupWarning, true);
    // Saves one format and returns the stored date of the last backup. The settings are loaded
    // again in between, because the form does not apply them and the next round must start from
    // the new format.
    const auto choose = [this](const QString& format) {
        edit([&](Driver& form) {
            form.click(pathsPage);
            form.click(format);
            form.click(save);
        });
        loadSettings(app);
        return getDescByRef(project(), parameter::lastBackup).trimmed();
    };
    // The first date can be read in only one way, as there is no month 30. The second is valid
    // both ways, so 5 June turns into 06/05/2026 only if the old format is taken into account.
    const std::vector<std::pair<QString, QString>> dates{{"30/12/2026", "12/30/2026"}, {"05/06/2026", "06/05/2026"}};
    for (const auto& [last, american] : dates) {
        setDescByRef(project(), parameter::lastBackup, last);
        EXPECT_EQ(choose("US Format (mm/dd/yyyy)"), american);
        // Today is 30 December 2026, so a backup of that day needs no warning and one of 5 June
        // does. Checked in the US format, where reading the date day first would go wrong.
        EXPECT_EQ(needsBackupWarning(app), last != "30/12/2026") << last.toStdString();
        EXPECT_EQ(choose("European Format (dd/mm/yyyy)"), last);
    }

    setDescByRef(project(), parameter::lastBackup, "");
    // An empty date has nothing to convert and stays empty, and the warning is due because no
    // backup is known.
    EXPECT_EQ(choose("US Format (mm/dd/yyyy)"), "");
    EXPECT_TRUE(needsBackupWarning(app));
}

TEST_F(DatabaseDetails, CtrlTabTurnsThePagesAlsoFromTheTitle)
{
    edit([](Driver& form) {
        form.focus("Title");
        form.press(Qt::CTRL | Qt::Key_Tab);
        EXPECT_TRUE(form.isShown("Display warning if not backed up after 7 Days"));
        // The title lies outside the pages, so turning a page does not take the focus away from
        // it.
        EXPECT_EQ(form.focused(), "Title");
        // Qt reports Tab with Shift as Backtab. The first press returns to the first page and the
        // second wraps round to the last, from where Ctrl+Tab wraps forward again.
        form.press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
        form.press(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab);
        EXPECT_TRUE(form.isShown("Location of Document Management System Program"));
        form.press(Qt::CTRL | Qt::Key_Tab);
        EXPECT_TRUE(form.isShown("Tel No"));
    });
}

TEST_F(DatabaseDetails, AWeekNeedsAWorkingDay)
{
    // These are the days not worked, so Sunday alone is left and the count reads 1. Clicking it
    // brings the count to 0.
    app.workstation.fixDays = "MON,TUE,WED,THU,FRI,SAT";
    edit([this](Driver& form) {
        form.type("Title", "Changed");
        form.click(daysPage);
        EXPECT_EQ(form.text("Normal Working Days :"), "1");
        form.click("Sun");
        form.click(save);
        EXPECT_THAT(dialogs.takeTexts(),
                    ElementsAre("You will need to set some days of the week as being 'Working Days'."));
        // The typed title is not stored either: the refusal holds back the whole save, not only
        // the days.
        EXPECT_EQ(projectRecord(project())[kalpj::PROJTITLE], "TEST PROJECT");

        // After the click on Sunday no day is set, so one click on each sets all seven.
        for (const QString day : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
            form.click(day);
        EXPECT_EQ(form.text("Normal Working Days :"), "7");
        form.click(save);
    });
    // A week without free days is stored as the word NONE and not as an empty text.
    EXPECT_EQ(parameterRow("-2")[kalpm::DESCRIP], "NONE");
}

TEST_F(DatabaseDetails, NothingIsWrittenWhenTheRecordHasVanished)
{
    edit([this](Driver& form) {
        // Removed while the form is open, so only the save can notice it.
        project().kalpj().remove(projectRecord(project()));
        form.click(save);
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Database Has Vanished"));
    // A completed save writes this row, as the first test shows, so its absence means that the
    // save stopped before the parameters.
    EXPECT_FALSE(parameterRow("DT"));
}

TEST_F(DatabaseDetails, OnlyAReadableBitmapReplacesTheLogoAndItDoesSoAtOnce)
{
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // QImage writes to the real file system, so the path used by the files functions has to be
    // translated first.
    ASSERT_TRUE(picture.save(files::hostPath("C:\\Logo.bmp")));
    const QByteArray bitmap = files::read("C:\\Logo.bmp");
    // One readable bitmap, then a text file with the extension of a bitmap, a bitmap cut off after
    // 2000 bytes, and a path without a file.
    dialogs.picks = {"C:\\Logo.bmp", makeFile("C:\\Text.bmp"), makeFile("C:\\Cut.bmp", bitmap.left(2000)),
                     "C:\\Missing.bmp"};

    edit([this](Driver& form) {
        form.click(daysPage);
        while (!dialogs.picks.empty())
            form.click("Change Report Logo");
        // Leaves without saving, so the logo found below must have been stored when it was picked.
        form.press(Qt::Key_Escape);
    });
    // The text file and the cut bitmap get this message, and the missing file does not add a
    // third.
    EXPECT_EQ(dialogs.takeTexts().filter("cannot be read as a bitmap").size(), 2);
    // Stored byte for byte, and the three later picks have not replaced it.
    EXPECT_EQ(bitmapOf(projectRecord(project())[kalpj::LOGO]), bitmap);

    edit([](Driver& form) {
        form.click(daysPage);
        // Clearing also takes effect without a click on the save button.
        form.click("Clear Logo");
    });
    EXPECT_EQ(projectRecord(project())[kalpj::LOGO], "");
}

} // namespace
} // namespace corvanelle::test
