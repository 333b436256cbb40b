#include "library/errors.h"
#include "platform/files/host.h"
#include "platform/files/step.h"
#include "support/faults.h"
#include "support/forms/driver.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <fcntl.h>

namespace corvanelle::test {
namespace {

// A form whose button opens another, whose button does `action`.
class NestedForms : public Office {
protected:
    void use(const Action& action, const Script& inInner)
    {
        outer.addButton("&Open", [&] {
            ++openings;
            Form inner(app, "INNER", "Inner");
            inner.addButton("Act", action);
            inner.run();
            wentOn = true;
        });
        outer.addCloseButton();
        drive([this] { outer.run(); }, {"OUTER", [&](Driver& user) {
                                            user.click("Open", {"INNER", inInner});
                                            stayedOpen = user.isOpen();
                                        }});
    }

    Form outer{app, "OUTER", "Outer"};
    int openings = 0;
    bool wentOn = false;
    bool stayedOpen = false;
};

// As the hub opened from the main menu, or the main menu's check on its timer: the loops of both forms wait for the
// user, and the step begins within them.
TEST_F(NestedForms, AStepWithinAFormsLoopTakesEachTablesReadersLockOnceAndLetsItGoAtItsEnd)
{
    addCompany("ACME");
    addContact("ACME", "JONES");
    std::optional<LockCalls> calls;
    use(
        [&] {
            calls.emplace("/P1/");
            const files::Step step;
            for (int each = 0; each < 3; ++each) {
                EXPECT_TRUE(project().kalcomp().find(KALCOMP1, "ACME"));
                EXPECT_TRUE(project().kalcont().find(KALCONT1, "ACME", "JONES"));
                const files::Step part; // of the step
                EXPECT_EQ(project().kalcomp().rowCount(), 1);
            }
            EXPECT_FALSE(isWritableByAnother(project().kalcomp().path())) << "kept";
        },
        [](Driver& user) { user.click("Act"); });

    ASSERT_TRUE(calls);
    for (const std::string table : {"/KALCOMP.DBF", "/KALCONT.DBF"})
        EXPECT_EQ(calls->taken(table, F_RDLCK, files::host::turnstileByte), 1) << table;
    EXPECT_TRUE(isWritableByAnother(project().kalcomp().path())) << "let go at the step's end";
}

// A click, and the events that it sets going, as a list's painting: the form's loop waits for the user only once
// they are done, and lets go of the lock then.
TEST_F(NestedForms, WhatAFormsLoopDoesUntilItWaitsAgainIsOneStepOfTheUser)
{
    addCompany("ACME");
    std::optional<LockCalls> calls;
    bool keptMeanwhile = false;
    bool letGoOnceWaiting = false;
    use(
        [&] {
            calls.emplace("/P1/");
            EXPECT_TRUE(project().kalcomp().find(KALCOMP1, "ACME"));
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(project().kalcomp().find(KALCOMP1, "ACME"));
                keptMeanwhile = !isWritableByAnother(project().kalcomp().path());
            });
        },
        [&](Driver& user) {
            user.click("Act");
            QEventLoop waiting; // runs what the click set going, and then waits for the user
            QTimer::singleShot(50, &waiting, [&] {
                letGoOnceWaiting = isWritableByAnother(project().kalcomp().path());
                waiting.quit();
            });
            waiting.exec();
        });

    ASSERT_TRUE(calls);
    EXPECT_EQ(calls->taken("/KALCOMP.DBF", F_RDLCK, files::host::turnstileByte), 1);
    EXPECT_TRUE(keptMeanwhile);
    EXPECT_TRUE(letGoOnceWaiting);
}

TEST_F(NestedForms, AnUnexpectedErrorIsReportedOnceAndClosesEveryForm)
{
    use([] { throw std::runtime_error("broken"); }, [](Driver& user) { user.click("Act"); });

    EXPECT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.last().text.contains("Nature: broken"));
    EXPECT_TRUE(app.ending);
    EXPECT_FALSE(wentOn);
    EXPECT_FALSE(stayedOpen);
}

TEST_F(NestedForms, AWriteToAViewOnlyDatabaseIsExplainedAndTheRunGoesOn)
{
    project().setViewOnly();
    use([this] { addCompany("ACME"); }, [](Driver& user) { user.click("Act"); });

    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    EXPECT_TRUE(wentOn);
    EXPECT_TRUE(stayedOpen);
}

TEST_F(NestedForms, TheFormBelowTakesNoInputAndOneWithoutACloseButtonStaysOpen)
{
    use({}, [this](Driver& user) {
        QWindow* below = outer.windowHandle();
        const QWidget& open = Driver(outer).control("Open");
        QTest::mouseClick(below, Qt::LeftButton, {}, open.mapTo(&outer, open.rect().center()));
        QTest::keyClick(below, Qt::Key_Escape);
        below->close();

        user.press(Qt::Key_Escape);
        user.form().close();
        EXPECT_TRUE(user.isOpen());
    });

    EXPECT_EQ(openings, 1);
    EXPECT_TRUE(stayedOpen);
}

TEST_F(NestedForms, AFrameOffersNoCloseBoxAndTheFormStaysNeitherMinimisedNorMaximised)
{
    use({}, [](Driver& inner) {
        Form& form = inner.form();
        const Qt::WindowFlags frameButtons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint;
        EXPECT_FALSE(form.windowHandle()->flags() & frameButtons);
        for (const Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
            const QSize size = form.size();
            form.windowHandle()->setWindowState(state); // as the window manager's button would
            QTest::qWait(20);
            EXPECT_EQ(form.windowState(), Qt::WindowNoState);
            EXPECT_EQ(form.size(), size);
        }
        form.close(); // as the window manager's close box would
        EXPECT_TRUE(inner.isOpen());
    });
}

TEST_F(NestedForms, AFormHearsOfEachReturnToItOnceItsHandlerHasReturned)
{
    QStringList heard;
    bool handling = false;
    outer.onActivated([&] { heard << (handling ? "while handling" : "after"); });
    outer.addButton("&Open", [&] {
        const QScopedValueRollback running(handling, true);
        Form inner(app, "INNER", "Inner");
        inner.run();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&outer));
    });
    outer.addCloseButton();

    drive([this] { outer.run(); }, {"OUTER", [&](Driver& user) {
                                        EXPECT_THAT(heard, testing::IsEmpty());
                                        user.comeBack();
                                        user.click("Open", {"INNER", [](Driver& inner) { inner.comeBack(); }});
                                        QApplication::processEvents();
                                        EXPECT_THAT(heard, testing::ElementsAre("after", "after"));
                                    }});
}

// A form that reads again on each return, while its share is away: however often the message's closing brings the
// form back, the failure is told once, until the user's next key or click in the form.
TEST_F(NestedForms, AFailureOnComingBackIsToldOnceUntilTheUserActsAgain)
{
    int reads = 0;
    outer.onActivated([&] {
        ++reads;
        throw Error(ErrorNumber::Unreachable, "The share S: cannot be reached.");
    });
    outer.addButton("&Open", [this] { Form(app, "INNER", "Inner").run(); });
    outer.addCloseButton();

    drive([this] { outer.run(); }, {"OUTER", [&](Driver& user) {
                                        for (int back = 0; back < 3; ++back)
                                            user.comeBack();
                                        EXPECT_EQ(reads, 1);
                                        user.click("Open", {"INNER", [](Driver& inner) { inner.comeBack(); }});
                                        EXPECT_EQ(reads, 2);
                                        user.comeBack();
                                        user.press(Qt::Key_Tab);
                                        user.comeBack();
                                        EXPECT_EQ(reads, 3);
                                    }});
    EXPECT_EQ(dialogs.takeTexts().size(), 3);
    EXPECT_FALSE(app.ending);
}

// What a step goes on to read after the share has failed it meets the same failure, which the user has been told: the
// part of a handler after a form that it opened, and a second part of one handler, as the main menu has when it takes
// up what the form that it opened changed. A failure of another kind is still told.
TEST_F(NestedForms, AShareThatIsAwayIsToldOnceAStepOfTheUser)
{
    int reads = 0;
    const auto read = [&] {
        ++reads;
        throw Error(ErrorNumber::Unreachable, "The share S: cannot be reached.");
    };
    outer.addButton("&Open", [&] {
        Form inner(app, "INNER", "Inner");
        inner.addButton("Act", read);
        inner.run();
        read();
    });
    outer.addButton("&Twice", [&] {
        outer.guarded(read);
        outer.guarded(read);
    });
    outer.addButton("&Word", [&] {
        outer.guarded(read);
        throw Error(ErrorNumber::Automation, "Not started (0x80070003)");
    });
    outer.addCloseButton();

    drive([this] { outer.run(); }, {"OUTER", [&](Driver& user) {
                                        user.click("Open", {"INNER", [](Driver& inner) { inner.click("Act"); }});
                                        user.click("Twice");
                                        user.click("Word");
                                    }});
    EXPECT_EQ(reads, 5);
    const QStringList texts = dialogs.takeTexts();
    ASSERT_EQ(texts.size(), 4);
    for (const QString& text : texts.first(3))
        EXPECT_TRUE(text.startsWith("The share S: cannot be reached.")) << text.toStdString();
    EXPECT_TRUE(texts[3].contains("unable to load and control"));
    EXPECT_FALSE(app.ending);
}

} // namespace
} // namespace corvanelle::test
