/*
 * Declares the class that carries a LetterLayout into a UNO text document. One public call takes
 * the whole layout; the private steps split it into columns, paragraphs and runs, and write to the
 * XText they are handed, so a step is not tied to one text area.
 */
#pragma once

#include "platform/wordprocessor/letterlayout.h"
#include "uno.h"

#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

namespace corvanelle {

// Types a layout into an empty document, on A4.
class Typist {
public:
    Typist(const Reference<css::uno::XComponentContext>& context, const Reference<css::text::XTextDocument>& document)
        : context_(context), document_(document)
    {}

    void type(const LetterLayout& layout);

private:
    using Text = Reference<css::text::XText>;
    using Content = Reference<css::text::XTextContent>;

    void typeColumns(const Text& text, const LetterLayout::Columns& columns);
    void typeParagraphs(const Text& text, const LetterLayout::Text& paragraphs);
    void typeRun(const Text& text, const LetterLayout::Run& run);

    Content make(const OUString& service);
    Content makeField(LetterLayout::Run::Kind kind);
    Content makePicture(const QString& file);
    Any style(const OUString& family, const OUString& name);

    // Both references are counted, so the context and the document live at least as long as this
    // object.
    Reference<css::uno::XComponentContext> context_;
    Reference<css::text::XTextDocument> document_;
};

} // namespace corvanelle
