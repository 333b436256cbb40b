#include "platform/desktop/systemdesktop.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/wordprocessor/writer.h"
#include "support/fakeprogram.h"
#include "support/sandbox.h"

#include <QProcess>

#include <gmock/gmock.h>
#include <xcb/xcb.h>

namespace corvanelle {
namespace {

using test::eventually;
using test::FakeProgram;
using testing::ElementsAre;

class SystemDesktopTest : public testing::Test, public test::Sandbox {
protected:
    Writer writer{{}};
    SystemDesktop desktop{writer};
};

// An X display with a window manager, which is this process's display while it lives.
class Display {
public:
    Display()
    {
        server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "800x600x24"});
        EXPECT_TRUE(server_.waitForReadyRead(-1));
        qputenv("DISPLAY", ':' + server_.readLine().trimmed());
        manager_.start("openbox", {"--startup", "echo ready"});
        EXPECT_TRUE(manager_.waitForReadyRead(-1));
        connection_ = xcb_connect(nullptr, nullptr);
    }

    ~Display()
    {
        xcb_disconnect(connection_);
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
    QByteArray former_ = qgetenv("DISPLAY");
    QProcess server_;
    QProcess manager_;
    xcb_connection_t* connection_ = nullptr;
};

TEST_F(SystemDesktopTest, KnowsWhetherAProgramTookTheFile)
{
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
        const FakeProgram refuser("xdg-open", "exit 3");
        EXPECT_FALSE(desktop.open(file));
    }
    const FakeProgram viewer("xdg-open", R"(while [ -e "$1" ]; do sleep 0.1; done)");
    EXPECT_TRUE(desktop.open(file));
}

TEST_F(SystemDesktopTest, StartsOnlyProgramsAndPassesEachArgumentWhole)
{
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
    display.showWindow("Korride help");

    EXPECT_FALSE(desktop.forceForegroundWindow("KORRIDE"));
    EXPECT_TRUE(desktop.forceForegroundWindow("TALBERN"));
    EXPECT_TRUE(eventually([] {
        return Display::active("getwindowname") == "Talbern" &&
               Display::active("getwindowgeometry").contains("Geometry: 800x");
    }));

    qputenv("DISPLAY", "");
    EXPECT_FALSE(desktop.forceForegroundWindow("TALBERN"));
}

} // namespace
} // namespace corvanelle
