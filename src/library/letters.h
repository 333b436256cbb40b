#pragma once

#include "library/app.h"

// Letters are .DOC files, made from the template of their document type by filling in its merge tags.
// A word processor that fails is reported here, with the advice box, and the caller goes on.
namespace corvanelle {

// Starts the workstation's word processor and returns at once. It runs for as long as the result lives, so a form
// that will make letters keeps one as a member: the start is then over before the user has filled the form in.
[[nodiscard]] WordProcessor::Use startWordProcessor(App& app);

// Waits for the word processor that has been started. False, after the advice, when it cannot be started.
[[nodiscard]] bool awaitWordProcessor(App& app);

// Where the template of a document type lies, or would lie.
QString templateFile(const Project& project, const QString& typeCode);

enum class AfterMaking { Show, Nothing };

// Makes sure that the type has a template: its own, else a copy of the program folder's, else the default one.
// False, after a message, when it has none afterwards.
bool makeTemplate(App& app, const QString& typeCode, const QString& description, AfterMaking after = AfterMaking::Show);

enum class AfterMerging { Open, Print };

enum class MergeResult {
    Done,
    Failed,              // the file is missing, or could not be saved, opened or printed
    WordProcessorFailed, // the tags are unfilled; the letter was still opened, but not printed
};

// Fills the tags of the file from the outgoing document of this number, saves it and makes it writable.
MergeResult updateDocument(App& app, const QString& docNo, const QString& file,
                           AfterMerging after = AfterMerging::Open);

// A copy of a type's template in this workstation's temp folder, taken away again with this object: a letter is
// filed from it and merged from it, so the data folder's template is read once and the filed copy never.
class TemplateCopy {
public:
    TemplateCopy(const App& app, const QString& typeCode);
    ~TemplateCopy();
    Q_DISABLE_COPY_MOVE(TemplateCopy)

    // Empty when the type has no template, or it could not be copied.
    const QString& file() const { return file_; }

private:
    QString file_;
};

// Fills the tags of a letter that has just been filed from `model`, with its row as it was written, saves it over
// the filed copy and opens it. Neither that file nor the row is read again: the filing has just written them.
MergeResult mergeLetter(App& app, const Row& document, const TemplateCopy& model, const QString& file,
                        AfterMerging after = AfterMerging::Open);

} // namespace corvanelle
