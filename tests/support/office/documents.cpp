// The builders of Office that make documents and their files.

#include "library/documentlookups.h"
#include "library/storedfiles.h"
#include "library/texts.h"
#include "support/office/office.h"

namespace corvanelle::test {
namespace {

// The order counts: `more` goes behind the defaults, so that the caller's value prevails for a
// field that is in both.
Values joined(Values values, const Values& more)
{
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// Looks at the last row alone, so the rows must come in the order of that number: after "0041" the
// next is 42.
int numberAfter(const Rows& rows, const TextField& field)
{
    return val(rows.last()[field]) + 1;
}

void makeFileOf(const Project& project, const Document& document, const StoredName& name)
{
    // The name serves as path and as content, so a test can tell from the bytes which document a
    // file came from.
    makeFile(getDocumentLocation(project, document) + name.text(), name.text().toUtf8());
}

} // namespace

Document Office::addOutgoing(const Values& more)
{
    // The extension goes in front of `more`, so a caller can still choose another one.
    return addDocument(Direction::Outgoing, joined({{kalin::ATTEXT, "DOC"}}, more));
}

Document Office::addIncoming(const Values& more)
{
    return addDocument(Direction::Incoming, joined({{kalin::ATTEXT, "PDF"}}, more));
}

Document Office::addCopy(const Document& parent, const Values& more)
{
    // A copy takes its number from the same table and order as other outgoing documents, not from
    // its parent. The parent's row is handed to append() beside the values, so `own` lists only
    // what sets the copy apart. No file is made for it.
    Table& table = project().kalin();
    const Values own{{kalin::DOCNO, paddedNumber(numberAfter(table.rows(KALIN3), kalin::DOCNO))},
                     {kalin::DOCPARENT, parent.number()},
                     {kalin::COMPREF, "OTHER"},
                     {kalin::NAMEREF, "SMITH"}};
    return {Direction::Outgoing, table.append(parent.row, joined(own, more))};
}

Row Office::addAttachment(const Document& document, const Values& more)
{
    // Counts among this document's attachments only, so numbering is separate for each document.
    const int number = numberAfter(attachmentsOf(project(), document.key()), kalatt::ATTNO);
    // COMPREF takes the marker of the document's key here, not the code of a company.
    Row row = project().kalatt().append(joined({{kalatt::COMPREF, document.key().marker()},
                                                {kalatt::DOCNO, document.number()},
                                                {kalatt::ATTNO, paddedNumber(number)},
                                                {kalatt::ORIGNAME, QString("Enclosure %1").arg(number)},
                                                {kalatt::ATTEXT, "PDF"}},
                                               more));
    // The name is built from the appended row, so that it follows what `more` changed, such as the
    // extension.
    makeFileOf(project(), document, attachmentName(row));
    return row;
}

Document Office::addDocument(Direction direction, const Values& more)
{
    // The direction decides the table, its order by number, and which fields hold the owner, the
    // contact and the date. The rest of the row is the same for both.
    const DirectionTraits& traits = traitsOf(direction);
    Table& table = documentTable(project(), direction);
    const int number = numberAfter(table.rows(traits.byNumber), kalin::DOCNO);
    // One number feeds several fields: after document 41 the reference is "42/ADMIN" and the title
    // "Title 42", while DOCNO gets the padded form.
    const Values usual{{kalin::DOCNO, paddedNumber(number)},
                       {kalin::DOCREF, QString("%1/ADMIN").arg(number)},
                       {traits.owner, "ADMIN"},
                       {kalin::ENTEREDBY, "ADMIN"},
                       {kalin::COMPREF, "ACME"},
                       {traits.contact, "JONES"},
                       {traits.date, clock.today()},
                       {kalin::DOCTYPE, "LETTER"},
                       {kalin::CATEGORY, "GEN"},
                       {kalin::DOCTITLE, QString("Title %1").arg(number)},
                       {kalin::KEYWORD1, "GENERAL"},
                       {kalin::DOCPUBLIC, true}};
    Document document{direction, table.append(joined(usual, more))};
    // Asked of the finished row, since `more` may have made it a copy, and a copy gets no file.
    if (!document.isCopy())
        makeFileOf(project(), document, documentName(document.row));
    return document;
}

} // namespace corvanelle::test
