#include "distribution/notification.h"
#include "frame/calls.h"
#include "frame/case.h"
#include "frame/desk.h"
#include "frame/projects.h"
#include "platform/files/file.h"

#include <optional>

namespace corvanelle::bench {
namespace {

// What the main menu does at a check once it has closed the tables, as it does whenever it becomes active; so each
// check opens them again.
void checkAfterClosing(Desk& desk, Notifier& notifier)
{
    desk.app.project().setTablesAside();
    files::renewHolds();
    if (!notifier.check(desk.app).any())
        throw std::runtime_error("The poll found nothing pending");
}

std::function<double()> checksOn(const QString& dataLocation, int checks = 200)
{
    return [desk = std::make_shared<Desk>(dataLocation), checks] {
        Notifier notifier;
        return secondsOf([&] {
            for (int check = 0; check < checks; ++check)
                checkAfterClosing(*desk, notifier);
        });
    };
}

const Case poll("poll", 2, [] {
    return Comparison{.ours = checksOn(projectOf(largeProject)), .yardstick = checksOn(projectOf(smallProject))};
});

// Over a share every look at a file is a round trip to the server, which the engine's own caching has to make up for.
const std::optional<Case> pollOnShare =
    shareMount().isEmpty() ? std::nullopt : std::optional<Case>(std::in_place, "poll-share", 10, [] {
        return Comparison{.ours = checksOn(projectOf(largeProject)),
                          .yardstick = checksOn(projectOnDisk(largeProject))};
    });

// Over a share whose server holds every call, against one whose server does not.
const std::optional<Case> pollOnDelay =
    plainShareMount().isEmpty() ? std::nullopt : std::optional<Case>(std::in_place, "delay-poll", 2, [] {
        constexpr int checks = 20;
        const auto desk = std::make_shared<Desk>(projectOf(largeProject));
        return Comparison{.ours = checksOn(projectOf(largeProject), checks),
                          .yardstick = checksOn(projectOnPlainShare(largeProject), checks),
                          .calls = [=] {
                              Notifier notifier;
                              checkAfterClosing(*desk, notifier);
                              return callsOf("one poll", [&] { checkAfterClosing(*desk, notifier); });
                          }};
    });

} // namespace
} // namespace corvanelle::bench
