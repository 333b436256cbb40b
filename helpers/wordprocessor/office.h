#pragma once

#include "platform/wordprocessor/request.h"
#include "uno.h"

#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace corvanelle {

// The running word processor, as UNO shows it. Failures are UNO's exceptions.
class Office {
public:
    // Waits until the word processor accepts the connection.
    explicit Office(const QString& connection);

    void carryOut(const Request& request);
    void terminate() { desktop_->terminate(); }

private:
    Reference<css::text::XTextDocument> load(const OUString& url);

    Reference<css::uno::XComponentContext> context_;
    Reference<css::frame::XDesktop2> desktop_;
};

} // namespace corvanelle
