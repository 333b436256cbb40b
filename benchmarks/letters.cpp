/*
 * Times fifty letters made by the program, taken per letter, against one conversion of the same
 * template by soffice. A single run object serves both sides: its constructor enters a copied
 * project, makes the template and converts it once, and both sides then start from that template.
 * None of this preparation falls within the measured time.
 */
#include "library/letters.h"

#include "frame/case.h"
#include "frame/desk.h"
#include "frame/projects.h"
#include "library/fileutils.h"
#include "platform/files/paths.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

namespace corvanelle::bench {
namespace {

constexpr int lettersInRun = 50;

class LetterRun {
public:
    LetterRun()
    {
        app_.workstation = desk_.app.workstation;
        app_.enterProject(desk_.app.project().dataLocation());
        makeTemplate(app_, "BENCH", "Letter", AfterMaking::Nothing);
        // The yardstick is measured with a profile that is made already.
        convertOne();
    }

    // The start of the word processor is part of the run.
    void makeAll()
    {
        // Held until the loop ends, so one start serves all fifty letters and each bears a
        // fiftieth of it.
        const auto use = startWordProcessor(app_);
        for (const Row& document : app_.project().kalin().rows(KALIN3).take(lettersInRun)) {
            const QString number = document[kalin::DOCNO];
            const QString file = app_.project().dataLocation() + "Attachments\\" + number + ".DOC";
            if (!copyFile(templateFile(app_.project(), "BENCH"), file) ||
                updateDocument(app_, number, file) != MergeResult::Done)
                throw std::runtime_error("A letter was not made");
        }
    }

    void convertOne()
    {
        QProcess office;
        office.start("soffice",
                     {"-env:UserInstallation=" + QUrl::fromLocalFile(scratch_.filePath("profile")).toString(),
                      "--headless", "--convert-to", "doc", "--outdir", scratch_.path(),
                      files::hostPath(templateFile(app_.project(), "BENCH"))});
        // Removing the result proves that it was made, and leaves none that a later run could take
        // for its own.
        if (!office.waitForFinished(-1) || !QFile::remove(scratch_.filePath("BENCH.doc")))
            throw std::runtime_error("soffice converted nothing");
    }

private:
    // A copy, since the letters are written into its Attachments folder. It must stand before
    // app_, which is built from its parts and from desktop_.
    Desk desk_{copyOf(projectOf(smallProject))};
    NoDesktop desktop_; // both sides stop at the finished file
    App app_{desk_.app.dialogs, desktop_, desk_.writer, desk_.clock};
    QTemporaryDir scratch_;
};

const Case letters("letters", 0.1, [] {
    auto run = std::make_shared<LetterRun>();
    return Comparison{.ours = [=] { return secondsOf([&] { run->makeAll(); }) / lettersInRun; },
                      .yardstick = [=] { return secondsOf([&] { run->convertOne(); }); },
                      .runs = 5};
});

} // namespace
} // namespace corvanelle::bench
