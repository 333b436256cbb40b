#include "system/stress/clerk.h"

#include "attachments/attachments.h"
#include "distribution/recipients.h"
#include "platform/base/error.h"
#include "platform/files/paths.h"
#include "register/editing.h"
#include "register/operations.h"
#include "register/recording.h"
#include "system/stress/journal.h"

#include <thread>

namespace corvanelle::test {
namespace {

QString titleOf(const Document& document)
{
    return document[kalin::DOCTITLE];
}

} // namespace

Clerk::Clerk(int number, const QString& dataLocation)
    : number_(number), desk_(QString("C:\\Desks\\%1\\").arg(number)), random_(number)
{
    desk_.enter(dataLocation);
    desk_.logIn("ADMIN");
}

void Clerk::work()
{
    const std::array tasks{&Clerk::file,       &Clerk::file,   &Clerk::file,   &Clerk::move,
                           &Clerk::move,       &Clerk::attach, &Clerk::attach, &Clerk::distribute,
                           &Clerk::distribute, &Clerk::remove, &Clerk::goBack};
    for (;;) {
        desk_.dialogs = {};
        desk_.dialogs.answers = {Answer::Yes, Answer::Yes};
        desk_.dialogs.whileShown = std::bind_front(&Clerk::listen, this);
        try {
            std::invoke(tasks.at(random_.bounded(int{tasks.size()})), this);
        } catch (const Error& error) {
            note(error);
            if (error.isShareFailure()) // he reads the message before he tries again
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void Clerk::serve(int number, const QString& dataLocation)
{
    for (;;) {
        try {
            Clerk(number, dataLocation).work();
        } catch (const Error& error) {
            note(error);
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

void Clerk::note(const Error& error)
{
    if (error.isShareFailure())
        journal::note("refused", error.message());
    else
        journal::note("error", error.message() + " (" + error.origin().procedure + ')');
}

void Clerk::file()
{
    const QString file = receiveFile();
    const Details details{.direction = anyDirection(),
                          .company = anyOf(companies),
                          .owner = anyOf(users),
                          .date = desk_.clock.today(),
                          .category = "GENERAL",
                          .title = files::stemOf(file),
                          .comments = "About " + files::stemOf(file)};
    if (recordFile(desk_.app, details, PickedFile::of(file)))
        journal::note("filed", details.title);
}

void Clerk::move()
{
    const Document document = anyRecentDocument();
    if (!document)
        return;
    Details details = detailsOf(document);
    details.company = anyOf(companies);
    details.isPublic = random_.bounded(4) != 0;
    const QString from = getDocumentLocation(desk_.project(), document);
    Document saved;
    try {
        saved = saveDetails(desk_.app, document, details, Purpose::Edit);
    } catch (const Error& error) {
        journal::note("trace", titleOf(document) + " not moved from " + from + " by " + QString::number(number_) +
                                   ": " + error.message());
        throw;
    }
    if (saved) {
        journal::note("moved", titleOf(document));
        journal::note("trace", titleOf(document) + " moved from " + from + " to " +
                                   getDocumentLocation(desk_.project(), saved) + " by " + QString::number(number_));
    }
}

void Clerk::attach()
{
    const Document document = anyRecentDocument();
    const QString file = receiveFile();
    if (addAttachment(desk_.app, document.key(), PickedFile::of(file), [](const QString&) {}) && isStillThere(document))
        journal::note("attached", titleOf(document) + ' ' + files::stemOf(file));
}

void Clerk::distribute()
{
    const Document document = anyRecentDocument();
    const QString user = anyOf(users);
    if (document && addRecipient(desk_.app, document.key(), user, Reason::Action) && isStillThere(document))
        journal::note("distributed", titleOf(document) + ' ' + user);
}

// The number may have passed to another document by the time that he is asked, and it is that one which then goes.
void Clerk::remove()
{
    const Document document = anyRecentDocument();
    Document asked;
    desk_.dialogs.whileShown = [&](const Message& message) {
        listen(message);
        if (message.caption == "Are You Sure" && (asked = findDocument(desk_.project(), document.key())))
            journal::note("removing", titleOf(asked));
    };
    if (removeDocument(desk_.app, document.key(), Caller::Hub) && asked && titleOf(asked) == titleOf(document))
        journal::note("removed", titleOf(asked));
}

// To the main menu, which sets the tables aside; the next task takes them up again.
void Clerk::goBack()
{
    desk_.project().setTablesAside();
}

Direction Clerk::anyDirection()
{
    return random_.bounded(2) == 0 ? Direction::Outgoing : Direction::Incoming;
}

QString Clerk::anyOf(const QStringList& choices)
{
    return choices[random_.bounded(choices.size())];
}

Document Clerk::anyRecentDocument()
{
    const Direction direction = anyDirection();
    const std::vector<Row> recent =
        documentTable(desk_.project(), direction).rows(traitsOf(direction).byNumber).reversed().take(8);
    return {direction, recent.empty() ? Row() : recent[random_.bounded(static_cast<int>(recent.size()))]};
}

QString Clerk::receiveFile()
{
    const QString name = QString("F%1-%2-").arg(number_).arg(++filesReceived_);
    return makeFile(desk_.app.workstation.ini.incoming + name + anyOf({".PDF", ".DOCX"}), name.toUtf8());
}

// If so, its number has meant no other document in the meantime.
bool Clerk::isStillThere(const Document& document)
{
    return static_cast<bool>(reread(desk_.project(), document));
}

void Clerk::listen(const Message& message)
{
    if (message.buttons == Message::Buttons::Ok)
        journal::note("told", message.text.section('\n', 0, 0));
}

} // namespace corvanelle::test
