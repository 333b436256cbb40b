#pragma once

#include "platform/base/error.h"
#include "platform/wordprocessor/letterlayout.h"

namespace corvanelle {

struct Replacement {
    QString tag;
    QString value;
};

// The word processor is absent, has died or does not answer. Its message holds the code that calls for the advice box.
class WordProcessorUnavailable : public Error {
public:
    explicit WordProcessorUnavailable(const QString& reason, Origin origin = Origin())
        : Error(ErrorNumber::Automation, "Automation error 0x80070003: " + reason, origin)
    {}
};

// A word processor that works unseen on .DOC files, and never runs their macros. Paths are in the system's form.
//
// Every operation needs a Use, takes a bounded time, and returns its result as the content of a file: the file that
// it was given is only read. It throws WordProcessorUnavailable, or another Error for a file that cannot be read.
class WordProcessor {
public:
    // Starts the word processor, unless it runs, without waiting for it. It ends with the last use.
    class Use {
    public:
        // An empty `program` stands for the usual one.
        Use(WordProcessor& owner, const QString& program) : owner_(owner)
        {
            owner_.start(program);
            ++owner_.uses_;
        }

        ~Use()
        {
            if (--owner_.uses_ == 0)
                owner_.quit();
        }

        Q_DISABLE_COPY_MOVE(Use)

    private:
        WordProcessor& owner_;
    };

    virtual ~WordProcessor() = default;

    // Returns when the start is complete.
    virtual void awaitReady() = 0;

    virtual QByteArray create(const LetterLayout& layout) = 0;

    // Replaces the tags, in any letter case, in body, tables, headers and footers. Each value is taken literally and
    // in its tag's own type: no tag within it is replaced.
    virtual QByteArray replaceText(const QString& file, const std::vector<Replacement>& replacements) = 0;

    // The document's pages, as a PDF.
    virtual QByteArray render(const QString& file) = 0;

private:
    virtual void start(const QString& program) = 0;
    virtual void quit() = 0;

    int uses_ = 0;
};

} // namespace corvanelle
