#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/reactive/MessageBus.h"

namespace Platform {
namespace {

struct StartDrag {
    int item;
};
struct EndDrag {
    int item;
};

TEST(MessageBusTest, DeliversByTypeInSubscriptionOrder) {
    MessageBus bus;
    bus.Publish(StartDrag{0});  // no receiver yet: dropped
    std::vector<std::string> seen;
    Disposable a = bus.Receive<StartDrag>().Subscribe(
        [&](const StartDrag& m) { seen.push_back("a start " + std::to_string(m.item)); });
    Disposable b = bus.Receive<EndDrag>().Subscribe(
        [&](const EndDrag& m) { seen.push_back("b end " + std::to_string(m.item)); });
    Disposable c = bus.Receive<const StartDrag&>().Subscribe(
        [&](const StartDrag& m) { seen.push_back("c start " + std::to_string(m.item)); });
    const StartDrag start{1};
    bus.Publish(start);
    bus.Publish(EndDrag{2});
    a.Dispose();
    bus.Publish<StartDrag>({3});
    EXPECT_EQ(seen, (std::vector<std::string>{"a start 1", "c start 1", "b end 2", "c start 3"}));
}

}  // namespace
}  // namespace Platform
