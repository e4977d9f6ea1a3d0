/*
 * Checks the data behind the shop: store rows, offers with their triggers and views, and
 * subscriptions. Most tests feed JSON text through LoadAndInit, which reads it into a config and
 * runs Init to build the lookups, then ask by id and compare with the captured log. Rows sharing
 * an id are settled by order, the earlier one being found. The remaining tests use the row types
 * directly, for the order of rewards, price texts and written JSON.
 */
#include <gtest/gtest.h>

#include "game/data/offers/BunkerLevelTrigger.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/offers/OffersViewConfig.h"
#include "game/data/offers/StorageTrigger.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "tests/game/data/DataTestSupport.h"

namespace ZazeZode::Game::Tests {
namespace {

// Adds nothing to DataTest. It names the suite and gives its tests log_, LoadAndInit and Run.
class StoreDataTest : public DataTest {};

// Text of a common row, whose members are spelt "Id" and "Name". The arguments are pasted in
// unescaped, so they must hold no quotes or backslashes.
std::string Row(const char* id, const char* name) {
    return std::string(R"({"Id": ")") + id + R"(", "Name": ")" + name + R"("})";
}
// Text of a real-money row, which spells the same members in lower case. Using the wrong helper
// for a group would leave the row without the intended id.
std::string Real(const char* id, const char* name) {
    return std::string(R"({"id": ")") + id + R"(", "name": ")" + name + R"("})";
}

// The names tell which row won, since the ids repeat on purpose: "same" in the free pool and the
// chests, "pack" in the real and rocket items, "rocket" in the rocket and skip-ads items, "pro" in
// the subscription and the storages.
TEST_F(StoreDataTest, TheFirstRowOfAnIdWinsInEachGroupAndCommonRowsHideRealOnes) {
    StoreConfig config;
    const std::string text =
        R"({"SubscriptionItem": )" + Real("pro", "Pro") + R"(, "FreeItemsPool": [)" +
        Row("same", "free") + R"(], "DailyItems": {"ItemsPool": [)" + Row("daily", "daily") +
        R"(]}, "Chests": [)" + Row("same", "chest") + R"(], "RealItems": [)" +
        Real("pack", "real") + R"(], "RocketItems": [)" + Real("pack", "rocket") + ", " +
        Real("rocket", "rocket") + R"(], "SkipAdsItems": [)" + Real("rocket", "ads") +
        R"(], "Storages": [)" + Row("pro", "storage") + R"(], "PreRegistrationItem": )" +
        Real("pre", "Pre") + "}";
    ASSERT_TRUE(LoadAndInit(config, text).Success());
    // Init has already run inside LoadAndInit. A second run over the same rows must leave the
    // counts below as they are.
    ASSERT_TRUE(Run(config.Init()).Success());  // the indexes are never cleared nor doubled
    // Repeated ids are settled silently, so this is checked before the failing lookups at the end
    // write to the log.
    EXPECT_TRUE(log_.Lines().empty());

    // "same", "daily" and "pro" from the storages: the chest with id "same" is not counted.
    EXPECT_EQ(config.AllCommonItems().size(), 3u);
    EXPECT_EQ(config.GetCommonItem("same")->Name(), "free");
    // "pro", "pack", "rocket" and "pre", one for each id among the real-money groups.
    ASSERT_EQ(config.AllRealItems().size(), 4u);
    EXPECT_EQ(config.AllRealItems().Find("pack")->Name(), "real");
    EXPECT_EQ(config.AllRealItems().Find("rocket")->Name(), "rocket");  // hides the ad row
    // The lookup over both kinds takes the common row first, so the storage hides the subscription
    // of the same id. The subscription is still reached through AllRealItems, as the next line
    // shows.
    EXPECT_EQ(config.GetItemDataForAll("pro")->Name(), "storage");
    EXPECT_EQ(config.AllRealItems().Find("pro")->Name(), "Pro");

    std::vector<std::string> products;
    for (const auto& item : config.ShopItems()) products.push_back(item->Name());
    // The real-money products alone, in group order: subscription, real, rocket, pre-registration.
    // The hidden storage clash does not matter here, so "Pro" is present.
    EXPECT_EQ(products, (std::vector<std::string>{"Pro", "real", "rocket", "Pre"}));
    std::vector<std::string> all;
    for (const auto& [id, row] : config.AllShopItems()) all.push_back(row->Name());
    // Common rows first, then the real ones whose id is still free. "Pro" is absent because the
    // storage already holds the id "pro".
    EXPECT_EQ(all, (std::vector<std::string>{"free", "daily", "storage", "real", "rocket", "Pre"}));

    EXPECT_EQ(config.GetItemDataForAll("none"), nullptr);
    // "pack" exists as a real row, yet the common lookup does not fall back to it: it gives null
    // and logs the error checked next.
    EXPECT_EQ(config.GetCommonItem("pack"), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StoreConfig] Store item with id pack not found"));
}

TEST_F(StoreDataTest, AStoreWithoutItsSubscriptionOrPreRegistrationRowStillIndexesTheRest) {
    StoreConfig config;
    // Loading still succeeds: each of the two missing single rows is logged as an error and
    // skipped, and neither is put into ShopItems as a null.
    ASSERT_TRUE(LoadAndInit(config, R"({"RealItems": [)" + Real("pack", "real") + "]}").Success());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StoreConfig] The store has no subscription item"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StoreConfig] The store has no pre-registration item"));
    ASSERT_EQ(config.ShopItems().size(), 1u);
    EXPECT_EQ(config.ShopItems()[0]->Name(), "real");

    // A config that has loaded nothing shows the defaults that apply when the text leaves these
    // members out.
    const StoreConfig fresh;
    EXPECT_EQ(fresh.UpdateTimer, 28800);
    EXPECT_EQ(fresh.DailyItems.ItemsCount, 6);
}

// Both row types, common and real, must build the same sequence, so the same three rewards are set
// on each. The pointers are compared, which shows that the list shares the reward objects.
TEST_F(StoreDataTest, RewardsYieldTheMainRewardThenTheOthers) {
    auto a = std::make_shared<ItemReward>(MergeItemKey("a"), 1);
    auto b = std::make_shared<ItemReward>(MergeItemKey("b"), 1);
    auto c = std::make_shared<ItemReward>(MergeItemKey("c"), 1);
    ShopItemData common;
    common.SetMainReward(a);
    common.SetAdditionalRewards({b, c});
    RealShopItemData real;
    real.SetMainReward(a);
    real.SetAdditionalRewards({b, c});
    const std::vector<IShopItemData::RewardPtr> expected{a, b, c};
    EXPECT_EQ(common.Rewards(), expected);
    EXPECT_EQ(real.Rewards(), expected);
    // A row without a main reward yields one null entry and not an empty list, so code that walks
    // the rewards has to allow for null.
    EXPECT_EQ(ShopItemData().Rewards(), std::vector<IShopItemData::RewardPtr>{nullptr});
}

TEST_F(StoreDataTest, PurchaseItemsWriteTheirWireNamesAndShowTheDefaultPriceFirst) {
    RealShopItemData item;
    // A new row already has an id of 36 characters, which the "id" in the text below replaces.
    EXPECT_EQ(item.Id().size(), 36u);
    Platform::Json::Populate(item,
                             R"({"id": "p", "name": "Pack", "product_type": 2, "iap": "com.pack",
      "equivalent": 4.99, "default_price": "$4.99", "ShopItemType": 3})");
    EXPECT_EQ(item.Type(), Modules::Purchasing::ProductType::Subscription);
    EXPECT_EQ(item.IapName(), "com.pack");
    EXPECT_EQ(item.DollarEquivalent(), 4.99);
    EXPECT_EQ(item.ShopItemType(), ShopItemType::Real);
    // No store metadata has arrived yet, so the default price is shown.
    EXPECT_EQ(item.LocalizedPrice(), "$4.99");
    item.UpdateProductMetadata({"EUR", "", "Pack"});
    EXPECT_EQ(item.LocalizedPrice(), "$4.99");  // an empty store price keeps the default
    item.UpdateProductMetadata({"EUR", "4,99 €", "Pack"});
    EXPECT_EQ(item.LocalizedPrice(), "4,99 €");
    const Platform::JsonValue written = Platform::Json::ToValue(item);
    for (const char* name : {"id", "name", "product_type", "iap", "equivalent", "default_price"})
        EXPECT_TRUE(written.contains(name)) << name;
    // The localized currency comes from the store at run time and stays out of the written text.
    EXPECT_FALSE(written.contains("LocalizedCurrency"));
    // An exact count, so a member added to or dropped from the written text fails here even if it
    // is not among the names above.
    EXPECT_EQ(written.size(), 10u);
}

// Each trigger keeps its level under a different wire name, "level" or "bunker_level". Comparing
// the whole text also shows that no type tag is added when the concrete object is written.
TEST_F(StoreDataTest, TriggersWriteOnlyTheirOwnMember) {
    EXPECT_EQ(Platform::Json::Serialize(Platform::Json::ToValue(BunkerLevelTrigger(5))),
              R"({"level":5})");
    EXPECT_EQ(Platform::Json::Serialize(Platform::Json::ToValue(StorageTrigger(7))),
              R"({"bunker_level":7})");
}

// The three rows cover an offer with no rewards and two valid offers that share the id "good".
TEST_F(StoreDataTest, OffersWithoutRewardsAreReportedAndLeftOut) {
    OffersConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"Offers": [
      {"id": "empty", "name": "Empty", "Duration": 60},
      {"id": "good", "name": "Good", "Duration": 3600, "IsRepeat": true, "RepeatCooldown": 600,
       "Triggers": [{"$type": "ZazeZode.Game.BunkerLevelTrigger, ZazeZode.Game", "level": 4}],
       "OfferRewards": [{"$type": "ZazeZode.Game.ItemReward, ZazeZode.Game", "MergeItemKey": {"value": "a"}, "Count": 2}]},
      {"id": "good", "name": "Later", "OfferRewards": [{"$type": "ZazeZode.Game.KrakenScoreReward, ZazeZode.Game", "Count": 1}]}]})")
                    .Success());
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error,
                      "[OffersConfig] The offer Empty (empty) has no rewards and is left out"));
    // Both "good" rows count as valid: the list is not reduced by id, while GetOffer below gives
    // the first of them.
    ASSERT_EQ(config.ValidOffers().size(), 2u);
    const auto good = config.GetOffer("good");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->Name(), "Good");
    // The cast to a reference throws if the "$type" in the text produced another trigger class.
    EXPECT_EQ(dynamic_cast<const BunkerLevelTrigger&>(*good->Triggers.at(0)).Level, 4);
    // The main reward of an offer is the first of its OfferRewards, the same object and not a
    // copy.
    EXPECT_EQ(good->MainReward(), good->OfferRewards.front());
    EXPECT_EQ(good->ShopItemType(), ShopItemType::Offer);
    EXPECT_EQ(config.GetOffer("empty"), nullptr);
    // The list as loaded keeps the rejected row, so its index 0 is still "Empty".
    EXPECT_EQ(config.Offers[0]->MainReward(), nullptr);  // asked anyway, it answers none

    const OfferShopItemData fresh;
    EXPECT_EQ(fresh.Id().size(), 36u);
    EXPECT_TRUE(fresh.Triggers.empty());
    EXPECT_FALSE(fresh.Icon().IsSet());
    // Empty, Good and Later each have an entry, including the row left out of the valid offers and
    // the one that repeats an id.
    EXPECT_EQ(config.GetKeyGenerateData().GetValuesDict().size(), 3u);  // every row is named
}

TEST_F(StoreDataTest, OfferViewsAndSubscriptionsTakeTheirFirstRow) {
    OffersViewConfig views;
    ASSERT_TRUE(LoadAndInit(views, R"({"OfferViews": [
      {"Key": {"value": "o"}, "SmallController": "first"}, {"Key": {"value": "o"}, "SmallController": "second"}]})")
                    .Success());
    // Both views have the key "o", and the controller's address tells the first from the second.
    EXPECT_EQ(views.GetOfferView("o")->SmallController.address, "first");
    EXPECT_EQ(views.GetOfferView("x"), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[OffersViewConfig] No view for the offer x"));

    SubscriptionsConfig subscriptions;
    ASSERT_TRUE(LoadAndInit(subscriptions, R"({"Subscriptions": [
      {"Id": "s", "Name": "Sub_1"}, {"Id": "s", "Name": "Sub_2"}]})")
                    .Success());
    // A repeated Init keeps one entry for "s", and it is still the first row, "Sub_1".
    ASSERT_TRUE(Run(subscriptions.Init()).Success());
    EXPECT_EQ(subscriptions.SubscriptionsDict().size(), 1u);
    EXPECT_EQ(subscriptions.GetSubscription(SubscriptionKey("s"))->Name, "Sub_1");
    // The line count is taken just before the miss because the log already holds the offer view's
    // error from above.
    const std::size_t lines = log_.Lines().size();
    EXPECT_EQ(subscriptions.GetSubscription(SubscriptionKey("gone")), nullptr);
    EXPECT_EQ(log_.Lines().size(), lines);  // not subscribed to a known kind is no fault
}

}  // namespace
}  // namespace ZazeZode::Game::Tests
