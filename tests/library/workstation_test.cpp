/*
 * Checks what a workstation keeps for itself and how it reports trouble: its INI file, printer
 * choice, local settings, file helpers and the handling of errors. The tests put files on a
 * sandboxed drive C:, call one function on the shared app, and compare the bytes on disk, the
 * recorded dialogs or the desktop's record of opened files. Dialog choices are queued before the
 * call that uses them.
 */
#include "library/errors.h"
#include "library/fileutils.h"
#include "library/inifile.h"
#include "library/localsettings.h"
#include "library/printer.h"
#include "platform/files/files.h"
#include "support/office/office.h"

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The aliases of this class below give each group of tests its own suite name in GoogleTest while
// they share one fixture.
class AtDesk : public testing::Test, public Sandbox, public Desk {
protected:
    IniSettings& ini = app.workstation.ini;
    const QString iniPath = "C:\\Corvanelle\\Corvanelle.INI";
};

using IniFile = AtDesk;

TEST_F(IniFile, AFirstRunWritesTheFourteenDefaultLines)
{
    EXPECT_FALSE(readIniFile(app));
    updateIniFile(app);
    EXPECT_EQ(files::read(iniPath),
              "MULTIPLE\r\nA:\\\r\nA:\\\r\nDEFAULT\r\n\r\nC:\\Corvanelle\\Covadata\\\r\n\r\n\r\n\r\n"
              "        \r\nY\r\nC:\\$INCOMING\\\r\n\r\n");
}

TEST_F(IniFile, EveryLineKeepsItsPlaceAndItsBytes)
{
    // One line per setting, fourteen in all, the last without a line break. The bytes \xE9 and
    // \xA3 are single-byte characters, so they would not survive being read or written as UTF-8.
    // The user name is read without its padding and has to be padded to eight characters again on
    // writing.
    const QByteArray lines = "MULTIPLE\r\nE:\\\r\nI:\\\r\nLaser\r\nS:\\P1\\\r\nS:\\\r\nZ:\\bin\\\r\nZIP.EXE\r\n"
                             "Caf\xE9 \xA3  \r\nBOB     \r\nN\r\nC:\\In\\\r\nZ:\\writer\r\nU:\\";
    makeFile(iniPath, lines);
    ASSERT_TRUE(readIniFile(app));
    EXPECT_EQ(ini.lastProject, "Café £  ");
    EXPECT_EQ(ini.userName, "BOB");
    EXPECT_FALSE(ini.playNotify);
    EXPECT_EQ(ini.updateLocation, "U:\\");

    // With the old file gone, the bytes compared next can come only from the settings in memory.
    files::erase(iniPath);
    updateIniFile(app);
    EXPECT_EQ(files::read(iniPath), lines);
}

TEST_F(IniFile, AShortFileOfAnEarlierVersionTakesTheDefaults)
{
    // Eight lines with bare line feeds. The fifth, 300 characters long, is cut to 255; the empty
    // sixth and the absent eleventh and twelfth give way to defaults, and the PKZIP25.EXE of the
    // eighth is replaced by ZAMPA.EXE.
    makeFile(iniPath, "MULTIPLE\nE:\\\n\n\n" + QByteArray(300, 'x') + "\n\n\nPKZIP25.EXE");
    ASSERT_TRUE(readIniFile(app));
    EXPECT_EQ(ini.exportPath, "E:\\");
    EXPECT_EQ(ini.lastLocation.size(), 255);
    EXPECT_EQ(ini.basePath, "C:\\Corvanelle\\Covadata\\");
    EXPECT_EQ(ini.zipExe, "ZAMPA.EXE");
    EXPECT_TRUE(ini.playNotify);
    EXPECT_EQ(ini.incoming, "C:\\$INCOMING\\");
}

TEST_F(IniFile, RecordsAChosenPrinterButNotATemporaryOne)
{
    // One pick for each of the three calls below: Laser is chosen and written, the second dialog
    // is cancelled and changes nothing, and Plotter becomes current while the file still says
    // Laser.
    dialogs.picks = {"Laser", std::nullopt, "Plotter"};
    setPrinter(app);
    setPrinter(app);
    tmpPrinter(app);
    EXPECT_EQ(currentPrinter(app.workstation), "Plotter");
    EXPECT_TRUE(files::read(iniPath).contains("\r\nLaser\r\n"));

    setDefaultPrinter(app);
    EXPECT_EQ(currentPrinter(app.workstation), "");
}

using LocalSettings = AtDesk;

TEST_F(LocalSettings, AreKeptByTheirWholeName)
{
    EXPECT_EQ(readSetting(app.workstation, "ZOOM", "100"), "100");
    saveSetting(app.workstation, "ZOOM2", "50");
    saveSetting(app.workstation, "ZOOM2", "75");
    EXPECT_EQ(readSetting(app.workstation, "ZOOM2", "100"), "75");
    EXPECT_EQ(readSetting(app.workstation, "ZOOM", "100"), "100");
}

using FileUtils = AtDesk;

TEST_F(FileUtils, PartsOfAPath)
{
    EXPECT_EQ(myPathAbove("S:\\Projects\\P1\\"), "S:\\Projects\\");
    EXPECT_EQ(myPathAbove("S:\\Projects\\Plan.pdf"), "S:\\Projects\\");
    EXPECT_EQ(myPathAbove("S:\\"), "S:");
    EXPECT_EQ(myFullPath("Plan.pdf"), "");
    EXPECT_EQ(myVolName("S:\\Projects\\"), "S:");
    EXPECT_EQ(myVolName("Projects"), "C:");
}

TEST_F(FileUtils, OnlyPlainFilesCount)
{
    makeFile("C:\\In\\Plan.pdf");
    makeFile("C:\\In\\.hidden");
    EXPECT_TRUE(myFile("c:\\in\\PLAN.PDF"));
    EXPECT_TRUE(myFile("C:\\In\\P?an.*"));
    for (const QString name : {"", "C:\\In", "C:\\I*", "C:\\In\\*.doc", "C:\\In\\.hidden"})
        EXPECT_FALSE(myFile(name)) << name.toStdString();
}

TEST_F(FileUtils, AFailedCopyIsNoSuccessThoughAnOlderFileIsThere)
{
    ASSERT_TRUE(copyFile(makeFile("C:\\First", "first"), "C:\\New\\Folder\\Copy"));
    ASSERT_TRUE(copyFile(makeFile("C:\\Second", "second"), "C:\\New\\Folder\\Copy"));
    // The target exists from the copies above, so success has to be judged by the copy itself and
    // not by whether the target is there.
    EXPECT_FALSE(copyFile("C:\\Missing", "C:\\New\\Folder\\Copy"));
    EXPECT_EQ(files::read("C:\\New\\Folder\\Copy"), "second");
}

TEST_F(FileUtils, BrowserSaysWhyAFileWasNotOpened)
{
    // The file does not exist yet, which gives the first message; the second comes from a desktop
    // that fails to open a file that is there.
    EXPECT_FALSE(browser(app, "C:\\Plan.exe"));
    files::makeExecutable(makeFile("C:\\Plan.exe"));
    EXPECT_TRUE(browser(app, "C:\\Plan.exe"));
    EXPECT_THAT(desktop.opened, ElementsAre("C:\\Plan.exe"));
    EXPECT_THAT(desktop.started, IsEmpty());

    desktop.works = false;
    EXPECT_FALSE(browser(app, "C:\\Plan.exe"));
    EXPECT_THAT(dialogs.takeTexts(), ElementsAre("Unable to locate the File/Web Page:C:\\Plan.exe",
                                                 "Problem Opening file, application busy or out of memory"));
}

TEST_F(FileUtils, AttributeLetters)
{
    const QString file = makeFile("C:\\Plan.pdf");
    // The steps work on one file, so each starts from the result of the one before. Letters apply
    // from left to right: "rR" clears and then sets, "RN" sets and then clears. The lower-case
    // "an" leaves R as it was.
    const std::vector<std::pair<QString, QString>> steps{{"rR", "R"}, {"an", "R"}, {"r", ""}, {"R", "R"}, {"RN", ""}};
    for (const auto& [letters, attributes] : steps) {
        EXPECT_TRUE(setFileAttr(file, letters));
        EXPECT_EQ(getFileAttrib(file), attributes) << letters.toStdString();
    }
    EXPECT_FALSE(setFileAttr("C:\\Missing", "R"));
    EXPECT_EQ(getFileAttrib("C:\\Missing"), "error");
    EXPECT_EQ(getFileAttrib("C:\\Corvanelle"), "D");
}

using Usual = AtDesk;

TEST_F(Usual, TheRunSurvivesTheWordProcessorThePrinterAViewOnlyDatabaseAndAFailingShare)
{
    // The error number alone does not decide: this Automation error lets the run go on, while the
    // one in the next test ends it, and an Unexpected error that speaks of the printer spooler
    // counts as a printing failure.
    const std::vector<std::pair<Error, QString>> cases{
        {Error(ErrorNumber::ServerFailed, "Cannot read S:\\P1\\KALPM.DBF: Input/output error."),
         "The file server failed, so this was not done:\n\nCannot read S:\\P1\\KALPM.DBF: Input/output error.\n\n"
         "Everything saved before is kept."},
        {Error(ErrorNumber::Unreachable, "The share S: cannot be reached. Cannot lock S:\\P1\\KALIS.DBF: Transport "
                                         "endpoint is not connected."),
         "The share S: cannot be reached. Cannot lock S:\\P1\\KALIS.DBF: Transport endpoint is not connected.\n\n"
         "So this was not done. Everything saved before is kept"},
        {Error(ErrorNumber::Automation, "Not started (0x80070003)"), "Corvanelle is unable to load and control"},
        {Error(ErrorNumber::Unexpected, "error accessing printer spooler"), "Corvanelle is unable to print\n"},
        {Error(ErrorNumber::Printer, "No such printer"), "Corvanelle is unable to print\n"},
        {Error(ErrorNumber::WriteRefused, "KALIN.DBF"), "This database is open for viewing only"}};
    for (const auto& [error, start] : cases) {
        usual(app, error);
        EXPECT_EQ(dialogs.last().text.left(start.size()), start);
        EXPECT_FALSE(app.ending);
    }
}

TEST_F(Usual, AnyOtherFailureIsReportedInFullAndEndsTheRun)
{
    usual(app, Error(ErrorNumber::Automation, "No such bookmark", Origin("merge", 42)));
    EXPECT_THAT(dialogs.takeBoxes(),
                ElementsAre("Error: Sorry! An Error Has Occurred: \nError No.: 1426\nNature: No such bookmark\n"
                            "Details:\nProcedure:merge\nLine No.:42\n\nIt would be very helpful if you wrote down the "
                            "\ndetails above when calling for assistance."));
    // Reads the flag and clears it, so that the last check sees what the second call did.
    EXPECT_TRUE(std::exchange(app.ending, false));

    // usual must hold back a ProgramEnd thrown while its box is open and still mark the run as
    // ending.
    dialogs.whileShown = [](const Message&) { throw ProgramEnd{}; };
    usual(app, std::out_of_range("index"));
    EXPECT_FALSE(dialogs.last().text.contains("Procedure:"));
    EXPECT_TRUE(app.ending);
}

} // namespace
} // namespace corvanelle::test
