#include "forms/choicebox.h"
#include "forms/form.h"
#include "forms/look.h"
#include "forms/textbox.h"
#include "forms/tickbox.h"
#include "frame/calls.h"
#include "frame/case.h"
#include "frame/child.h"
#include "frame/desk.h"
#include "frame/projects.h"
#include "library/errors.h"
#include "platform/files/files.h"
#include "shell/alerts.h"
#include "shell/shellforms.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <optional>

// The steps of the user's day as he takes them: the program's main menu in its loop, and each step reached through
// the buttons and forms that lead to it, over a share whose server holds every call, against the same road on a share
// whose server holds none. The server's count of calls of each step is its limit; the time is for information.
namespace corvanelle::bench {
namespace {

class NoAlerts : public Alerts {
public:
    void flash() override {}
    void play(const QString& /*file*/) override {}
};

using Work = std::function<void(Form&)>;

// Does `work` in the form of that name once it has opened and done what it does on opening.
class WhenOpen : public QObject {
public:
    WhenOpen(const QString& name, Work work) : name_(name), work_(std::move(work)) { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* form = event->type() == QEvent::Show ? dynamic_cast<Form*>(watched) : nullptr;
        if (form && form->objectName() == name_ && work_) {
            form->onOpened([form, work = std::exchange(work_, {})] {
                QTimer::singleShot(0, form, [form, work] {
                    form->repaint();
                    try {
                        work(*form);
                    } catch (const std::exception& failure) {
                        std::fprintf(stderr, "%s\n", failure.what());
                        form->cancel();
                    } catch (const ProgramEnd&) {
                        // The step is then not taken, which the task reports.
                    }
                });
            });
        }
        return false;
    }

private:
    QString name_;
    Work work_;
};

// One that is shown, else one on a page that is not: the hub's incoming page shows its buttons only when turned to.
QAbstractButton& buttonOf(const Form& form, const QString& caption)
{
    QAbstractButton* hidden = nullptr;
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (look::plainCaption(button->text()) != caption)
            continue;
        if (button->isVisible())
            return *button;
        hidden = hidden ? hidden : button;
    }
    if (hidden)
        return *hidden;
    throw std::runtime_error("No button " + caption.toStdString() + " in " + form.objectName().toStdString());
}

// Presses the button as the user would, so that the form's own handler runs, and does `then` in the form that it
// opens.
void press(const Form& form, const QString& caption, const QString& opens = {}, Work then = {})
{
    std::optional<WhenOpen> next;
    if (!opens.isEmpty())
        next.emplace(opens, std::move(then));
    buttonOf(form, caption).click();
}

const QString hubEntry = "Companies, Contacts & Correspondence";

// One step, measured from the user's press to the form that it shows, painted: by the clock, or by the server's count.
class Measure {
public:
    explicit Measure(bool counting) : counting_(counting) {}

    void start()
    {
        if (counting_)
            startCounting();
        started_ = std::chrono::steady_clock::now();
    }

    // The step ends when the program waits for the user again, having let go of what the step kept: then it is
    // measured, and `then` goes on from there.
    void stop(const std::string& step, std::function<void()> then)
    {
        auto idle = std::make_shared<QMetaObject::Connection>();
        *idle = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                                 [this, idle, step, then = std::move(then)] {
                                     QObject::disconnect(*idle);
                                     const auto stopped = std::chrono::steady_clock::now();
                                     figure_ = counting_ ? countedCalls(step)
                                                         : std::chrono::duration<double>(stopped - started_).count();
                                     QTimer::singleShot(0, then);
                                 });
    }

    double figure() const { return figure_.value_or(-1); }
    bool taken() const { return figure_.has_value(); }

private:
    bool counting_;
    std::chrono::steady_clock::time_point started_;
    std::optional<double> figure_;
};

// The hub opened from the main menu: after entry, or again once it has been open.
void hubFromMenu(Form& menu, Measure& measure, bool again)
{
    if (again) {
        press(menu, hubEntry, "COMPANIES", [&menu, &measure](Form& hub) {
            hub.cancel();
            QTimer::singleShot(0, &menu, [&menu, &measure] { hubFromMenu(menu, measure, false); });
        });
        return;
    }
    measure.start();
    press(menu, hubEntry, "COMPANIES", [&menu, &measure](Form& hub) {
        measure.stop("the hub from the main menu", [&menu, &hub] {
            hub.cancel();
            QTimer::singleShot(0, &menu, [&menu] { menu.finish(); });
        });
    });
}

// The main menu's timer, as it fires every two minutes.
void check(Form& menu, Measure& measure)
{
    auto* poll = menu.findChild<QTimer*>({}, Qt::FindDirectChildrenOnly);
    if (!poll || !poll->isActive())
        throw std::runtime_error("The main menu's poll is not running");
    measure.start();
    QMetaObject::invokeMethod(poll, "timeout");
    measure.stop("one check of the main menu", [&menu] { menu.finish(); });
}

// A title search from its form, in the hub, after a first one. The first search after entry reads the whole register
// from the server, which is its nature; the user's searches after it read only what has changed meanwhile.
void searchTitle(Form& menu, Measure& measure)
{
    press(menu, hubEntry, "COMPANIES", [&measure](Form& hub) {
        press(hub, "Search  & Report", "SEARCH", [&measure, &hub](Form& search) {
            const QList<TextBox*> boxes = search.findChildren<TextBox*>();
            const auto title = std::ranges::find_if(
                boxes, [](const TextBox* box) { return box->accessibleName() == "Title/Subject"; });
            if (title == boxes.end())
                throw std::runtime_error("The search has no title box");
            (*title)->setValue(rareWord);
            press(search, "Search", "RESULTS", [&measure, &search, &hub](Form& first) {
                first.cancel();
                QTimer::singleShot(0, &search, [&measure, &search, &hub] {
                    measure.start();
                    press(search, "Search", "RESULTS", [&measure, &search, &hub](Form& results) {
                        measure.stop("a title search", [&results, &search, &hub] {
                            results.cancel();
                            QTimer::singleShot(0, &search, [&search, &hub] {
                                search.cancel();
                                QTimer::singleShot(0, &hub, [&hub] { hub.cancel(); });
                            });
                        });
                    });
                });
            });
        });
    });
    QTimer::singleShot(0, &menu, [&menu] { menu.finish(); });
}

// Puts a value in the box of that name, as the user would type or choose it.
void fill(const Form& form, const QString& name, const QString& value)
{
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->accessibleName() != name || !widget->isVisible())
            continue;
        if (auto* text = dynamic_cast<TextBox*>(widget))
            return text->setValue(value);
        if (auto* list = dynamic_cast<ListBox*>(widget))
            return list->setValue(value);
        if (auto* dropDown = dynamic_cast<DropDownBox*>(widget))
            return dropDown->setValue(value);
    }
    throw std::runtime_error("No box " + name.toStdString() + " in " + form.objectName().toStdString());
}

// The document's options as the user leaves them: no distribution now and no attachments, and so no further form.
void declineOptions(Form& options)
{
    for (TickBox* tick : options.findChildren<TickBox*>())
        tick->setValue(false);
    press(options, "Ok");
}

// Two documents made in the hub by one of its buttons, through the form that it opens, and filed by that form's main
// button: the second is measured, from that press to the document's options, which follow the filing. The first opens
// what only filing reads, as the day's first document does; the old road through the code took its figures so too.
void fileFromHub(Form& menu, Measure& measure, const QString& hubButton, const QString& formName,
                 const std::function<void(Form&, int document)>& fillIn, const QString& fileButton,
                 const std::string& step)
{
    press(menu, hubEntry, "COMPANIES", [=, &measure](Form& hub) {
        for (const int document : {1, 2}) {
            const bool measured = document == 2;
            // The options open once the form has closed, beneath the hub's button.
            const WhenOpen options("DOCOPTIONS", [=, &measure, &hub](Form& form) {
                if (!measured)
                    return declineOptions(form);
                measure.stop(step, [&form, &hub] {
                    declineOptions(form);
                    QTimer::singleShot(0, &hub, [&hub] { hub.cancel(); });
                });
            });
            press(hub, hubButton, formName, [=, &measure](Form& form) {
                fillIn(form, document);
                if (measured)
                    measure.start();
                press(form, fileButton);
            });
        }
    });
    QTimer::singleShot(0, &menu, [&menu] { menu.finish(); });
}

void fillDetails(Form& form, const QString& title)
{
    fill(form, "Document Type", "LETTER");
    fill(form, "Title/Subject", title);
    fill(form, "Keyword 1", "ROAD");
}

int runNumber()
{
    return static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 1'000'000);
}

void composeLetter(Form& menu, Measure& measure, Desk& desk)
{
    desk.answers = {Answer::No, Answer::No}; // the keyword is not added to the list
    const QString title = "Road letter " + QString::number(runNumber());
    fileFromHub(
        menu, measure, "Create New...", "COMPOSE",
        [title](Form& compose, int document) {
            fill(compose, "Contact", "N1");
            fillDetails(compose, title + "/" + QString::number(document));
        },
        "Compose...", "a letter composed and filed");
}

void registerReceived(Form& menu, Measure& measure, Desk& desk)
{
    desk.answers = {Answer::No, Answer::No};
    const QString name = "Received " + QString::number(runNumber());
    files::makeFolder(desk.app.workstation.ini.incoming);
    for (const int document : {1, 2})
        files::write(desk.app.workstation.ini.incoming + name + " " + QString::number(document) + ".PDF",
                     QByteArray(20'000, 'x'));
    fileFromHub(
        menu, measure, "Register...", "REGISTER",
        [name](Form& form, int document) {
            fill(form, "File Name", name + " " + QString::number(document));
            fill(form, "Type", "PDF");
            fillDetails(form, "Road received file");
        },
        "Register", "a received file registered");
}

using Step = std::function<void(Form& menu, Measure& measure, Desk& desk)>;

const std::map<QString, Step>& steps()
{
    static const std::map<QString, Step> all{
        {"hub-first", [](Form& menu, Measure& measure, Desk&) { hubFromMenu(menu, measure, false); }},
        {"hub-again", [](Form& menu, Measure& measure, Desk&) { hubFromMenu(menu, measure, true); }},
        {"check", [](Form& menu, Measure& measure, Desk&) { check(menu, measure); }},
        {"search-title", [](Form& menu, Measure& measure, Desk&) { searchTitle(menu, measure); }},
        {"letter", composeLetter},
        {"register", registerReceived},
    };
    return all;
}

// In a process of its own: the database entered, the main menu run in its loop, and the step taken from it.
const ChildTask roadTask("road", [](const QStringList& arguments) {
    const bool counting = arguments.value(2) == "calls";
    if (counting)
        prepareCounting();
    const Step& step = steps().at(arguments.value(1));
    NoDesktop desktop;
    Desk desk(arguments.value(0), &desktop);
    NoAlerts alerts;
    Measure measure(counting);
    WhenOpen menu("MENUMAIN", [&](Form& form) { step(form, measure, desk); });
    showMenuMain(desk.app, alerts);
    if (desk.app.ending || !measure.taken())
        throw std::runtime_error("The step " + arguments.value(1).toStdString() + " was not taken");
    return measure.figure();
});

struct Limit {
    const char* step;
    int calls;
};

// On the project of 200,000 outgoing documents.
constexpr std::array limits{Limit{"hub-first", 115},  Limit{"hub-again", 38}, Limit{"check", 14},
                            Limit{"search-title", 6}, Limit{"letter", 65},    Limit{"register", 65}};

const std::vector<Case> roadCases = [] {
    std::vector<Case> cases;
    if (plainShareMount().isEmpty())
        return cases;
    for (const Limit& limit : limits) {
        const QString step = limit.step;
        cases.emplace_back("road-" + step.toStdString(), limit.calls, [step] {
            const QString delayed = projectOf(largeProject);
            const QString plain = projectOnPlainShare(largeProject);
            return Comparison{.ours =
                                  [=] {
                                      return figureOfChild("road", {delayed, step, "time"});
                                  },
                              .yardstick =
                                  [=] {
                                      return figureOfChild("road", {plain, step, "time"});
                                  },
                              .runs = 3,
                              .calls =
                                  [=] {
                                      return int(figureOfChild("road", {delayed, step, "calls"}));
                                  },
                              .limitsCalls = true};
        });
    }
    return cases;
}();

} // namespace
} // namespace corvanelle::bench
