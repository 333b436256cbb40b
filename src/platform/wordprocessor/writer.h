#pragma once

#include "platform/wordprocessor/wordprocessor.h"

#include <chrono>
#include <functional>
#include <memory>

namespace corvanelle {

class HelperLink;
struct Request;

// LibreOffice Writer, driven by a helper program so that neither its crash nor its absence can harm this one.
// It runs with a profile of its own: the Writer that the user has open is never touched.
class Writer : public WordProcessor {
public:
    // The helper lies in the program folder under this name.
    static inline const QString helperName = "CorvanelleWriter.EXE";

    struct Options {
        std::function<void()> whileWaiting; // called several times a second, to keep the windows painted
        std::chrono::seconds patience{60};  // for the start, and for each operation
    };

    explicit Writer(Options options);
    ~Writer() override;

    void awaitReady() override;
    QByteArray create(const LetterLayout& layout) override;
    QByteArray replaceText(const QString& file, const std::vector<Replacement>& replacements) override;
    QByteArray render(const QString& file) override;

private:
    void start(const QString& program) override;
    void quit() override;

    QString receive();
    QByteArray produce(const QString& file, Request request);

    Options options_;
    std::unique_ptr<HelperLink> helper_;
    std::unique_ptr<HelperLink> leaving_; // dismissed, and left to tidy up while the user goes on
    bool ready_ = false;
};

} // namespace corvanelle
