/*
 * Prints the company and contact lists and the address labels to previews and examines the
 * resulting PDF. Lists are checked by their text; labels are checked by where each word lies,
 * which Sheet translates into label positions. The fixture holds an active company with a selected
 * contact, a ceased company with a ceased contact, and a logo, and choose() opens the dialog from
 * which every report starts.
 */
#include "companies/companyforms.h"
#include "library/logo.h"
#include "support/forms/preview.h"

#include <QBuffer>

#include <set>

namespace corvanelle::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The makers' measures of a sheet.
struct Sheet {
    QString button;
    QString form;
    // The rows of one column; a sheet has two columns. The measures are millimetres: for the first
    // sheet 12.9 + 8 * 33.9 + 12.9 gives 297, the height of A4.
    int rows;
    double top;
    double height;

    // The positions, counted down each column from 1, that have text; 0 stands for text that is on no label.
    std::set<int> printedOn(const Pdf& pdf) const
    {
        std::set<int> positions;
        for (const Pdf::Word& word : pdf.words()) {
            // Searches from the last label down to 0. A label must contain the whole box of a
            // word, so text that runs over an edge gives 0 and makes a comparison with the
            // expected positions fail.
            int position = 2 * rows;
            while (position > 0 && !label(position - 1).contains(word.box))
                --position;
            positions.insert(position);
        }
        return positions;
    }

    // Indexes count from 0, down the left column and then down the right. With 7 rows, index 9
    // lies in the right column, row 9 % 7 = 2, and its top is 15.15 + 2 * 38.1 = 91.35.
    QRectF label(int index) const { return {index < rows ? 4.65 : 106.25, top + index % rows * height, 99.1, height}; }
};

const std::array sheets = {Sheet{"Label (16 per A4 Sheet)", "LABELS7162", 8, 12.9, 33.9},
                           Sheet{"Label (14 per A4 Sheet)", "LABELS", 7, 15.15, 38.1},
                           Sheet{"Label (8 per A4 Sheet)", "LABELS7165", 4, 13.1, 67.7}};

class ContactReports : public Office {
protected:
    ContactReports()
    {
        // By name this company comes before Archer & Bell, by reference BRICK comes after A&B. The
        // company list is expected in the order of names and the contact lists in the order of
        // references, so mixing the two up shows.
        addCompany("BRICK", {{kalcomp::NAME, "Abbey Brickworks"}, {kalcomp::FLAG, true}});
        addContact("BRICK", "SMITH", {{kalcont::FLAG, true}});

        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkRed);
        QBuffer bitmap;
        logo.save(&bitmap, "BMP");
        // The logo is stored as a picture object made from the bitmap's bytes, not as the bare
        // bitmap.
        project().kalpj().update(project().kalpj().rows().first(), {{kalpj::LOGO, pictureObjectOf(bitmap.data())}});
    }

    void choose(const Script& script)
    {
        drive([&] { showContactReports(app, project().kalcomp().rows(KALCOMP2), company, contact); },
              {"REPORT", script});
    }

    // Has to be declared before company and contact, whose initialisers use it. Its long first
    // line and six lines in all test the room on a label.
    const QString address = "Unit 14, The Old Maltings Business and Technology Park\r\nCanal Wharf\r\nHolbeck\r\n"
                            "Leeds\r\nWest Yorkshire\r\nLS11 5PS";
    Row company = addCompany("A&B", {{kalcomp::NAME, "Archer & Bell"}, {kalcomp::ADDRESS, address}});
    Row contact = addContact("A&B", "JONES",
                             {{kalcont::ADDRESS, address},
                              {kalcont::POSITION, "Contracts Manager"},
                              {kalcont::TELNO, "0113 496 0000"},
                              {kalcont::EMAIL, "jones@archer-and-bell.example"},
                              {kalcont::COMMENTS, "Prefers letters"}});
};

TEST_F(ContactReports, TheListsCoverWhatTheirButtonsSayAndMarkCeasedEntries)
{
    choose([](Driver& chooser) {
        EXPECT_EQ(chooser.focused(), "Full, Detailed List of All Contacts");
        EXPECT_THAT(previewOf(chooser, "List Companies").text(),
                    ContainsRegex("Abbey Brickworks\n.Correspondence ceased.*Archer & Bell.*LS11 5PS\n2 companies"));

        const auto all = ContainsRegex("Archer & Bell .A&B.\n.*Jones Contact.*BRICK. .Correspondence ceased.\n"
                                       "SMITH Smith Contact\n.Correspondence ceased.\n2 contacts");
        EXPECT_THAT(previewOf(chooser, "Full, Detailed List of All Contacts").text(),
                    AllOf(all, HasSubstr("Prefers letters")));
        // The condensed list has the same contacts and marks as the full one but leaves the
        // address out.
        EXPECT_THAT(previewOf(chooser, "Condensed List All Contacts").text(), AllOf(all, Not(HasSubstr("Leeds"))));
        EXPECT_THAT(previewOf(chooser, "List Contacts for : A&B").text(),
                    AllOf(HasSubstr("Archer & Bell"), HasSubstr("Tel 0113 496 0000"), HasSubstr("\n1 contact\n")));

        // The lists have gone through every contact, and the labels are still of the selected one.
        chooser.click(sheets[2].button,
                      {sheets[2].form, [](Driver& form) {
                           form.click("Whole Sheet");
                           EXPECT_EQ(previewOf(form, "Preview").pages().join("").count("Jones Contact"), 8);
                       }});
    });
}

TEST_F(ContactReports, EachTickStandsForItsLabelOnEverySheet)
{
    const auto tickAndPrint = [](const Sheet& sheet, Driver& form) {
        // With no label ticked the preview is still made, but it has no text.
        EXPECT_THAT(previewOf(form, "Preview").words(), IsEmpty());

        // Takes in the foot of the left column and the head of the right one, where an error in
        // counting would show. With 7 rows these are 2, 7, 8 and 14.
        const std::set<int> ticked{2, sheet.rows, sheet.rows + 1, 2 * sheet.rows};
        for (const int position : ticked)
            form.click(QString("Label %1").arg(position));
        // The logo is included when the form opens, so the first pass expects one picture for each
        // of the four labels. The click at the end of a pass switches it off for the second.
        for (const int logos : {4, 0}) {
            const Pdf pdf = previewOf(form, "Preview");
            EXPECT_EQ(sheet.printedOn(pdf), ticked);
            EXPECT_EQ(pdf.pictureCount(), logos);
            // This is the last line of the address, so finding it four times shows that no label
            // cuts the address short.
            EXPECT_EQ(pdf.pages().join("").count("LS11 5PS"), 4);
            form.click("Include Logo on Labels");
        }
    };
    choose([&](Driver& chooser) {
        for (const Sheet& sheet : sheets)
            chooser.click(sheet.button, {sheet.form, [&](Driver& form) { tickAndPrint(sheet, form); }});
    });
}

TEST_F(ContactReports, WholeSheetFillsEveryLabelAndForgetsTheTicks)
{
    const Script fill = [](Driver& form) {
        form.click("Label 3");
        form.click("Whole Sheet");
        // While the whole sheet is chosen the single labels cannot be ticked; going back enables
        // them again but does not bring back the tick on label 3.
        EXPECT_FALSE(form.isEnabled("Label 1"));
        EXPECT_THAT(sheets[2].printedOn(previewOf(form, "Preview")), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
        form.click("Selected Labels");
        EXPECT_FALSE(form.isTicked("Label 3"));
        EXPECT_TRUE(form.isEnabled("Label 3"));
    };
    choose([&](Driver& chooser) { chooser.click(sheets[2].button, {sheets[2].form, fill}); });
}

} // namespace
} // namespace corvanelle::test
