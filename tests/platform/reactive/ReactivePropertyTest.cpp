#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"

namespace Platform {
namespace {

TEST(ReactivePropertyTest, ReplaysCurrentValueThenNotifiesOnlyOnChange) {
    ReactiveProperty<int> property(5);
    std::vector<int> seen;
    Disposable subscription = property.Subscribe([&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<int>{5});
    property.SetValue(5);
    property.SetValue(6);
    property.SetValue(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6}));
    EXPECT_EQ(property.Value(), 6);
}

TEST(ReactivePropertyTest, ForcedNotifyPublishesAnEqualValue) {
    ReactiveProperty<float> deltaTime;
    int calls = 0;
    Disposable subscription = deltaTime.AsObservable().Subscribe([&](float) { ++calls; });
    deltaTime.SetValueAndForceNotify(0.0f);
    deltaTime.SetValueAndForceNotify(0.0f);
    EXPECT_EQ(calls, 3);
}

TEST(ReactivePropertyTest, ReadOnlyViewAndSkipOfTheReplay) {
    ReactiveProperty<std::string> property("a");
    const IReadOnlyReactiveProperty<std::string>& view = property;
    std::vector<std::string> seen;
    Disposable subscription =
        view.AsObservable().Skip(1).Subscribe([&](const std::string& v) { seen.push_back(v); });
    EXPECT_TRUE(seen.empty());
    property.SetValue("b");
    EXPECT_EQ(seen, std::vector<std::string>{"b"});
    EXPECT_EQ(view.Value(), "b");
}

TEST(ReactivePropertyTest, LaterSubscribersAreNotLeftWithAStaleValue) {
    ReactiveProperty<int> property(0);
    std::vector<std::string> seen;
    Disposable clamp = property.Subscribe([&](int v) {
        seen.push_back("clamp" + std::to_string(v));
        if (v > 10) property.SetValue(10);
    });
    Disposable view =
        property.Subscribe([&](int v) { seen.push_back("view" + std::to_string(v)); });
    seen.clear();
    property.SetValue(15);
    EXPECT_EQ(seen, (std::vector<std::string>{"clamp15", "clamp10", "view10"}));
}

TEST(ReactivePropertyTest, PropertyDestroyedByItsSubscriberFinishesSafely) {
    auto property = std::make_unique<ReactiveProperty<int>>(0);
    Observable<int> observable = property->AsObservable();
    int later = 0;
    Disposable a = property->Subscribe([&](int v) {
        if (v == 1) property.reset();
    });
    Disposable b = property->Subscribe([&](int) { ++later; });
    property->SetValue(1);
    EXPECT_EQ(later, 1);
    EXPECT_TRUE(observable.Subscribe([&](int) { ++later; }).IsEmpty());
}

}  // namespace
}  // namespace Platform
