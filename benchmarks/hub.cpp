#include "hub/hub.h"

#include "forms/form.h"
#include "forms/grid.h"
#include "frame/calls.h"
#include "frame/case.h"
#include "frame/child.h"
#include "frame/desk.h"
#include "frame/projects.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <fstream>
#include <optional>

// The hub, which users have open all day, on the large project and on one a hundredth its size. Each figure is taken
// in a process of its own, after a first opening has loaded the fonts and pictures: the database is then entered
// afresh, so that nothing of it is read in advance.
namespace corvanelle::bench {
namespace {

constexpr int pagesDown = 50;
constexpr double allowedRead = 2'000'000; // bytes

// A figure of /proc/self/<file>, the number after "<key>".
double procFigure(const char* file, const std::string& key)
{
    std::ifstream in(std::string("/proc/self/") + file);
    for (std::string word; in >> word;) {
        if (word == key) {
            double figure = 0;
            in >> figure;
            return figure;
        }
    }
    throw std::runtime_error("No " + key + " in /proc/self/" + file);
}

// Every byte that the process has read from files since it began: of the data folder, and anything else.
double bytesRead()
{
    return procFigure("io", "rchar:");
}

double peakMemory()
{
    return procFigure("status", "VmHWM:") * 1024;
}

void forgetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

Grid& outgoingList(const Form& hub)
{
    for (Grid* grid : Grid::allIn(&hub)) {
        if (grid->accessibleName() == "Outgoing")
            return *grid;
    }
    throw std::runtime_error("The hub has no outgoing list");
}

void pageDown(Grid& list)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(&list, &press);
    list.repaint();
}

void waitUntilActive(QWidget& window)
{
    window.activateWindow();
    const auto start = std::chrono::steady_clock::now();
    while (!window.isActiveWindow()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(5))
            throw std::runtime_error("A window did not become active");
        QApplication::processEvents();
    }
    QApplication::processEvents();
}

// The user goes to another window and comes back to the hub, which reads its lists again.
void comeBack(Form& hub)
{
    waitUntilActive(hub);
    QWidget elsewhere;
    elsewhere.show();
    waitUntilActive(elsewhere);
    waitUntilActive(hub);
}

struct Figures {
    double open = 0;   // seconds until the hub is painted
    double read = 0;   // bytes read meanwhile
    double back = 0;   // bytes read when the user comes back to it
    double scroll = 0; // seconds to jump to the middle of the outgoing list and page down
    double memory = 0; // the peak, in bytes
    double calls = 0;  // of the file server until the hub is painted, when they are counted
};

Figures openHub(App& app, bool countCalls = false)
{
    Figures figures;
    if (countCalls)
        startCounting();
    const double readBefore = bytesRead();
    const auto start = std::chrono::steady_clock::now();
    QTimer::singleShot(0, [&] {
        Form& hub = *Form::front();
        hub.repaint();
        figures.open = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        figures.read = bytesRead() - readBefore;
        if (countCalls)
            figures.calls = countedCalls("opening the hub");
        const double readBeforeReturn = bytesRead();
        comeBack(hub);
        figures.back = bytesRead() - readBeforeReturn;

        Grid& list = outgoingList(hub);
        figures.scroll = secondsOf([&] {
            list.setCurrent(list.rows().rowNear(list.rows().estimateCount() / 2));
            list.repaint();
            for (int page = 0; page < pagesDown; ++page)
                pageDown(list);
        });
        figures.memory = peakMemory();
        hub.cancel();
    });
    showCompanies(app);
    return figures;
}

const ChildTask measureHub("hub", [](const QStringList& arguments) {
    Desk desk(arguments.value(0));
    openHub(desk.app);
    desk.reenter();
    forgetPeakMemory();

    const QString wanted = arguments.value(1);
    const Figures figures = openHub(desk.app, wanted == "calls");
    if (wanted == "open")
        return figures.open;
    if (wanted == "read")
        return figures.read;
    if (wanted == "scroll")
        return figures.scroll;
    if (wanted == "memory")
        return figures.memory;
    if (wanted == "back")
        return figures.back;
    if (wanted == "calls")
        return figures.calls;
    throw std::runtime_error("No such figure");
});

double ofHub(int project, const QString& figure)
{
    return figureOfChild("hub", {projectOf(project), figure});
}

// Large over small.
Comparison bySize(const QString& figure)
{
    projectOf(largeProject);
    projectOf(smallProject);
    return {.ours = [=] { return ofHub(largeProject, figure); },
            .yardstick = [=] { return ofHub(smallProject, figure); },
            .runs = 5};
}

const Case hubOpen("hub-open", 2, [] { return bySize("open"); });
const Case hubScroll("hub-scroll", 2, [] { return bySize("scroll"); });
const Case hubMemory("hub-memory", 1.25, [] { return bySize("memory"); });
const Case hubReturn("hub-return", 2, [] { return bySize("back"); });

// Over a share whose server holds every call, against one whose server does not.
const std::optional<Case> hubOnDelay =
    plainShareMount().isEmpty() ? std::nullopt : std::optional<Case>(std::in_place, "delay-hub-open", 1.5, [] {
        const QString delayed = projectOf(largeProject);
        const QString plain = projectOnPlainShare(largeProject);
        return Comparison{.ours =
                              [=] {
                                  return figureOfChild("hub", {delayed, "open"});
                              },
                          .yardstick =
                              [=] {
                                  return figureOfChild("hub", {plain, "open"});
                              },
                          .runs = 5,
                          .calls =
                              [=] {
                                  return int(figureOfChild("hub", {delayed, "calls"}));
                              }};
    });

const Case hubRead("hub-read", 1, [] {
    const QString large = projectOf(largeProject);
    return Comparison{.ours =
                          [=] {
                              return figureOfChild("hub", {large, "read"});
                          },
                      .yardstick = [] { return allowedRead; },
                      .runs = 3};
});

} // namespace
} // namespace corvanelle::bench
