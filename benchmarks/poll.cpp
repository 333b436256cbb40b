#include "distribution/notification.h"
#include "frame/case.h"
#include "frame/desk.h"
#include "frame/projects.h"

#include <optional>

namespace corvanelle::bench {
namespace {

// The main menu closes the tables whenever it becomes active, so each check opens them again.
std::function<double()> checksOn(const QString& dataLocation)
{
    return [desk = std::make_shared<Desk>(dataLocation)] {
        constexpr int checks = 200;
        Notifier notifier;
        return secondsOf([&] {
            for (int check = 0; check < checks; ++check) {
                desk->app.project().closeTables();
                if (!notifier.check(desk->app).any())
                    throw std::runtime_error("The poll found nothing pending");
            }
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

} // namespace
} // namespace corvanelle::bench
