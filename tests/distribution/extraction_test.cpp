/*
 * Checks which distribution rows a selection extracts and what the report shows of a private
 * document. Both tests store rows and run the extraction on them. The first compares the rows as
 * short codes; the second passes them to the report and reads two of its columns as different
 * users.
 */
#include "distributing.h"
#include "distribution/extraction.h"
#include "library/texts.h"

namespace corvanelle::test {
namespace {

class Extraction : public Office {
protected:
    std::vector<Row> extract(const DistributionSelection& selection)
    {
        return extractDistribution(project(), selection, [](std::size_t) { return true; }).value_or(std::vector<Row>());
    }

    // Gives each row as its recipient and plain document number, in the order extracted: "AL2" is
    // AL's row for document 00000002.
    QString listed(const DistributionSelection& selection)
    {
        QStringList items;
        for (const Row& row : extract(selection))
            items << row[kalis::NAMEREF] + QString::number(val(row[kalis::DOCNO]));
        return items.join(' ');
    }
};

TEST_F(Extraction, EachCriterionNarrowsTheRows)
{
    const QDate first(2024, 2, 1);
    const QDate last(2024, 2, 29);
    const DocumentKey one = addOutgoing().key();
    const DocumentKey two = addOutgoing({{kalin::NAMEREF, "SMITH"}, {kalin::MADEBY, "JONES"}}).key();
    const DocumentKey three = addOutgoing({{kalin::COMPREF, "OTHER"}}).key();
    distribute(app, one, "AL", {{kalis::ISSUDATE, last}, {kalis::READ_DOC, last}});
    distribute(app, two, "AL", {{kalis::ISSUDATE, first}, {kalis::STD_COPY, false}, {kalis::STD_ACTN, true}});
    distribute(app, three, "AL", {{kalis::DEALTWITH, true}});
    // With no issue date this row still passes both date limits. With no reason either, it is
    // missing from `.forAction = false` too, which asks for the information mark and not just for
    // the lack of an action mark.
    distribute(app, one, "ALF", {{kalis::ISSUDATE, QDate()}, {kalis::STD_COPY, false}});
    // No such document was added, so this row turns up in none of the lists.
    distribute(app, {Direction::Outgoing, "00000009"}, "AL");
    distribute(app, addIncoming().key(), "IN");

    // Rows come by recipient, then by issue date: AL's are of 1 February, 29 February and today,
    // hence 2, 1, 3.
    const std::vector<std::pair<DistributionSelection, QString>> cases{
        {{}, "AL2 AL1 AL3 ALF1"},
        {{.recipient = "AL"}, "AL2 AL1 AL3"},
        {{.company = "OTHER"}, "AL3"},
        {{.company = "ACME", .contact = "JONES"}, "AL1 ALF1"},
        {{.issuedFrom = first, .issuedTo = last}, "AL2 AL1 ALF1"},
        {{.issuedFrom = last}, "AL1 AL3 ALF1"},
        {{.read = true}, "AL1"},
        {{.read = false}, "AL2 AL3 ALF1"},
        {{.forAction = true}, "AL2"},
        {{.forAction = false}, "AL1 AL3"},
        {{.dealtWith = true}, "AL3"},
        {{.dealtWith = false}, "AL2 AL1 ALF1"},
        {{.direction = Direction::Incoming, .company = "ACME", .contact = "JONES"}, "IN1"},
    };
    for (const auto& [selection, expected] : cases)
        EXPECT_EQ(listed(selection), expected);
}

TEST_F(Extraction, APrivateTitleAndItsRemarksAreOnlyForThoseWhoMayReadIt)
{
    const Document document = addIncoming({{kalrecd::NAMEREF, "ANN"}, {kalrecd::DOCPUBLIC, false}});
    distribute(app, document.key(), "BOB", {{kalis::COMMENTS, "Too dear"}});
    const DistributionSelection all{.direction = Direction::Incoming};
    const auto shownTo = [&](const QString& user) {
        logIn(user);
        // JONES gets the row as well. The hiding happens in the report's columns, which depend on
        // the user logged in.
        const ReportContent content = distributionReport(app, all, extract(all));
        return content.values.at("title")(content.rows.at(0)) + '/' + content.values.at("remarks")(content.rows.at(0));
    };

    EXPECT_EQ(shownTo("ANN"), "Title 1/Too dear");
    EXPECT_EQ(shownTo("BOB"), "Title 1/Too dear");
    EXPECT_EQ(shownTo("JONES"), "** Private **/");
}

} // namespace
} // namespace corvanelle::test
