#pragma once

#include "platform/desktop/desktop.h"
#include "platform/wordprocessor/wordprocessor.h"

namespace corvanelle {

// The real desktop: xdg-open opens, lp prints what the word processor has rendered, and windows are found through X.
// A .DOC or .DOCX file opens in LibreOffice Writer instead, with the writing profile, where it can be there.
class SystemDesktop : public Desktop {
public:
    explicit SystemDesktop(WordProcessor& wordProcessor) : wordProcessor_(wordProcessor) {}

    bool open(const QString& file) override;
    bool print(const QString& file, const QString& printer) override;
    bool start(const QString& program, const QStringList& arguments) override;
    bool forceForegroundWindow(const QString& title) override;

private:
    WordProcessor& wordProcessor_;
};

} // namespace corvanelle
