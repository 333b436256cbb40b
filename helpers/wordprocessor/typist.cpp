/*
 * Types a letter into an empty text document through UNO. The default styles are set first, then
 * heading, body and footer are typed in that order, each always at the end of its text. Heading
 * and footer are tables of one row and two cells, whose cells are filled by the same paragraph
 * code as the body. Paragraphs break down into runs, and a run becomes a string, a page field or a
 * picture.
 */
#include "typist.h"

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/style/NumberingType.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/PageNumberType.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/VertOrientation.hpp>
#include <com/sun/star/text/XTextTable.hpp>

#include <algorithm>

namespace corvanelle {
namespace {

using namespace css::text;
using Kind = LetterLayout::Run::Kind;

// Lengths are in hundredths of a millimetre.
constexpr sal_Int32 pageWidth = 21000;
constexpr sal_Int32 pageHeight = 29700;
constexpr sal_Int32 topAndBottomMargin = 1500;
constexpr double widestPicture = 8000;
constexpr double tallestPicture = 3000;
// A pixel at 96 to the inch, about 26.46 units.
constexpr double screenPixel = 2540.0 / 96;

sal_Int16 adjustmentOf(LetterLayout::Alignment alignment)
{
    switch (alignment) {
    case LetterLayout::Alignment::Centre: return css::style::ParagraphAdjust_CENTER;
    case LetterLayout::Alignment::Right: return css::style::ParagraphAdjust_RIGHT;
    case LetterLayout::Alignment::Justified: return css::style::ParagraphAdjust_BLOCK;
    default: return css::style::ParagraphAdjust_LEFT;
    }
}

// The lines keep their default width of zero. The flags matter: a line not marked valid is ignored
// when the property is set, and the table would keep its own border there.
css::table::TableBorder2 noBorders()
{
    css::table::TableBorder2 borders;
    borders.IsTopLineValid = borders.IsBottomLineValid = borders.IsLeftLineValid = borders.IsRightLineValid = true;
    borders.IsHorizontalLineValid = borders.IsVerticalLineValid = borders.IsDistanceValid = true;
    return borders;
}

} // namespace

void Typist::type(const LetterLayout& layout)
{
    const Any paragraphs = style("ParagraphStyles", "Standard");
    setProperty(paragraphs, "CharFontName", unoText(layout.font));
    // The size of a default run, so that text without a size of its own matches what typeRun sets
    // for an empty line.
    setProperty(paragraphs, "CharHeight", static_cast<float>(LetterLayout::Run().points));
    setProperty(paragraphs, "CharLocale", css::lang::Locale("en", "GB", ""));

    const Any page = style("PageStyles", "Standard");
    setProperty(page, "Width", pageWidth);
    setProperty(page, "Height", pageHeight);
    setProperty(page, "TopMargin", topAndBottomMargin);
    setProperty(page, "BottomMargin", topAndBottomMargin);
    // Must come before FooterText is asked for below, since a page style has no footer text while
    // its footer is off.
    setProperty(page, "FooterIsOn", true);

    typeColumns(document_->getText(), layout.heading);
    // Writer keeps a paragraph after the heading's table, and the body begins in it.
    typeParagraphs(document_->getText(), layout.body);
    typeColumns(as<XText>(propertyOf(page, "FooterText")), layout.footer);
}

void Typist::typeColumns(const Text& text, const LetterLayout::Columns& columns)
{
    const auto table = as<XTextTable>(make("com.sun.star.text.TextTable"));
    // The size has to be given before the table is inserted; the cells can be reached only
    // afterwards.
    table->initialize(1, 2);
    text->insertTextContent(text->getEnd(), as<XTextContent>(table), false);
    setProperty(table, "TableBorder2", noBorders());
    setProperty(table->getCellByName("A1"), "VertOrient", VertOrientation::TOP);
    typeParagraphs(as<XText>(table->getCellByName("A1")), columns.left);
    typeParagraphs(as<XText>(table->getCellByName("B1")), columns.right);
}

void Typist::typeParagraphs(const Text& text, const LetterLayout::Text& paragraphs)
{
    for (const auto& paragraph : paragraphs) {
        // A text or cell already holds one empty paragraph, so breaks go only between paragraphs:
        // three need two. Comparing addresses finds the first one even when a later one has the
        // same content.
        if (&paragraph != &paragraphs.front())
            text->insertControlCharacter(text->getEnd(), ControlCharacter::PARAGRAPH_BREAK, false);
        // Set after the break, which hands the alignment of the paragraph before on to the new
        // one.
        setProperty(text->getEnd(), "ParaAdjust", adjustmentOf(paragraph.alignment));
        // An empty line must not pass the type of the line before it on to what the user writes there.
        if (paragraph.runs.empty())
            typeRun(text, {});
        for (const auto& run : paragraph.runs)
            typeRun(text, run);
    }
}

// The cursor is collapsed at the end, so what is set on it applies to what is inserted next.
// Weight, posture and height are set for every run, or a plain run after a bold one would turn out
// bold.
void Typist::typeRun(const Text& text, const LetterLayout::Run& run)
{
    const auto end = as<XTextRange>(text->createTextCursorByRange(text->getEnd()));
    setProperty(end, "CharWeight", run.bold ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL);
    setProperty(end, "CharPosture", run.italic ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE);
    setProperty(end, "CharHeight", static_cast<float>(run.points));
    if (run.kind == Kind::Text)
        text->insertString(end, unoText(run.text), false);
    else
        text->insertTextContent(end, run.kind == Kind::Picture ? makePicture(run.text) : makeField(run.kind), false);
}

// Contents come from the document's own factory and show up only once they are inserted into one
// of its texts.
Typist::Content Typist::make(const OUString& service)
{
    return as<XTextContent>(as<css::lang::XMultiServiceFactory>(document_)->createInstance(service));
}

// Expects one of the two page kinds, as typeRun deals with text and pictures itself; anything but
// PageNumber becomes the page count.
Typist::Content Typist::makeField(Kind kind)
{
    Content field = kind == Kind::PageNumber ? make("com.sun.star.text.textfield.PageNumber")
                                             : make("com.sun.star.text.textfield.PageCount");
    setProperty(field, "NumberingType", css::style::NumberingType::ARABIC);
    // Only the page number has this property; setting it on the count would fail.
    if (kind == Kind::PageNumber)
        setProperty(field, "SubType", PageNumberType_CURRENT);
    return field;
}

Typist::Content Typist::makePicture(const QString& file)
{
    const auto graphic =
        css::graphic::GraphicProvider::create(context_)->queryGraphic(options({option("URL", urlOf(file))}));
    const auto pixels = propertyOf(graphic, "SizePixel").get<css::awt::Size>();
    // The smallest factor wins, so both limits hold, the proportions stay and nothing grows beyond
    // its screen size. A picture of 200 by 100 pixels keeps 26.46 and becomes 5292 by 2646; one of
    // 600 by 100 is held to 13.33 by its width and becomes 8000 by 1333.
    const double scale = std::min({screenPixel, widestPicture / pixels.Width, tallestPicture / pixels.Height});

    Content picture = make("com.sun.star.text.TextGraphicObject");
    setProperty(picture, "Graphic", graphic);
    // Anchored like a letter, the picture stands in its line and follows the alignment of the
    // paragraph.
    setProperty(picture, "AnchorType", TextContentAnchorType_AS_CHARACTER);
    setProperty(picture, "Size", css::awt::Size(qRound(pixels.Width * scale), qRound(pixels.Height * scale)));
    return picture;
}

// Takes the programmatic names, which are the same in every interface language. An unknown name
// throws.
Any Typist::style(const OUString& family, const OUString& name)
{
    const auto families = as<css::style::XStyleFamiliesSupplier>(document_)->getStyleFamilies();
    return as<css::container::XNameAccess>(families->getByName(family))->getByName(name);
}

} // namespace corvanelle
