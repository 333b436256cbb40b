/*
 * Carries out document operations in a helper process and returns the content of the resulting
 * file. After start has launched the helper, awaitReady takes its first answer; create,
 * replaceText and render then each build a Request for produce, which does the exchange. When the
 * helper fails to answer, receive gives it up, and operations throw until start is called again.
 */
#include "platform/wordprocessor/writer.h"

#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/wordprocessor/helperlink.h"
#include "platform/wordprocessor/request.h"

#include <QScopeGuard>

namespace corvanelle {
namespace {

const QString usualProgram = "soffice";

void putPicturesOnHost(LetterLayout::Text& text)
{
    for (auto& paragraph : text) {
        for (auto& run : paragraph.runs) {
            if (run.kind == LetterLayout::Run::Kind::Picture)
                run.text = files::hostPath(run.text);
        }
    }
}

} // namespace

Writer::Writer(Options options) : options_(std::move(options)) {}

// Defined here because destroying the links needs the full HelperLink, which the header only
// declares.
Writer::~Writer() = default;

void Writer::start(const QString& program)
{
    if (helper_ && !helper_->hasEnded())
        return;
    const QString helper = files::hostPath(files::folderOf(files::programFile()) + helperName);
    helper_ = std::make_unique<HelperLink>(helper, program.isEmpty() ? usualProgram : files::hostPath(program));
    // A new helper owes the answer to its start, which awaitReady has to take before any request
    // is sent.
    ready_ = false;
}

void Writer::quit()
{
    if (!helper_)
        return;
    helper_->dismiss();
    // This replaces a link that was dismissed earlier, whose destructor may first wait up to three
    // seconds for its helper.
    leaving_ = std::move(helper_);
}

void Writer::awaitReady()
{
    if (!helper_ || helper_->hasEnded())
        throw WordProcessorUnavailable("The word processor does not run.");
    // The first answer is taken only once. Left unread, it would pass for the answer to the first
    // request.
    if (!ready_)
        receive();
    ready_ = true;
}

QByteArray Writer::create(const LetterLayout& layout)
{
    Request request{.operation = Request::Operation::Create, .layout = layout};
    // The paths are changed in the request's copy, not in the caller's layout. The binding names
    // every member, so it stops compiling when LetterLayout gains one.
    auto& [font, heading, body, footer] = request.layout;
    for (auto* text : {&heading.left, &heading.right, &body, &footer.left, &footer.right})
        putPicturesOnHost(*text);
    return produce("Template.DOC", std::move(request));
}

QByteArray Writer::replaceText(const QString& file, const std::vector<Replacement>& replacements)
{
    return produce(file, {.operation = Request::Operation::ReplaceText, .replacements = replacements});
}

QByteArray Writer::render(const QString& file)
{
    return produce(file, {.operation = Request::Operation::Render});
}

QString Writer::receive()
{
    try {
        return helper_->receive(options_.patience, options_.whileWaiting);
    } catch (const WordProcessorUnavailable&) {
        // A late answer could be mistaken for that of the next request, so this helper is not used
        // again. After this, helper_ is null.
        quit();
        throw;
    }
}

// The word processor sees only copies in its own folder, so its death leaves neither half a file nor a lock file in
// the document store.
QByteArray Writer::produce(const QString& file, Request request)
{
    awaitReady();
    request.source = helper_->filePath(files::nameOf(file));
    request.target = request.source + ".new";
    // Both paths are worked out now because helper_ may be null by the time tidy runs.
    const QString source = files::systemPath(request.source);
    const QString target = files::systemPath(request.target);
    const auto tidy = qScopeGuard([&] {
        files::erase(source);
        files::erase(target);
    });

    if (request.operation != Request::Operation::Create)
        files::write(source, files::read(file));
    helper_->send(lineOf(std::move(request)));
    if (const QString complaint = receive(); !complaint.isEmpty())
        throw Error(ErrorNumber::Automation, "The word processor cannot work on " + file + ": " + complaint);
    // The content is read before tidy erases the file.
    return files::read(target);
}

} // namespace corvanelle
