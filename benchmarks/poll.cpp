#include "distribution/notification.h"
#include "frame/case.h"
#include "frame/desk.h"
#include "frame/projects.h"

namespace corvanelle::bench {
namespace {

// The main menu closes the tables whenever it becomes active, so each check opens them again.
std::function<double()> checksOn(int outgoingDocuments)
{
    return [desk = std::make_shared<Desk>(projectOf(outgoingDocuments))] {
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

const Case poll("poll", 2,
                [] { return Comparison{.ours = checksOn(largeProject), .yardstick = checksOn(smallProject)}; });

} // namespace
} // namespace corvanelle::bench
