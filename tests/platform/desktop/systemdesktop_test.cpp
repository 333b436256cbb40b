/*
 * Runs SystemDesktop against fake programs that stand in for xdg-open and soffice, and against a
 * real X server, window manager and word processor where windows and documents matter. What it
 * starts are separate processes, so the tests poll with eventually for the traces these leave: a
 * file of arguments, a window title, text in a document. Display sets DISPLAY for this process and
 * its children, so it has to be alive before a test opens or looks for a window.
 */
#include "platform/desktop/systemdesktop.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/wordprocessor/writer.h"
#include "support/fakeprogram.h"
#include "support/sandbox.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

#include <gmock/gmock.h>
#include <xcb/xcb.h>

#include <thread>

namespace corvanelle {
namespace {

using test::eventually;
using test::FakeProgram;
using testing::Contains;
using testing::ElementsAre;

class SystemDesktopTest : public testing::Test, public test::Sandbox {
protected:
    Writer writer{{}};
    // Built from the writer above, which therefore has to be declared first: members are
    // initialised in the order of their declaration.
    SystemDesktop desktop{writer};
};

// An X display with a window manager, which is this process's display while it lives.
class Display {
public:
    Display()
    {
        // With -displayfd 1 the server picks a free display number itself and prints it once it
        // accepts clients, so parallel runs do not collide. Without -noreset it would reset
        // whenever its last client leaves.
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"});
        EXPECT_TRUE(server_.waitForReadyRead(-1));
        // The printed line "99\n" becomes ":99". It must be set before the window manager starts,
        // since that inherits its display from this environment.
        qputenv("DISPLAY", ':' + server_.readLine().trimmed());
        // The startup command's "ready" is the sign that the manager runs; windows shown earlier
        // might go unmanaged.
        manager_.start("openbox", {"--startup", "echo ready"});
        EXPECT_TRUE(manager_.waitForReadyRead(-1));
        connection_ = xcb_connect(nullptr, nullptr);
    }

    ~Display()
    {
        xcb_disconnect(connection_);
        // The manager is a client of the server, so it is ended first.
        for (QProcess* process : {&manager_, &server_}) {
            process->terminate();
            process->waitForFinished();
        }
        qputenv("DISPLAY", former_);
    }

    void showWindow(const QByteArray& title)
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const xcb_window_t window = xcb_generate_id(connection_);
        xcb_create_window(connection_, 0, window, root, 0, 0, 200, 100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, 0, 0,
                          nullptr);
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            title.size(), title.data());
        // A window manager that has only just started can overlook the first request.
        EXPECT_TRUE(eventually([&] {
            // Mapping a window that is already mapped changes nothing, so each poll may repeat it.
            // The flush is needed because xcb would otherwise keep the request in its buffer.
            xcb_map_window(connection_, window);
            xcb_flush(connection_);
            return active("getwindowname") == title;
        }));
    }

    static QByteArray active(const QString& question)
    {
        QProcess xdotool;
        xdotool.start("xdotool", {"getactivewindow", question});
        xdotool.waitForFinished(-1);
        return xdotool.readAllStandardOutput().trimmed();
    }

private:
    // Initialised before the constructor's body overwrites DISPLAY, so the destructor can put the
    // outer value back.
    QByteArray former_ = qgetenv("DISPLAY");
    QProcess server_;
    QProcess manager_;
    xcb_connection_t* connection_ = nullptr;
};

// What xdotool prints, one line an entry.
QStringList xdotool(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start("xdotool", arguments);
    xdotool.waitForFinished(-1);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// A headless word processor of its own, in a profile of its own, for making and reading documents from outside.
class OutsideReader {
public:
    // The text of a document, read back.
    QString text(const QString& hostFile) { return run({"--cat", hostFile}); }

    // Makes a .DOC in the folder from a text file of the same name.
    void convert(const QString& hostTextFile)
    {
        // Without --outdir the result would land in the current folder of the process.
        run({"--convert-to", "doc", "--outdir", folderOf(hostTextFile), hostTextFile});
    }

private:
    // Drops the last part of the path: "/a/b.txt" gives "/a".
    static QString folderOf(const QString& file) { return file.section('/', 0, -2); }

    // Waits without limit until the office has ended, so a converted file is complete on return.
    // The separate profile matters because an office started on a profile already in use hands its
    // work to the running instance.
    QString run(const QStringList& arguments)
    {
        QProcess office;
        office.start("soffice",
                     QStringList{"-env:UserInstallation=file://" + profile_.path(), "--headless"} + arguments);
        office.waitForFinished(-1);
        return QString::fromUtf8(office.readAllStandardOutput());
    }

    QTemporaryDir profile_;
};

TEST_F(SystemDesktopTest, KnowsWhetherAProgramTookTheFile)
{
    // The spaces, the semicolon and the $(c) would split the name or run a command if it passed
    // through a shell unquoted.
    const QString file = "C:\\-a b; $(c).PDF";
    files::write(file, "content");
    {
        const FakeProgram opener("xdg-open", R"(printf '%s\n' "$@" > arguments)");
        EXPECT_TRUE(desktop.open(file));
        EXPECT_TRUE(eventually([&] { return !opener.lines("arguments").isEmpty(); }));
        EXPECT_THAT(opener.lines("arguments"), ElementsAre(home() + "/-a b; $(c).PDF"));
        EXPECT_FALSE(desktop.open("C:\\missing.PDF"));
    }
    {
        // The program starts but reports failure, and open has to pass that on.
        const FakeProgram refuser("xdg-open", "exit 3");
        EXPECT_FALSE(desktop.open(file));
    }
    // This viewer runs for as long as the file exists, so open must answer without waiting for it
    // to end.
    const FakeProgram viewer("xdg-open", R"(while [ -e "$1" ]; do sleep 0.1; done)");
    EXPECT_TRUE(desktop.open(file));
}

TEST_F(SystemDesktopTest, StartsOnlyProgramsAndPassesEachArgumentWhole)
{
    // The arguments are written under another name and then renamed, so that the polling test
    // cannot read a half-written list.
    const FakeProgram program("TALBERN.EXE", R"(printf '%s\n' "$@" > new; mv new arguments)");
    EXPECT_TRUE(desktop.start(files::systemPath(program.path()), {"-SC:\\My Data\\", "$HOME; *"}));
    EXPECT_TRUE(eventually([&] { return !program.lines("arguments").isEmpty(); }));
    EXPECT_THAT(program.lines("arguments"), ElementsAre("-SC:\\My Data\\", "$HOME; *"));

    files::write("C:\\TEXT.EXE", "#!/bin/sh\n");
    EXPECT_FALSE(desktop.start("C:\\TEXT.EXE", {}));
    EXPECT_FALSE(desktop.start("C:\\MISSING.EXE", {}));
}

TEST_F(SystemDesktopTest, RaisesAndMaximisesTheWindowOfExactlyThatTitle)
{
    Display display;
    display.showWindow("Talbern");
    // Shown last and therefore active, so Talbern can come to the front only through the call
    // under test.
    display.showWindow("Korride help");

    // "KORRIDE" is only the beginning of "Korride help" and must not match, while "TALBERN" finds
    // "Talbern" in spite of its case.
    EXPECT_FALSE(desktop.forceForegroundWindow("KORRIDE"));
    EXPECT_TRUE(desktop.forceForegroundWindow("TALBERN"));
    // The window was created 200 wide on a screen of 800, so a width of 800 shows that it was
    // maximised.
    EXPECT_TRUE(eventually([] {
        return Display::active("getwindowname") == "Talbern" &&
               Display::active("getwindowgeometry").contains("Geometry: 800x");
    }));

    qputenv("DISPLAY", "");
    EXPECT_FALSE(desktop.forceForegroundWindow("TALBERN"));
}

TEST_F(SystemDesktopTest, ALetterOpensInWriterWithAProfileThatKeepsItsFormatAndOffersNoSaveAs)
{
    const QString list = home() + "/Writer/user/registrymodifications.xcu";
    const QString own =
        R"(<item oor:path="/org.openoffice.Office.Writer/Layout/Window"><prop oor:name="Ruler" oor:op="fuse"><value>false</value></prop></item>)";
    ASSERT_TRUE(QDir().mkpath(home() + "/Writer/user"));
    files::write(files::systemPath(list), R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry">
<item oor:path="/org.openoffice.Office.Common/Save/Document"><prop oor:name="WarnAlienFormat" oor:op="fuse"><value>true</value></prop></item>
)" + own.toUtf8() + "\n</oor:items>\n");
    files::write("C:\\LETTER.DOC", "letter");

    const FakeProgram writer("soffice", R"(printf '%s\n' "$@" > new; mv new arguments)");
    // The second opening meets a profile that already has the settings in it; the counts of 1
    // below show that they are not added twice.
    for (int opening = 0; opening < 2; ++opening) {
        // Otherwise the wait in the second round would be satisfied by the first round's
        // arguments.
        QFile::remove(writer.filePath("arguments"));
        EXPECT_TRUE(desktop.open("C:\\LETTER.DOC"));
        EXPECT_TRUE(eventually([&] { return !writer.lines("arguments").isEmpty(); }));
    }
    EXPECT_THAT(
        writer.lines("arguments"),
        ElementsAre("-env:UserInstallation=" + QUrl::fromLocalFile(home() + "/Writer").toString(QUrl::FullyEncoded),
                    "--norestore", "--nologo", home() + "/LETTER.DOC"));

    const QStringList settings = QString::fromUtf8(files::read(files::systemPath(list))).split('\n');
    EXPECT_EQ(
        settings.filter("WarnAlienFormat"),
        QStringList{
            R"(<item oor:path="/org.openoffice.Office.Common/Save/Document"><prop oor:name="WarnAlienFormat" oor:op="fuse"><value>false</value></prop></item>)"});
    EXPECT_EQ(settings.filter("<value>SaveAs</value>").size(), 1);
    EXPECT_EQ(settings.filter("<value>SaveAsRemote</value>").size(), 1);
    EXPECT_THAT(settings, Contains(own)) << "the user's own settings stay";
    // The closing tag is still last; the empty string is what split leaves after the final
    // newline.
    EXPECT_EQ(settings.mid(settings.size() - 2), (QStringList{"</oor:items>", ""}));
}

TEST_F(SystemDesktopTest, WhatTheUserWritesInWriterAndSavesEndsInTheLetterItself)
{
    OutsideReader reader;
    files::write("C:\\LETTER.TXT", "Dear Sir,\n");
    reader.convert(home() + "/LETTER.TXT");
    ASSERT_TRUE(files::exists("C:\\LETTER.DOC"));

    Display display;
    const QString title = "LETTER.DOC - LibreOffice Writer";
    ASSERT_TRUE(desktop.open("C:\\LETTER.DOC"));
    ASSERT_TRUE(eventually([&] { return !xdotool({"search", "--name", title}).isEmpty(); }));
    const QString window = xdotool({"search", "--name", title}).first();
    // The keys below go to whichever window has the focus, so --sync waits until this one is
    // active.
    xdotool({"windowactivate", "--sync", window});
    std::this_thread::sleep_for(std::chrono::seconds(1)); // the window comes before the document is ready for keys
    xdotool({"key", "ctrl+End"});
    xdotool({"type", "--delay", "20", "Thank you for your order."});
    xdotool({"key", "ctrl+s"});
    // A separate office reads the file from disk, which shows that the text reached the .DOC and
    // not just the open window.
    EXPECT_TRUE(eventually(
        [&] { return reader.text(files::hostPath("C:\\LETTER.DOC")).contains("Thank you for your order."); }));

    xdotool({"key", "ctrl+shift+s"});
    // The absence of a dialog cannot be polled for, so it is given time to appear.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_TRUE(xdotool({"search", "--onlyvisible", "--name", "Save"}).isEmpty()) << "Save As is offered";
    EXPECT_TRUE(files::exists("C:\\LETTER.DOC") && files::list("C:\\", "LETTER.O*").isEmpty());

    xdotool({"windowactivate", "--sync", window});
    xdotool({"key", "ctrl+q"});
    // Waits for the office to be gone before Display takes the X server away from it.
    EXPECT_TRUE(eventually([&] { return xdotool({"search", "--name", "LibreOffice"}).isEmpty(); }));
}

} // namespace
} // namespace corvanelle
