#include "office.h"

#include "typist.h"

#include <QHash>
#include <QRegularExpression>

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XSearchable.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <thread>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;
using css::text::XTextDocument;

Reference<css::uno::XComponentContext> connect(const QString& connection)
{
    // Set only now: the word processor, which may be another installation's, must not inherit it.
    qputenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" OFFICE_HOME "/program/fundamentalrc");
    const auto resolver = css::bridge::UnoUrlResolver::create(cppu::defaultBootstrap_InitialComponentContext());
    for (;;) {
        try {
            return as<css::uno::XComponentContext>(
                resolver->resolve(unoText("uno:" + connection + "StarOffice.ComponentContext")));
        } catch (const css::connection::NoConnectException&) {
            std::this_thread::sleep_for(50ms);
        } catch (const css::uno::RuntimeException&) {
            // It ended while we were reaching it, and is being started again.
            std::this_thread::sleep_for(50ms);
        }
    }
}

// A pattern that matches the text itself.
QString literally(const QString& text)
{
    QString pattern;
    for (const QChar character : text) {
        if (QStringView(uR"(\^$.|?*+()[]{})").contains(character))
            pattern += '\\';
        pattern += character;
    }
    return pattern;
}

// One search finds every tag before any is changed, so a value is never searched again: it may hold any tag,
// its own among them.
void wordReplaceText(const Reference<XTextDocument>& document, const std::vector<Replacement>& replacements)
{
    if (replacements.empty())
        return;
    static const QRegularExpression lineBreak("\r?\n");
    QHash<QString, OUString> values;
    QStringList tags;
    for (const auto& [tag, value] : replacements) {
        values.insert(tag.toUpper(), unoText(QString(value).replace(lineBreak, "\r")));
        tags << literally(tag);
    }

    const auto searchable = as<css::util::XSearchable>(document);
    const auto search = searchable->createSearchDescriptor();
    setProperty(search, "SearchCaseSensitive", false);
    setProperty(search, "SearchRegularExpression", true);
    search->setSearchString(unoText(tags.join('|')));
    const auto hits = searchable->findAll(search);
    for (sal_Int32 index = hits->getCount() - 1; index >= 0; --index) {
        const auto hit = as<css::text::XTextRange>(hits->getByIndex(index));
        hit->setString(values.value(qText(hit->getString()).toUpper()));
    }
}

void store(const Reference<XTextDocument>& document, const QString& file, const OUString& filter)
{
    as<css::frame::XStorable>(document)->storeToURL(urlOf(file), options({option("FilterName", filter)}));
}

} // namespace

Office::Office(const QString& connection)
    : context_(connect(connection)), desktop_(css::frame::Desktop::create(context_))
{}

void Office::carryOut(const Request& request)
{
    using Operation = Request::Operation;
    const bool isNew = request.operation == Operation::Create;
    const auto document = load(isNew ? OUString("private:factory/swriter") : urlOf(request.source));

    // Otherwise the pages are laid out anew after every change.
    document->lockControllers();
    if (isNew)
        Typist(context_, document).type(request.layout);
    else if (request.operation == Operation::ReplaceText)
        wordReplaceText(document, request.replacements);
    document->unlockControllers();

    store(document, request.target,
          request.operation == Operation::Render ? OUString("writer_pdf_Export") : OUString("MS Word 97"));
    as<css::util::XCloseable>(document)->close(true);
}

Reference<XTextDocument> Office::load(const OUString& url)
{
    // Read-only, which also saves a lock file: the work is stored under another name.
    const auto unseenAndInert = options({option("Hidden", true), option("ReadOnly", true),
                                         option("MacroExecutionMode", css::document::MacroExecMode::NEVER_EXECUTE),
                                         option("UpdateDocMode", css::document::UpdateDocMode::NO_UPDATE)});
    Reference<XTextDocument> document(desktop_->loadComponentFromURL(url, "_blank", 0, unseenAndInert),
                                      css::uno::UNO_QUERY);
    if (!document.is())
        throw css::uno::RuntimeException("It is damaged, or is no text document.");
    return document;
}

} // namespace corvanelle
