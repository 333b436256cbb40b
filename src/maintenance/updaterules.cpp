/*
 * Carries an update from the server's version page to the hand-over to the updater. checkForUpdate
 * reads the server's settings, and UpdateCheck::run chains the steps with &&, so the first false
 * ends the check. The steps pass data on through members: the page names the archive, the
 * downloaded bytes are saved and verified, and the files unpacked from the archive are judged and
 * copied. Their order matters, since nothing is unpacked before the archive's signature has been
 * verified, and nothing is passed on before the program's own has been judged.
 */
#include "maintenance/updaterules.h"

#include "library/fileutils.h"
#include "library/inifile.h"
#include "library/programfiles.h"
#include "maintenance/handover.h"
#include "maintenance/updateserver.h"
#include "maintenance/versionpage.h"
#include "maintenance/zipprogram.h"
#include "platform/base/error.h"
#include "platform/console/batch.h"
#include "platform/files/files.h"
#include "platform/http/http.h"
#include "platform/release/minisign.h"
#include "platform/release/release.h"

namespace corvanelle {
namespace {

// A server may answer with any page at all, and a box has to fit the screen.
QString shortened(const QString& page)
{
    constexpr int mostLines = 20;
    constexpr int mostCharacters = 1500;
    const QString whole = QString(page).remove('\r').trimmed();
    // The lines are cut first, then the characters. A page of 25 short lines gives its first 20
    // and a line of dots, and a single line of 2000 characters gives 1500 and the dots.
    const QString start = whole.section('\n', 0, mostLines - 1).left(mostCharacters);
    return start == whole ? whole : start + "\n...";
}

// Each step is false, after a box, when the check ends with it.
class UpdateCheck {
public:
    UpdateCheck(App& app, UpdateServer server, std::chrono::milliseconds patience)
        : app_(app), server_(std::move(server)), patience_(patience)
    {}

    void run(Console& console, DownloadWatcher& watcher)
    {
        // A user who declines ends the chain as well, but without a further box.
        const bool ready = findUpdate() &&
                           app_.dialogs.ask("There is an Update available (in Zip format)\nDo you want to install it",
                                            "Download Update") &&
                           download(watcher) && save() && verify() && extract(console) && passOn();
        if (ready)
            handOverToUpdater(app_);
    }

private:
    bool stop(const QString& text, const QString& caption = "Problem")
    {
        app_.dialogs.warn(text, caption);
        return false;
    }

    bool findUpdate()
    {
        const http::Reply reply = http::get(server_.root + systemName + "Latest.html", patience_);
        if (reply.body.isEmpty())
            stop("Error:\n" + reply.error);
        page_ = VersionPage::read(QString::fromUtf8(reply.body));

        const QString shown = '\n' + (reply.body.isEmpty() ? reply.error : shortened(QString::fromUtf8(reply.body)));
        if (page_.product.isEmpty())
            return stop("No Update Information found:" + shown, "Problem?");
        // Only the start has to match, so the page may have more text after the product's name.
        if (!page_.product.startsWith(systemName))
            return stop("Update for WRONG PRODUCT found:" + shown);
        if (!page_.isNewer())
            return stop("No Update found:" + shown, "System up-to-date");
        return true;
    }

    // Needs the slash that UpdateServer::read puts at the end of the root. The signature's address
    // is this one with .minisig added.
    QString archiveUrl() const { return server_.root + "shdata/" + page_.archiveName(); }

    bool download(DownloadWatcher& watcher)
    {
        watcher.downloadStarted();
        const http::Reply reply =
            http::get(archiveUrl(), patience_, std::bind_front(&DownloadWatcher::downloaded, &watcher));
        // Told before the body is looked at, so the watcher also hears the end of a download that
        // failed.
        watcher.downloadEnded();
        // Kept in memory for two later steps: save writes these bytes and verify checks them.
        content_ = reply.body;
        return !content_.isEmpty() || stop("Error:\n" + reply.error);
    }

    bool save()
    {
        // The old archive goes first, so that a failed write does not leave an earlier download
        // under this name.
        if (!files::erase(archive_))
            return stop("Problem saving download file locally, unable to delete existing version.");
        try {
            files::write(archive_, content_);
            return true;
        } catch (const Error&) {
            return stop("Problem saving download file locally, unable to write new version to disk.");
        }
    }

    bool verify()
    {
        const http::Reply signature = http::get(archiveUrl() + ".minisig", patience_);
        // The archive's name is checked along with its bytes. A signature that could not be
        // fetched has an empty body and fails here too, and its error is then added to the box.
        if (minisign::verify(server_.publicKey, signature.body, content_, page_.archiveName()))
            return true;
        files::erase(archive_);
        return stop(("The downloaded update failed verification and has been erased.\n" + signature.error).trimmed());
    }

    bool extract(Console& console)
    {
        // With both old files gone, a program found after the batch run must have come out of this
        // archive. A leftover would make a failed extraction look like a success.
        if (!files::erase(program_) || !files::erase(signature_))
            return stop("Unable to erase existing system executable successfully");

        const QString failure = "Unable to extract system executable successfully";
        const Workstation& workstation = app_.workstation;
        const QString batchFile = workstation.whereAmI + "extractIT.BAT";
        try {
            // In a batch file cd alone does not change the current drive, so C: comes before it.
            batch::write(batchFile, {"@ECHO OFF", "ECHO ** Extracting Executable **", "C:", "cd " + workstation.tempDir,
                                     extractCall(workstation, archive_, workstation.tempDir), "Echo *** Done ***"});
            batch::run(batchFile, console);
        } catch (const Error& error) {
            return stop(failure + "\n\n" + error.message());
        }
        // The outcome is judged by whether the program is there, not by anything that the batch
        // run returns.
        return files::exists(program_) ? signsProgram() : stop(failure);
    }

    // The updater and the other workstations check the program itself, by the signature that the archive holds beside
    // it, and install only a later release than the one that runs.
    bool signsProgram()
    {
        const release::Offer offer = release::judge(
            {program_, programFileName, signature_, UpdateServer::settingsFile(app_.workstation)}, programRelease());
        if (offer == release::Offer::Newer)
            return true;
        // A program that was turned down does not stay in the temporary folder under the name that
        // the updater's program bears.
        files::erase(program_);
        return stop(offer == release::Offer::NotNewer
                        ? "The downloaded update holds no later release than this one."
                        : "The downloaded update holds no " + programFileName + " signed beside it as " +
                              signatureFileName + ", and has not been installed.");
    }

    // The signature goes first: a workstation that starts in between finds beside it the program that it runs, which
    // it passes over, and not a new program beside an old signature.
    bool passOn()
    {
        const QString folder = updateFolder(app_.workstation);
        // With no shared folder nothing is copied: the files stay in the temporary folder, and the
        // marker in the ini settings stands for that place.
        if (folder.isEmpty())
            app_.workstation.ini.updateLocation = tempDirMarker;
        else if (!copyFile(signature_, folder + signatureFileName) || !copyFile(program_, folder + programFileName))
            return stop("Unable to copy the new system executable to " + folder);
        // Reached only when there was nothing to copy or both copies succeeded, so a failed copy
        // leaves the ini file unwritten by this step.
        updateIniFile(app_);
        return true;
    }

    App& app_;
    UpdateServer server_;
    std::chrono::milliseconds patience_;
    // These three initialisers read app_, and members are initialised in the order of their
    // declaration, so app_ has to stay above them.
    QString archive_ = app_.workstation.tempDir + systemName + ".zip";
    QString program_ = app_.workstation.tempDir + programFileName;
    QString signature_ = app_.workstation.tempDir + signatureFileName;
    VersionPage page_;
    QByteArray content_;
};

} // namespace

void checkForUpdate(App& app, Console& console, DownloadWatcher& watcher, std::chrono::milliseconds patience)
{
    // A missing file, a missing address and an unusable key all give nothing here, so the box
    // below names both lines that are needed.
    if (const auto server = UpdateServer::read(app.workstation)) {
        UpdateCheck(app, *server, patience).run(console, watcher);
        return;
    }
    app.dialogs.warn(
        "No update server has been set. The file\n" + UpdateServer::settingsFile(app.workstation) +
            "\nneeds these two lines:\n\nServer=<the server's address>\nPublicKey=<its minisign public key>",
        "Problem");
}

} // namespace corvanelle
