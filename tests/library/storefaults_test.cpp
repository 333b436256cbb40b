/*
 * Runs store operations on documents while a chosen fault strikes, then checks that table rows and
 * files on disk still agree. Each test hands tryEach a fill that builds the starting state, an act
 * that does one operation, and a check that is told whether the act succeeded. Act and check each
 * open the project themselves, so the check judges what was stored and not what the act held in
 * memory. A failed act may leave the work undone but must not lose the document.
 */
#include "database/creation.h"
#include "library/documentlookups.h"
#include "library/filing.h"
#include "library/parameters.h"
#include "library/relocation.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "support/faults.h"
#include "support/office/office.h"

namespace corvanelle::test {
namespace {

// Documents are made private, and so move to the private root: on drive C:, or on another file system.
enum class Distance { SameDisk, OtherDisk };

class StoreFaults : public Office, public testing::WithParamInterface<std::tuple<Fault, Distance>> {
protected:
    // Packs the three callbacks into a Trial for the fault kind of this instance. The number that
    // tryEachStep returns must exceed 5, so a trial that meets too few steps fails instead of
    // passing with next to nothing tested.
    void tryEach(const std::function<void()>& fill, const std::function<bool(Project&)>& act,
                 const std::function<void(Project&, bool succeeded)>& check)
    {
        const Trial trial{.prepare = [&] { prepare(fill); },
                          .act =
                              [&] {
                                  Project project(dataLocation);
                                  return act(project);
                              },
                          .check =
                              [&](bool succeeded) {
                                  Project project(dataLocation);
                                  expectEveryRowHasItsFile(project);
                                  check(project, succeeded);
                              }};
        EXPECT_GT(tryEachStep(std::get<Fault>(GetParam()), trial), 5);
    }

    static Document first(const Project& project) { return findDocument(project, {Direction::Outgoing, "00000001"}); }

    // What was placed for a row that could not be written is taken away; only a workstation that dies may leave it.
    void expectNoFileWithoutItsRow(const QString& folder, const QByteArray& filed)
    {
        if (std::get<Fault>(GetParam()) == Fault::Die)
            return;
        // Compares contents, not names: a foreign file such as the one holding "left over" may
        // stay, while one with the filed bytes counts as an orphan.
        for (const QString& name : files::list(folder))
            EXPECT_NE(files::read(folder + name), filed) << name.toStdString() << " has no row";
    }

    // Empty until prepare runs, so the tests build their folder paths in lambdas that read it when
    // called.
    QString privateRoot;
    const QString source = "C:\\In\\letter.doc";

private:
    void prepare(const std::function<void()>& fill)
    {
        privateRoot = "C:\\Private\\";
        // /dev/shm is a memory file system on Linux, so a move there from drive C: cannot be a
        // plain rename. emplace destroys the directory of the former round, contents included,
        // before it makes a new one.
        if (std::get<Distance>(GetParam()) == Distance::OtherDisk)
            privateRoot = files::systemPath(otherDisk_.emplace("/dev/shm/corvanelle").path() + '/');
        createDatabase(dataLocation);
        enter(dataLocation);
        setCommentByRef(project(), parameter::privateRoot, privateRoot);
        fill();
        app.leaveProject();
    }

    // Each file holds the name that its row gives it.
    static void expectEveryRowHasItsFile(const Project& project)
    {
        // Relies on each document holding its own expected file name, such as "00000001.DOC", so
        // that two files mixed up show as well as a missing one.
        for (const Row& row : project.kalin().rows()) {
            const Document document{Direction::Outgoing, row};
            EXPECT_EQ(files::read(documentFile(project, document).path), documentName(row).text().toUtf8());
            for (const Row& attachment : attachmentsOf(project, document.key())) {
                EXPECT_EQ(files::read(attachmentFile(project, document, attachment).path),
                          attachmentName(attachment).text().toUtf8());
            }
        }
    }

    std::optional<QTemporaryDir> otherDisk_;
};

TEST_P(StoreFaults, Filing)
{
    const auto folder = [&] { return privateRoot + "________\\"; };
    tryEach(
        [&] {
            makeFile(source, "00000001.DOC");
            // The target name is already taken by a file that has no row; filing has to work round
            // it and leave its bytes alone.
            makeFile(folder() + "00000001.DOC", "left over");
        },
        [&](Project& project) {
            const auto draw = [] { return Values{{kalin::DOCNO, "00000001"}}; };
            return !!fileDocument(project, {.isPublic = false}, {source, Intake::Source::Erase}, draw).row;
        },
        [&](Project& project, bool succeeded) {
            // Either the row exists, or the act reported failure and the source is still there to
            // be filed again. A source erased before its row was written fails here.
            EXPECT_TRUE(first(project) || (!succeeded && files::exists(source)));
            EXPECT_EQ(files::read(folder() + files::list(folder()).value(0)), "left over");
            if (!first(project))
                expectNoFileWithoutItsRow(folder(), "00000001.DOC");
        });
}

TEST_P(StoreFaults, Attaching)
{
    tryEach(
        [&] {
            addOutgoing({{kalin::DOCPUBLIC, false}});
            makeFile(source, "00000001(Att 00000001).DOC");
        },
        [&](Project& project) {
            return !!fileAttachment(project, first(project).key(), {source, Intake::Source::Erase}, {}).row;
        },
        [&](Project& project, bool succeeded) {
            EXPECT_TRUE(!project.kalatt().rows().empty() || (!succeeded && files::exists(source)));
            if (project.kalatt().rows().empty())
                expectNoFileWithoutItsRow(getDocumentLocation(project, first(project)), "00000001(Att 00000001).DOC");
        });
}

TEST_P(StoreFaults, MovingWithAttachments)
{
    const auto move = [](Project& project) {
        return !!relocate(project, first(project), {{kalin::DOCPUBLIC, false}}).saved;
    };
    const auto folder = [&] { return privateRoot + "GEN\\ACME____\\"; };
    tryEach(
        [&] {
            const Document document = addOutgoing();
            addAttachment(document);
            addAttachment(document);
            makeFile(folder() + "00000001.PDF", "another's");
        },
        move,
        [&](Project& project, bool succeeded) {
            EXPECT_FALSE(succeeded && first(project)[kalin::DOCPUBLIC]);
            EXPECT_TRUE(move(project)) << "a repeat finishes it";
            // The document, its two attachments and the foreign PDF make 1 + 2 + 1 = 4; a remnant
            // of the interrupted move would raise the count.
            EXPECT_EQ(files::list(folder()).size(), 4);
            EXPECT_EQ(files::read(folder() + "00000001.PDF"), "another's");
        });
}

TEST_P(StoreFaults, HandingBack)
{
    QString stored;
    tryEach(
        [&] {
            stored = documentFile(project(), addOutgoing({{kalin::DOCPUBLIC, false}})).path;
        },
        [&](Project& project) {
            const auto removeRow = [&] { return project.kalin().remove(first(project).row); };
            return handBack(project, Direction::Outgoing, {stored}, "C:\\In\\", removeRow).at(0).outcome ==
                   HandBack::Outcome::Moved;
        },
        [&](Project&, bool succeeded) {
            // A row that outlived its file has been caught already, by expectEveryRowHasItsFile,
            // which tryEach runs before this check.
            EXPECT_TRUE(files::exists("C:\\In\\00000001.DOC") || (!succeeded && files::exists(stored)));
        });
}

INSTANTIATE_TEST_SUITE_P(, StoreFaults,
                         testing::Combine(testing::Values(Fault::Fail, Fault::DiskFull, Fault::Die),
                                          testing::Values(Distance::SameDisk, Distance::OtherDisk)));

} // namespace
} // namespace corvanelle::test
