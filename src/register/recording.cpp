/*
 * Adds rows to the register, with or without a file. Letters and picked files go through one
 * shared function, which gathers the field values first and leaves the number and the reference to
 * a callback that the filing runs. A copy record has no file, so it is appended directly under the
 * table's lock. The callers turn the outcome into messages and return the row, which is empty when
 * nothing was recorded.
 */
#include "register/recording.h"

#include "library/documentlookups.h"
#include "library/filing.h"
#include "library/letters.h"
#include "platform/base/codepage.h"
#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/step.h"
#include "register/numbering.h"

namespace corvanelle {
namespace {

Filing record(App& app, Details details, const Intake& intake, const QString& type)
{
    // The owner is filled in before the values and the reference are made from it. The user's code
    // then stands once in the reference, not twice.
    if (details.owner.isEmpty())
        details.owner = app.user.code;
    const DirectionTraits& traits = traitsOf(details.direction);
    Values values = commonValues(app.user, details);
    std::ranges::copy(privacyValues(details), std::back_inserter(values));
    values.insert(values.end(), {{traits.owner, details.owner},
                                 {kalin::ENTEREDBY, app.user.code},
                                 {kalin::COMPREF, details.company},
                                 {traits.contact, details.contact},
                                 {kalin::DOCTYPE, details.type},
                                 {kalin::COMMENTS, details.comments},
                                 {kalin::ATTEXT, type}});

    // The floor and the folder rule read the parameters three times, so their lock is kept until the copy.
    const files::Step reading;
    const int floor = numberFloor(app.project(), details.direction);
    // The number is drawn inside the callback, when the filing asks for the row, and not before.
    // The callback holds values and details by reference and adds to values, so both must outlive
    // the call. Returning nothing means that no number is left.
    return fileDocument(app.project(), placementOf(details), intake, [&]() -> std::optional<Values> {
        const std::optional<int> number = nextNumber(app.project(), details.direction, floor);
        if (!number)
            return std::nullopt;
        values.emplace_back(kalin::DOCNO, paddedNumber(*number));
        values.emplace_back(kalin::DOCREF, documentReference(*number, details, app.user.code));
        return values;
    });
}

bool hasLetter(const Project& project, const Row& parent, const QString& company, const QString& contact)
{
    const auto isRecipient = [&](const Row& row) {
        return row[kalin::COMPREF] == company && row[kalin::NAMEREF] == contact;
    };
    // The parent's own addressee counts as having the letter too, so a copy to them is refused
    // like a second copy to anyone else.
    return isRecipient(parent) || std::ranges::any_of(copiesOf(project, parent[kalin::DOCNO]), isRecipient);
}

} // namespace

Letter recordLetter(App& app, const Details& details)
{
    // The template is copied before a number is drawn, so it is made only when that copy found none.
    auto model = std::make_shared<const TemplateCopy>(app, details.type);
    if (model->file().isEmpty()) {
        const QString description = app.project().kaldtyp().find(KALDTYP1, details.type)[kaldtyp::DESCRIP];
        makeTemplate(app, details.type, description, AfterMaking::Nothing);
        // The first copy was taken before the template existed, so another is needed. If making
        // the template came to nothing, the file name is still empty and the filing below is
        // skipped.
        model = std::make_shared<const TemplateCopy>(app, details.type);
    }
    if (!model->file().isEmpty()) {
        const Filing filing = record(app, details, {model->file()}, "DOC");
        // The model goes out with the letter, so the template copy lives as long as the caller
        // holds it.
        if (filing.row)
            return {{Direction::Outgoing, filing.row}, filing.file, model};
    }

    // Reached without a template, or when filing its copy gave no row. The letter is then recorded
    // without a file, and the user is warned in either case. If the numbers have run out, this
    // attempt gives no row either and the letter returned is false.
    const Filing rowAlone = record(app, details, {}, "DOC");
    if (rowAlone.outcome == Filing::Outcome::NoNumberLeft)
        app.dialogs.warn(noNumberLeft, "Problem");
    else
        app.dialogs.warn("Problem Creating Document", "Problem");
    return {{Direction::Outgoing, rowAlone.row}};
}

Document recordFile(App& app, const Details& details, const PickedFile& file)
{
    const Intake intake{file.path(), Intake::Source::Erase};
    const QString type = files::extensionOf(intake.file).trimmed();
    // The type of an incoming file is stored in capitals, so pdf becomes PDF. An outgoing one
    // keeps its letter case.
    const Filing filing =
        record(app, details, intake, details.direction == Direction::Incoming ? codepage::capitals(type) : type);
    // The folder is remembered even if the filing failed for another reason, but not when the file
    // was missing.
    if (filing.outcome != Filing::Outcome::SourceMissing)
        app.remembered.lastIncoming = files::folderOf(intake.file);
    report(app, filing, intake);
    return {details.direction, filing.row};
}

Document recordCopy(App& app, const QString& parentNumber, const QString& company, const QString& contact)
{
    Project& project = app.project();
    Row copy;
    // The test for an earlier copy, the drawing of the number and the append share one lock.
    // Otherwise two workstations could record the same recipient twice or draw the same number.
    const QString refusal = project.kalin().locked([&]() -> QString {
        const Row parent = project.kalin().find(KALIN3, parentNumber);
        if (!parent)
            return documentGone;
        if (hasLetter(project, parent, company, contact))
            return "This document already copied to [" + contact.trimmed() + "] at [" + company.trimmed() + "]";
        const std::optional<int> number = nextNumber(project, Direction::Outgoing);
        if (!number)
            return noNumberLeft;
        // The fields listed are those that a copy has for itself. The reference is not among them,
        // and none is built for a copy.
        copy = project.kalin().append(parent, {{kalin::DOCNO, paddedNumber(*number)},
                                               {kalin::DOCPARENT, parentNumber},
                                               {kalin::COMPREF, company},
                                               {kalin::NAMEREF, contact},
                                               {kalin::DATERAISED, app.clock.today()}});
        return {};
    });
    if (!copy)
        app.dialogs.warn(refusal, "Problem");
    return {Direction::Outgoing, copy};
}

} // namespace corvanelle
