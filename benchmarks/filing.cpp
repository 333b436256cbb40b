#include "frame/calls.h"
#include "frame/case.h"
#include "frame/desk.h"
#include "frame/projects.h"
#include "platform/files/files.h"
#include "register/recording.h"

#include <optional>

// Filing over a share whose server holds every call, against one whose server does not, in the large project as it
// is open in the hub: each case runs once before it is measured.
namespace corvanelle::bench {
namespace {

Details detailsIn(const App& app, Direction direction, int run)
{
    Details details = newDetails(app, direction);
    details.company = "CO0002";
    details.contact = "N1";
    details.type = "LETTER";
    details.title = "Bench filing " + QString::number(run);
    return details;
}

// The letter as the composing form records it, with its file made from the type's template.
std::function<double()> lettersOn(const QString& dataLocation)
{
    return [desk = std::make_shared<Desk>(dataLocation), run = 0]() mutable {
        ++run;
        return secondsOf([&] {
            if (recordLetter(desk->app, detailsIn(desk->app, Direction::Outgoing, run)).file.isEmpty())
                throw std::runtime_error("A letter was not filed");
        });
    };
}

// A file that has come in, on the workstation's own disk, filed as a received document.
std::function<double()> receivedOn(const QString& dataLocation)
{
    return [desk = std::make_shared<Desk>(dataLocation), run = 0]() mutable {
        const QString file = desk->app.workstation.ini.incoming + "Received " + QString::number(++run) + ".PDF";
        files::makeFolder(desk->app.workstation.ini.incoming);
        files::write(file, QByteArray(20'000, 'x'));
        return secondsOf([&] {
            if (!recordFile(desk->app, detailsIn(desk->app, Direction::Incoming, run), PickedFile::of(file)))
                throw std::runtime_error("A received file was not filed");
        });
    };
}

std::optional<Case> onDelay(const char* name, double limit,
                            const std::function<std::function<double()>(const QString&)>& step)
{
    if (plainShareMount().isEmpty())
        return std::nullopt;
    return std::optional<Case>(std::in_place, name, limit, [=] {
        const auto ours = step(projectOf(largeProject));
        const auto yardstick = step(projectOnPlainShare(largeProject));
        ours();
        yardstick();
        return Comparison{.ours = ours, .yardstick = yardstick, .calls = [=] {
                              startCounting();
                              ours();
                              return countedCalls(name);
                          }};
    });
}

const std::optional<Case> letterOnDelay = onDelay("delay-letter", 2, lettersOn);
const std::optional<Case> receivedOnDelay = onDelay("delay-register", 2, receivedOn);

} // namespace
} // namespace corvanelle::bench
