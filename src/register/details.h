#pragma once

#include "library/app.h"
#include "library/folderrule.h"

#include <array>

namespace corvanelle {

// What a user says about a document, in whichever form.
struct Details {
    Direction direction = Direction::Outgoing;
    QString company;
    QString contact;
    QString type;
    QString owner; // the originator, or the addressee
    QDate date;
    QString category;
    QString title;
    QString theirRef;
    std::array<QString, 4> keywords;
    QString address; // of an outgoing document only
    QString comments;
    QString enqNo;
    QString jobNo;
    bool isPublic = true;
    bool secure = false; // wins over isPublic
};

// What the forms for a new document start with: today, the first category and the usual owner.
Details newDetails(const App& app, Direction direction);

Details detailsOf(const Document& document);
Placement placementOf(const Details& details);

// The values that every form which saves a document writes: all but its correspondents, type, comments and privacy.
Values commonValues(const User& user, const Details& details);
Values privacyValues(const Details& details);

// The forms that take these details.
enum class Purpose { Compose, DelegateLetters, Introduce, Register, CopyTo, Edit, EditFromList };

// A box that has to be filled.
enum class Detail { Company, Contact, Type, Date, Category, Title, Keywords };

struct Omission {
    Detail detail;
    QString message;
};

std::optional<Omission> firstOmission(Purpose purpose, const Details& details);

} // namespace corvanelle
