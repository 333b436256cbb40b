#include "library/letters.h"

#include "library/defaulttemplate.h"
#include "library/errors.h"
#include "library/fileutils.h"
#include "library/logo.h"
#include "library/mergetags.h"
#include "library/safenames.h"
#include "platform/desktop/registry.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/files/step.h"

#include <functional>

namespace corvanelle {
namespace {

using namespace std::chrono_literals;

const Registry::ValueName automationServer{"HKEY_CLASSES_ROOT",
                                           R"(CLSID\{000209FF-0000-0000-C000-000000000046}\LocalServer32)"};

// Records the Word location as the server's command, and returns the program that the command then names.
QString registeredProgram(const Workstation& workstation)
{
    Registry registry(workstation.docLocation + "Registry.JSON");
    const QString& location = workstation.ini.oleSetting;
    registry.setKeyValue(automationServer, location.isEmpty() ? QString() : '"' + location + "\" /Automation");
    return registry.keyValue(automationServer).section('"', 1, -2);
}

QString templateIn(const QString& folder, const QString& typeCode)
{
    return folder + "Templates\\" + safeName(typeCode.trimmed()) + ".DOC";
}

bool save(const QString& file, const QByteArray& content)
{
    try {
        files::write(file, content);
        return true;
    } catch (const Error&) {
        return false;
    }
}

// Empty when the database has no logo.
QString writeLogoFile(const App& app)
{
    const QByteArray bitmap = bitmapOf(app.project().kalpj().rows().first()[kalpj::LOGO]);
    if (bitmap.isEmpty())
        return {};
    QString file = app.workstation.tempDir + "tmplogo.bmp";
    files::write(file, bitmap);
    return file;
}

void buildTemplate(App& app, const QString& file, const QString& description)
{
    const auto use = startWordProcessor(app);
    try {
        const QByteArray content = app.wordProcessor.create(defaultTemplate(description, writeLogoFile(app)));
        // Another workstation may have made one in the meantime, and its user may be editing it.
        if (!files::exists(file))
            save(file, content);
    } catch (const WordProcessorUnavailable& failure) {
        usual(app, failure);
    }
}

using Tags = std::function<std::vector<Replacement>()>;

// The word processor reads `source`, and the result is saved as `file`.
MergeResult fillTags(App& app, const Tags& tags, const QString& source, const QString& file)
{
    try {
        app.dialogs.notify("Creating Document...", 10s);
        app.wordProcessor.awaitReady();
        app.dialogs.notify("Updating 'Tags'...", 2s);
        const QByteArray letter = app.wordProcessor.replaceText(source, tags());
        app.dialogs.notify("Saving Document...", 2s);
        if (!save(file, letter)) {
            app.dialogs.warn("Problem Saving " + file, "Problem");
            return MergeResult::Failed;
        }
        app.dialogs.notify("Saved Document...", 2s);
        return MergeResult::Done;
    } catch (const WordProcessorUnavailable& failure) {
        app.dialogs.notify({}, 0s);
        usual(app, failure);
        return MergeResult::WordProcessorFailed;
    }
}

// The file has just been seen or written, so it is not looked for again.
MergeResult handOver(App& app, MergeResult result, const QString& file, AfterMerging after)
{
    const bool printing = after == AfterMerging::Print;
    if (result == MergeResult::Failed || (result == MergeResult::WordProcessorFailed && printing))
        return result;
    const bool handedOver = browseFound(app, file, printing ? Operation::Print : Operation::Open);
    return result == MergeResult::Done && !handedOver ? MergeResult::Failed : result;
}

} // namespace

WordProcessor::Use startWordProcessor(App& app)
{
    return {app.wordProcessor, registeredProgram(app.workstation)};
}

bool awaitWordProcessor(App& app)
{
    try {
        app.wordProcessor.awaitReady();
        return true;
    } catch (const WordProcessorUnavailable& failure) {
        usual(app, failure);
        return false;
    }
}

QString templateFile(const Project& project, const QString& typeCode)
{
    return templateIn(project.dataLocation(), typeCode);
}

bool makeTemplate(App& app, const QString& typeCode, const QString& description, AfterMaking after)
{
    const QString file = templateFile(app.project(), typeCode);
    if (!files::exists(file)) {
        files::makeFolder(files::folderOf(file));
        if (!files::copy(templateIn(app.workstation.whereAmI, typeCode), file))
            buildTemplate(app, file, description);
    }
    if (!files::exists(file)) {
        app.dialogs.warn("Failed to create Template for [" + typeCode.trimmed() + "]", "Problem");
        return false;
    }
    if (after == AfterMaking::Show)
        browser(app, file);
    return true;
}

MergeResult updateDocument(App& app, const QString& docNo, const QString& file, AfterMerging after)
{
    if (!files::exists(file))
        return MergeResult::Failed;

    // Printing needs the word processor as well.
    const auto use = startWordProcessor(app);
    const MergeResult result = fillTags(
        app, [&] { return mergeTags(app, docNo); }, file, file);
    setFileAttr(file, "r");
    return handOver(app, result, file, after);
}

TemplateCopy::TemplateCopy(const App& app, const QString& typeCode)
{
    const QString copy = app.workstation.tempDir + files::ownName("template") + ".DOC";
    // Nobody may write a table whose reader's lock is kept, and a copy can take long.
    const files::Waiting copying;
    if (files::copy(templateFile(app.project(), typeCode), copy))
        file_ = copy;
}

TemplateCopy::~TemplateCopy()
{
    if (!file_.isEmpty())
        files::erase(file_);
}

MergeResult mergeLetter(App& app, const Row& document, const TemplateCopy& model, const QString& file,
                        AfterMerging after)
{
    // The filing made the file under a new name of its own, so it is there and writable.
    const auto use = startWordProcessor(app);
    const MergeResult result = fillTags(
        app, [&] { return mergeTags(app, document); }, model.file(), file);
    return handOver(app, result, file, after);
}

} // namespace corvanelle
