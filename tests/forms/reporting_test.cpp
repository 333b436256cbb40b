/*
 * Checks the report preview by reading back the PDF it yields and by working its buttons.
 * companies() supplies the content, previewReport() shows it, and drive() runs a script while the
 * preview is open. Answers for the file and printer pickers are queued beforehand, and what was
 * printed or reported is read from `desktop` and `dialogs`.
 */
#include "forms/reporting.h"
#include "library/logo.h"
#include "platform/files/files.h"
#include "support/forms/preview.h"

#include <QBuffer>

namespace corvanelle::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Reporting : public Office {
protected:
    // Repeats one row, so the length of the report depends on `count` alone: 80 rows make the four
    // pages expected below. Each call also adds the company, so a test calls it once.
    ReportContent companies(int count)
    {
        const Row company = addCompany("ACME");
        return {.rows = std::vector<Row>(count, company), .texts = {{"ceased", ""}}};
    }
};

TEST_F(Reporting, CarriesTheDatabasesTitleLogoAndDateFormat)
{
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QBuffer bitmap;
    // QImage opens the closed buffer for writing by itself.
    logo.save(&bitmap, "BMP");
    project().kalpj().update(project().kalpj().rows().first(), {{kalpj::LOGO, pictureObjectOf(bitmap.data())}});
    project().settings.dateFormat = DateFormat::American;

    Pdf pdf;
    drive([&] { previewReport(app, "COMPANIES", companies(1)); }, previewInto(pdf));

    EXPECT_THAT(pdf.text(), StartsWith("TEST PROJECT\nCompanies\n"));
    // The month comes first here; with the day first the same date would read 05/03/2024.
    EXPECT_THAT(pdf.text(), HasSubstr("1 company\nPrinted 03/05/2024"));
    EXPECT_EQ(pdf.pictureCount(), 1);
}

TEST_F(Reporting, ThePreviewTurnsPagesAndZooms)
{
    const Script browse = [](Driver& preview) {
        ASSERT_TRUE(preview.labels().contains("of 4"));
        EXPECT_FALSE(preview.isEnabled("Previous Page"));
        preview.press(Qt::Key_PageDown);
        EXPECT_EQ(preview.text("Page"), "2");
        preview.press(Qt::Key_Home);
        EXPECT_EQ(preview.text("Page"), "1");
        // A number beyond the end leads to the last page, so 99 becomes 4.
        preview.type("Page", "99");
        preview.press(Qt::Key_Return);
        EXPECT_EQ(preview.text("Page"), "4");
        EXPECT_FALSE(preview.isEnabled("Next Page"));

        preview.click("Zoom In");
        EXPECT_TRUE(preview.labels().contains("125%"));
        preview.click("Whole Page");
        preview.click("Zoom Out");
        EXPECT_TRUE(preview.labels().contains("75%"));
    };
    drive([&] { previewReport(app, "COMPANIES", companies(80)); }, {"PREVIEW", browse});
}

TEST_F(Reporting, ThePreviewSavesAndPrintsAndSurvivesFailuresOfBoth)
{
    app.workstation.ini.printerName = "Upstairs";
    makeFile("C:\\Blocked");
    // Used up in this order, one for each click on Save or Print. The second path lies below a
    // file named Blocked, so it cannot be written, and the empty one is a picker that the user
    // cancels.
    dialogs.picks = {"C:\\List.pdf", "C:\\Blocked\\List.pdf", std::nullopt, "Downstairs", "Downstairs"};

    const Script output = [&](Driver& preview) {
        preview.click("Save as PDF...");
        EXPECT_THAT(Pdf(files::read("C:\\List.pdf")).text(), HasSubstr("ACME Ltd"));
        preview.click("Save as PDF...");
        EXPECT_TRUE(dialogs.last().text.contains("List.pdf"));

        preview.click("Print...");
        EXPECT_THAT(desktop.printed, IsEmpty());
        preview.click("Print...");
        // The picker starts at the printer from the ini, but the job goes to the one picked.
        EXPECT_EQ(dialogs.pickerStarts.last(), "Upstairs");
        ASSERT_THAT(desktop.printers, ElementsAre("Downstairs"));
        EXPECT_THAT(Pdf(files::read(desktop.printed[0])).text(), HasSubstr("ACME Ltd"));

        desktop.works = false;
        preview.click("Print...");
        EXPECT_TRUE(dialogs.last().text.startsWith("Corvanelle is unable to print"));
        EXPECT_TRUE(preview.isOpen());
    };
    drive([&] { previewReport(app, "COMPANIES", companies(1)); }, {"PREVIEW", output});
}

TEST_F(Reporting, EscAbandonsALongReport)
{
    // Refuses at the first question. The single notice shows that the work ended there, and the
    // empty Visits that no preview is expected.
    dialogs.onKeepGoing = [] { return false; };

    drive([&] { previewReport(app, "COMPANIES", companies(5000)); }, Visits{});

    EXPECT_THAT(dialogs.notices, ElementsAre("Preparing the report... 40% (Esc to stop)"));
}

} // namespace
} // namespace corvanelle::test
