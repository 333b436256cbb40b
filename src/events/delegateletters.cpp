/*
 * Writes one letter after another to the flagged delegates of an event. writeToDelegates lists
 * them once at the start, waits for the word processor before each letter and lets writeTo record
 * and print it. What writeTo returns decides whether the loop goes on or ends with the box of
 * reportStop.
 */
#include "events/delegateletters.h"

#include "events/delegations.h"
#include "events/eventreports.h"
#include "library/letters.h"
#include "library/lookups.h"
#include "register/recording.h"

namespace corvanelle {
namespace {

enum class Outcome { Printed, NotPrinted, EndsTheRun };

// The details come by value, so each letter starts from the shared ones and no recipient carries
// over to the next.
Outcome writeTo(App& app, const Row& delegation, Details details)
{
    details.company = delegation[kaldeleg::COMPREF];
    details.contact = delegation[kaldeleg::NAMEREF];
    details.address = findContact(app.project(), details.company, details.contact)[kalcont::ADDRESS];

    // Recording comes first because the merge needs the document row, the model and the file that
    // it yields.
    const Letter letter = recordLetter(app, details);
    if (!letter.document)
        return Outcome::EndsTheRun;
    // Without a file there is nothing to merge. Only this letter is passed over, whereas a missing
    // document ends the run.
    if (letter.file.isEmpty())
        return Outcome::NotPrinted;
    switch (mergeLetter(app, letter.document.row, *letter.model, letter.file, AfterMerging::Print)) {
    case MergeResult::Done: return Outcome::Printed;
    case MergeResult::Failed: return Outcome::NotPrinted;
    case MergeResult::WordProcessorFailed: break;
    }
    return Outcome::EndsTheRun;
}

void reportStop(App& app, const Row& delegation, int printed, int letters)
{
    const QString name = delegateName(app.project(), delegation[kaldeleg::COMPREF], delegation[kaldeleg::NAMEREF]);
    app.dialogs.warn(QString("The run has stopped at the letter to %1.\nLetters printed: %2 of %3.")
                         .arg(name, QString::number(printed), QString::number(letters)),
                     "Problem");
}

} // namespace

LetterRun writeToDelegates(App& app, const Row& event, const Details& shared,
                           const std::function<void(int letter, int letters)>& progress)
{
    std::vector<Row> flagged = delegationsOf(app.project(), event).toVector();
    std::erase_if(flagged, [](const Row& delegation) { return !delegation[kaldeleg::FLAG]; });
    const auto letters = static_cast<int>(flagged.size());

    const auto use = startWordProcessor(app);
    int printed = 0;
    for (int index = 0; index < letters; ++index) {
        progress(index + 1, letters);
        const bool ready = awaitWordProcessor(app);
        // Only before the first letter is it true that nothing was recorded. If the wait fails at
        // the third of five, the box says 2 of 5, provided both earlier letters were printed.
        if (!ready && index == 0)
            return LetterRun::NotStarted;

        const Outcome outcome = ready ? writeTo(app, flagged[index], shared) : Outcome::EndsTheRun;
        if (outcome == Outcome::EndsTheRun) {
            reportStop(app, flagged[index], printed, letters);
            return LetterRun::Stopped;
        }
        printed += outcome == Outcome::Printed ? 1 : 0;
    }
    return LetterRun::Complete;
}

} // namespace corvanelle
