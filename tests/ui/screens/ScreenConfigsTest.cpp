#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "ui/screens/AddressableScreenElement.h"
#include "ui/screens/ScreenOrdersDefaultConfig.h"
#include "ui/screens/ScreenOrdersOverrideConfig.h"
#include "ui/screens/ScreensConfig.h"
#include "ui/screens/ScreensOverrideConfig.h"

namespace ScreensTests {
namespace {

using namespace ZazeZode;
using namespace ZazeZode::UI;

std::vector<std::string> Titles(const std::vector<OrderElement>& orders) {
    std::vector<std::string> titles;
    for (const OrderElement& order : orders) titles.push_back(order.Title);
    return titles;
}

std::shared_ptr<ScreenElement> Element(const std::string& key, const std::string& title) {
    return std::make_shared<AddressableScreenElement>(
        Core::ScreenKey(key), title, Core::OrderKey("main"), Platform::AssetReference{});
}

TEST(ScreenOrdersOverrideConfigTest, StacksOrdersByTheIndexDefaultsFirst) {
    auto defaults = std::make_shared<ScreenOrdersDefaultConfig>();
    defaults->orders = {{Core::OrderKey("m"), "Main"}, {Core::OrderKey("a"), "Alert"}};
    ScreenOrdersOverrideConfig config;
    config.defaultConfig = defaults;
    config.alternativeOrders = {{Core::OrderKey("x"), "Extra"}, {Core::OrderKey("dup"), "Main"}};
    config.fullOrdersIndexing = {"Alert", "Unknown", "Extra", "Main"};
    const std::vector<OrderElement> orders = config.Orders().value();
    EXPECT_EQ(Titles(orders), (std::vector<std::string>{"Alert", "Extra", "Main"}));
    EXPECT_TRUE(orders[2].Key.Equals(Core::OrderKey("m"))) << "the default list is searched first";

    config.OnOrdersChanged();
    EXPECT_EQ(config.fullOrdersIndexing, (std::vector<std::string>{"Alert", "Extra", "Main"}));
    config.fullOrdersIndexing = {"Extra"};
    config.OnOrdersChanged();
    EXPECT_EQ(config.fullOrdersIndexing, (std::vector<std::string>{"Main", "Alert", "Extra"}));
}

TEST(ScreenOrdersOverrideConfigTest, AnOverrideOfItselfIsRefused) {
    auto config = std::make_shared<ScreenOrdersOverrideConfig>();
    config->defaultConfig = config;
    config->fullOrdersIndexing = {"Main"};
    Platform::LogCapture capture;
    EXPECT_FALSE(config->Orders().has_value());
    EXPECT_EQ(config->OrderTemplate(), nullptr);
    EXPECT_TRUE(capture.Contains("Error: Recursion detected default config equal override config"));
    config->defaultConfig.reset();  // the test's own cycle
}

TEST(ScreensOverrideConfigTest, OverridesComeFirstAndReplaceDefaultsOfTheirKey) {
    auto defaults = std::make_shared<ScreensConfig>();
    defaults->SetScreens({Element("k1", "One"), Element("k2", "Two")});
    ScreensOverrideConfig config;
    config.defaultConfig = defaults;
    EXPECT_EQ(config.GetScreenElementByKey(Core::ScreenKey("k2"))->Title, "Two");

    config.OverrideScreens = {Element("k2", "Own two"), Element("k3", "Three")};
    std::vector<std::string> titles;
    for (const auto& screen : config.Screens()) titles.push_back(screen->Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Own two", "Three", "One"}));
    EXPECT_EQ(config.GetScreenElementByKey(Core::ScreenKey("k2"))->Title, "Own two");
    EXPECT_EQ(config.GetScreenElementByKey(Core::ScreenKey("none")), nullptr);
}

TEST(ScreensOverrideConfigTest, AnOverrideOfItselfIsRefusedWithoutLookingItselfUp) {
    auto config = std::make_shared<ScreensOverrideConfig>();
    config->defaultConfig = config;
    config->OverrideScreens = {Element("k1", "One")};
    Platform::LogCapture capture;
    EXPECT_EQ(config->Screens().size(), 1U);
    EXPECT_EQ(config->GetScreenElementByKey(Core::ScreenKey("k9")), nullptr);
    EXPECT_EQ(config->OrdersConfig(), nullptr);
    EXPECT_TRUE(capture.Contains("Error: Recursion detected default config equal override config"));
    config->defaultConfig.reset();
}

TEST(ScreenElementTest, NamesAndFreshKeys) {
    ScreenElement first;
    ScreenElement second;
    EXPECT_EQ(first.Key.ToString().size(), 36U);
    EXPECT_FALSE(first.Key.Equals(second.Key));
    ScreenElement shop(Core::ScreenKey("s"), "Shop", Core::OrderKey("m"));
    EXPECT_EQ(shop.Name(), " : Shop");
}

TEST(ScreensConfigTest, SortsByOrderRankThenName) {
    auto orders = std::make_shared<ScreenOrdersDefaultConfig>();
    orders->orders = {{Core::OrderKey("m"), "Main"}, {Core::OrderKey("a"), "Alert"}};
    ScreensConfig config;
    config.SetOrdersConfig(orders);
    config.SetScreens(
        {std::make_shared<ScreenElement>(Core::ScreenKey("1"), "B", Core::OrderKey("a")),
         std::make_shared<ScreenElement>(Core::ScreenKey("2"), "Z", Core::OrderKey("m")),
         std::make_shared<ScreenElement>(Core::ScreenKey("3"), "A", Core::OrderKey("a"))});
    config.SortScreenList();
    std::vector<std::string> titles;
    for (const auto& screen : config.Screens()) titles.push_back(screen->Title);
    EXPECT_EQ(titles, (std::vector<std::string>{"Z", "A", "B"}));
}

}  // namespace
}  // namespace ScreensTests
