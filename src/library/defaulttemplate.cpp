/*
 * Builds a letter's layout as data: runs of text make paragraphs, paragraphs make blocks, and the
 * blocks become the heading, body and footer that defaultTemplate puts together. Tags in square
 * brackets, such as [DATE RAISED], go in as ordinary text and are not filled in here. Only the
 * type's description and the logo file vary between calls.
 */
#include "library/defaulttemplate.h"

#include "library/product.h"

namespace corvanelle {
namespace {

using Alignment = LetterLayout::Alignment;
using Paragraph = LetterLayout::Paragraph;
using Run = LetterLayout::Run;
using Text = LetterLayout::Text;

constexpr int largeType = 28;
constexpr int smallType = 8;

// A paragraph without runs, used as a spacer between blocks.
const Paragraph emptyLine;

Paragraph plain(const QString& text, Alignment alignment = Alignment::Left)
{
    return {{{.text = text}}, alignment};
}

Paragraph bold(const QString& tag, Alignment alignment = Alignment::Left)
{
    return {{{.text = tag, .bold = true}}, alignment};
}

// The space before the tag is part of the bold run, so "Dear" needs none of its own to give "Dear
// [SALUTATION]".
Paragraph labelled(const QString& label, const QString& tag, Alignment alignment = Alignment::Left)
{
    return {{{.text = label}, {.text = ' ' + tag, .bold = true}}, alignment};
}

Text emblem(const QString& logoFile)
{
    // The picture takes the place of the whole text emblem, including its closing empty line. A
    // picture run carries the file's name in its text.
    if (!logoFile.isEmpty())
        return {Paragraph{{{.text = logoFile, .kind = Run::Kind::Picture}}}};
    return {{{{.text = systemName, .bold = true, .italic = true, .points = largeType}}, Alignment::Centre},
            {{{.text = "From Quenvale Limited", .points = smallType}}, Alignment::Centre},
            emptyLine};
}

Text sender()
{
    return {
        bold("[OUR ADDRESS]", Alignment::Right),
        labelled("Telephone: ", "[OUR TELNO]", Alignment::Right),
        labelled("Fax: ", "[OUR FAXNO]", Alignment::Right),
        labelled("Mobile: ", "[OUR MOBILE]", Alignment::Right),
        labelled("e-Mail: ", "[OUR EMAIL]", Alignment::Right),
        labelled("Web: ", "[OUR WEB]", Alignment::Right),
        emptyLine,
    };
}

Text references()
{
    return {
        labelled("Our Ref:", "[OUR REF]", Alignment::Right),
        labelled("Our Enquiry No.:", "[OUR ENQNO]", Alignment::Right),
        labelled("Our Job No.:", "[OUR JOBNO]", Alignment::Right),
        labelled("Date:", "[DATE RAISED]", Alignment::Right),
        labelled("Date:", "[DATE RAISED WORDS]", Alignment::Right),
        labelled("Your Ref:", "[THEIR REF]", Alignment::Right),
    };
}

// "Telephone:" takes one tab and the shorter labels two, to bring their tags into one column.
Text recipient()
{
    return {
        bold("[THEIR FULLNAME]"),
        bold("[THEIR TITLE]"),
        bold("[THEIR FORENAME]"),
        bold("[THEIR SURNAME]"),
        bold("[THEIR POSITION]"),
        bold("[THEIR COMPANY]"),
        bold("[THEIR ADDRESS]"),
        emptyLine,
        labelled("Telephone:\t", "[THEIR TELNO]"),
        labelled("Fax No:\t\t", "[THEIR FAXNO]"),
        labelled("e-Mail:\t\t", "[THEIR EMAIL]"),
        labelled("Web:\t\t", "[THEIR WEB]"),
    };
}

// Each tag is a paragraph of its own, so these two rows of four make eight lines in the letter.
Text signature()
{
    return {
        bold("[FROMFULL]"),          bold("[FROMTITLE]"),      bold("[FROMFORENAME]"), bold("[FROMSURNAME]"),
        bold("[FROMFULLSANSTITLE]"), bold("[FROMSALUTATION]"), bold("[FROMPOSITION]"), bold("[FROMPROFSTAT]"),
    };
}

Text body(const QString& typeDescription)
{
    Text text;
    // Appends a block and then its spacing: recipient() with 3 adds twelve paragraphs and three
    // empty ones.
    const auto add = [&](const Text& lines, int emptyLines) {
        text.insert(text.end(), lines.begin(), lines.end());
        text.insert(text.end(), emptyLines, emptyLine);
    };
    // The order of these calls is the order in the letter. With 0 the recipient follows the
    // references without a gap.
    add(references(), 0);
    add(recipient(), 3);
    add({labelled("Dear", "[SALUTATION]")}, 1);
    add({labelled("Subject: ", "[SUBJECT]")}, 2);
    // The description goes in as it is given, with no change of case: "LETTER" makes "TYPE YOUR
    // LETTER HERE".
    add({plain("TYPE YOUR " + typeDescription + " HERE", Alignment::Justified)}, 3);
    add({plain("Yours sincerely")}, 3);
    add(signature(), 2);
    add({plain("Encl.:")}, 2);
    return text;
}

LetterLayout::Columns footer()
{
    const Paragraph notice{{{.text = systemName + " - correspondence register", .italic = true, .points = smallType}}};
    // The number and the count are runs of their own kinds, without text, so the page has to be
    // put together from four runs. On the third of five pages it reads "Page :3 of 5".
    const Paragraph page{{{.text = "Page :", .points = smallType},
                          {.kind = Run::Kind::PageNumber, .bold = true, .points = smallType},
                          {.text = " of ", .points = smallType},
                          {.kind = Run::Kind::PageCount, .bold = true, .points = smallType}},
                         Alignment::Right};
    // Two columns, each of a single paragraph: the notice keeps the default alignment and the page
    // count stands at the right.
    return {{notice}, {page}};
}

} // namespace

// An empty `logoFile` is allowed and gives the heading in words.
LetterLayout defaultTemplate(const QString& typeDescription, const QString& logoFile)
{
    return {
        .font = "Arial", .heading = {emblem(logoFile), sender()}, .body = body(typeDescription), .footer = footer()};
}

} // namespace corvanelle
