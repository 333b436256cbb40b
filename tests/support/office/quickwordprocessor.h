#pragma once

#include "platform/wordprocessor/wordprocessor.h"

#include <optional>

namespace corvanelle::test {

// A word processor whose documents are plain UTF-8 text, a line for each paragraph.
class QuickWordProcessor : public WordProcessor {
public:
    bool absent = false;
    std::optional<int> diesAfterMerges;

    int starts() const { return starts_; }
    bool running() const { return running_; }

    void awaitReady() override;
    QByteArray create(const LetterLayout& layout) override;
    QByteArray replaceText(const QString& file, const std::vector<Replacement>& replacements) override;
    QByteArray render(const QString& file) override;

private:
    void start(const QString& program) override;
    void quit() override { running_ = false; }

    int starts_ = 0;
    int merges_ = 0;
    bool running_ = false;
};

} // namespace corvanelle::test
