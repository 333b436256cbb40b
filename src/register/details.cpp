/*
 * Converts between stored documents, Details and the values and placement used for saving, and
 * finds what a user has left out. A form starts from newDetails() or detailsOf(); what it reads
 * back goes through firstOmission(), and commonValues(), privacyValues() and placementOf() then
 * each take their part of it. Details may carry both isPublic and secure, so both conversions that
 * use the flags settle that conflict in the same way.
 */
#include "register/details.h"

#include "library/parameters.h"

namespace corvanelle {
namespace {

// Position links this array to Details::keywords: KEYWORD1 belongs to keywords[0] and KEYWORD4 to
// keywords[3], both when reading and when writing.
constexpr std::array keywordFields{kalin::KEYWORD1, kalin::KEYWORD2, kalin::KEYWORD3, kalin::KEYWORD4};

// In the order in which they are checked.
std::vector<Omission> requirements(Purpose purpose, const Details& details)
{
    const Omission selectContact{Detail::Contact, "You must Select a Contact at " + details.company + "."};
    const Omission selectType{Detail::Type, "You must Select the document type"};
    const Omission selectCategory{Detail::Category, "You must select the Document Category"};
    const Omission recipientCompany{Detail::Company, "You must complete the Company of the Recipient"};
    const Omission recipientName{Detail::Contact, "You must complete the Name of the Recipient"};
    const Omission senderCompany{Detail::Company, "You must complete the Company of the Originator"};
    const Omission type{Detail::Type, "You must complete the Document Type"};
    const Omission dateRaised{Detail::Date, "You must complete the Date Raised"};
    const Omission date{Detail::Date, "You must complete the Date"};
    const Omission category{Detail::Category, "You must complete the Document Category"};
    const Omission title{Detail::Title, "You must complete the Document Title/Subject"};
    const Omission keyword{Detail::Keywords, "You must complete one or more Keyword"};

    switch (purpose) {
    case Purpose::Compose: return {selectContact, selectType, dateRaised, selectCategory, title, keyword};
    case Purpose::DelegateLetters: return {selectType, dateRaised, selectCategory, title, keyword};
    case Purpose::Introduce: return {selectContact, selectType, dateRaised, category, title, keyword};
    case Purpose::Register: return {date, category, type, title, keyword};
    case Purpose::CopyTo: return {selectContact};
    case Purpose::EditFromList: return {dateRaised, category, title, keyword};
    case Purpose::Edit: break;
    }
    // Only Edit gets here. Its needs differ by direction: an incoming document must have the
    // originator's company but no contact, while an outgoing one must have both company and name.
    if (details.direction == Direction::Incoming)
        return {senderCompany, date, category, title, keyword};
    return {recipientCompany, recipientName, dateRaised, category, title, keyword};
}

bool isBlank(const QString& text)
{
    // A box holding just spaces counts as empty.
    return text.trimmed().isEmpty();
}

bool lacks(const Details& details, Detail detail)
{
    switch (detail) {
    case Detail::Company: return isBlank(details.company);
    case Detail::Contact: return isBlank(details.contact);
    case Detail::Type: return isBlank(details.type);
    case Detail::Date: return !details.date.isValid();
    case Detail::Category: return isBlank(details.category);
    case Detail::Title: return isBlank(details.title);
    case Detail::Keywords: break;
    }
    // One filled keyword is enough, in whichever box: two blanks, a word and another blank pass.
    return std::ranges::all_of(details.keywords, isBlank);
}

} // namespace

Details newDetails(const App& app, Direction direction)
{
    // An incoming document goes to the default addressee from the parameters. If that is blank, or
    // the document is outgoing, the owner is the current user.
    QString owner;
    if (direction == Direction::Incoming)
        owner = getNotesByRef(app.project(), parameter::defaultAddressee).trimmed();
    return {.direction = direction,
            .owner = owner.isEmpty() ? app.user.code : owner,
            .date = app.clock.today(),
            .category = app.project().kalcat().rows(KALCAT).first()[kalcat::CATCODE]};
}

Details detailsOf(const Document& document)
{
    Details details{.direction = document.direction,
                    .company = document[kalin::COMPREF],
                    .contact = document.contact(),
                    .type = document[kalin::DOCTYPE],
                    .owner = document.owner(),
                    .date = document.date(),
                    .category = document[kalin::CATEGORY],
                    .title = document[kalin::DOCTITLE],
                    .theirRef = document[kalin::OTHREF],
                    .address = document[kalin::ADDRESS],
                    .comments = document[kalin::COMMENTS],
                    .enqNo = document[kalin::ENQNO],
                    .jobNo = document[kalin::JOBNO],
                    .isPublic = document[kalin::DOCPUBLIC],
                    .secure = document[kalin::DOCHIDDEN]};
    // transform() does not check the room in its target, so keywords must have at least as many
    // places as keywordFields.
    std::ranges::transform(keywordFields, details.keywords.begin(),
                           [&](const TextField& field) { return document[field]; });
    return details;
}

Placement placementOf(const Details& details)
{
    // Must agree with privacyValues(): with both flags set, the placement is secure and not
    // public, just as the record will say.
    return {.direction = details.direction,
            .owner = details.owner,
            .isPublic = details.isPublic && !details.secure,
            .secure = details.secure,
            .category = details.category,
            .jobNo = details.jobNo,
            .enqNo = details.enqNo,
            .compRef = details.company};
}

Values commonValues(const User& user, const Details& details)
{
    // The direction decides which date field is written. The department is that of the user passed
    // in, not one carried in the details.
    Values values{{traitsOf(details.direction).date, details.date},
                  {kalin::DEPT, user.dept},
                  {kalin::CATEGORY, details.category},
                  {kalin::DOCTITLE, details.title},
                  {kalin::OTHREF, details.theirRef},
                  {kalin::ENQNO, details.enqNo},
                  {kalin::JOBNO, details.jobNo}};
    for (std::size_t i = 0; i < keywordFields.size(); ++i)
        values.emplace_back(keywordFields.at(i), details.keywords.at(i));
    // For an incoming document the address field is left out of the values altogether, rather than
    // written as empty.
    if (details.direction == Direction::Outgoing)
        values.emplace_back(kalin::ADDRESS, details.address);
    return values;
}

Values privacyValues(const Details& details)
{
    return {{kalin::DOCPUBLIC, details.isPublic && !details.secure}, {kalin::DOCHIDDEN, details.secure}};
}

std::optional<Omission> firstOmission(Purpose purpose, const Details& details)
{
    // The order of the list decides the message: when registering with a valid date but neither
    // category nor title, the user is told of the category.
    for (const Omission& omission : requirements(purpose, details)) {
        if (lacks(details, omission.detail))
            return omission;
    }
    return std::nullopt;
}

} // namespace corvanelle
