// The store: the free and daily draws, the refresh timer over play and time away, taking
// items, the real-money goods granted as the paid orders come (offers ended after their
// grant), declined orders of products the store does not sell, the pre-registration bonus
// once per save, and the saved form with the design data moving on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "platform/json/Json.h"
#include "tests/game/economy/StoreFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace StoreData;

// The draws of a first start: the free item, then two gold and two hard daily items.
const std::vector<double> kFirstDraws = {6, 2, 0, 1, 0};

TEST_F(StoreTest, AFirstStartDrawsTheFreeAndDailyItemsAndMakesEveryGroup) {
    Script(kFirstDraws);
    Start("", 500, true);
    // free-c wins the draw 6 of 0..7 (free-b waits for its feature); g3, g1, then h2, h1.
    EXPECT_EQ(Ids(state->AllStoreItems()),
              "free-c pro g3 g1 h2 h1 chest-1 chest-2 real-1 real-2 boost-1 storage-1");
    EXPECT_EQ(Ids(state->AdsSkipItems()), "skip-1");
    EXPECT_EQ(Ids(state->RocketItems()), "rocket-1");
    EXPECT_FLOAT_EQ(state->Timer(), 0) << "a first launch has no time away";
    EXPECT_EQ(journal, StoreJournal{"redrawn"});
    EXPECT_EQ(store->GetItemSaveData("g3"), state->DailyStoreItems()[0]);
    EXPECT_EQ(store->GetItemSaveData("skip-1"), nullptr) << "not among all store items";
}

TEST_F(StoreTest, EachCurrencyGetsAtMostHalfTheDailyCountOfItsOpenCandidates) {
    const struct {
        int itemsCount;
        std::set<std::string> open;
        std::size_t gold, hard;
    } cases[] = {{5, {}, 2, 2}, {5, {"open-g4"}, 2, 2}, {3, {}, 1, 1},
                 {9, {}, 3, 2}, {9, {"open-g4"}, 4, 2}, {1, {}, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemsCount);
        LoadStore(StoreConfigText(c.itemsCount));
        features->open = c.open;
        ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::RandomGenerator>(11));
        Start("", 0, true);
        std::set<std::string> gold, hard;
        for (const auto& item : state->DailyStoreItems()) {
            (item->Id[0] == 'g' ? gold : hard).insert(item->Id);
        }
        EXPECT_EQ(gold.size(), c.gold);
        EXPECT_EQ(hard.size(), c.hard) << "no rune item, no repeat";
        EXPECT_EQ(state->DailyStoreItems().size(), c.gold + c.hard);
        EXPECT_TRUE(c.open.contains("open-g4") || !gold.contains("g4"));
        EXPECT_EQ(state->DailyStoreItems().empty() ? ' ' : state->DailyStoreItems()[0]->Id[0],
                  c.gold ? 'g' : ' ')
            << "gold first";
    }
    features->open.clear();
}

TEST_F(StoreTest, TheFreeItemIsDrawnByWeightAmongTheOpenOnesEachDay) {
    Script(kFirstDraws);
    Start();
    features->open = {"open-b"};
    // Weights 5, 3 and 2: the draw is from 0 to 10, both included.
    const struct {
        int draw;
        const char* chosen;
    } cases[] = {{0, "free-a"}, {5, "free-a"}, {6, "free-b"},
                 {8, "free-b"}, {9, "free-c"}, {10, "free-c"}};
    for (const auto& c : cases) {
        Script({static_cast<double>(c.draw)});
        store->DayUpdate();
        EXPECT_EQ(state->FreeStoreItem()->Id, c.chosen) << c.draw;
        EXPECT_FALSE(state->FreeStoreItem()->Received);
    }
    EXPECT_EQ(std::ranges::count(state->AllStoreItems(), state->FreeStoreItem()), 1);
    features->open.clear();

    // Only weights of 0: the first open entry.
    LoadStore(StoreConfigText());
    for (const auto& row : storeConfig->FreeItemsPool) row->Weight = 0;
    Script({0, 2, 0, 1, 0});
    Start();
    Script({0});
    store->DayUpdate();
    EXPECT_EQ(state->FreeStoreItem()->Id, "free-a");
}

TEST_F(StoreTest, TheRefreshTimerKeepsItsRemainderAndManyMissedPeriodsAreOneRefresh) {
    Script(kFirstDraws);
    Start("", 0, true);
    store->ReceiveItem("chest-1", false);
    store->ReceiveItem("g1", false);
    journal.clear();
    clock->Frame(99.5f);
    EXPECT_TRUE(journal.empty());
    Script({0, 0, 0, 0});
    clock->Frame(0.75f);
    EXPECT_EQ(journal, StoreJournal{"redrawn"});
    EXPECT_FLOAT_EQ(state->Timer(), 0.25f);
    EXPECT_EQ(Ids(state->ChestItems()), "chest-1 chest-2") << "the chests' marks cleared";
    EXPECT_EQ(Ids(state->DailyStoreItems()), "g1 g2 h1 h2") << "fresh daily items";

    // Three periods and 7 s away, from 40 s into one: one refresh, 47 s into the next.
    clock->Frame(39.75f);
    const std::string saved = state->Serialize();
    Script({0, 0, 0, 0});
    Start(saved, 307);
    EXPECT_EQ(journal, StoreJournal{"redrawn"});
    EXPECT_FLOAT_EQ(state->Timer(), 47);
    EXPECT_EQ(Ids(state->AllStoreItems()).substr(0, 7), "free-c ") << "the free item stays";
}

TEST_F(StoreTest, TakingAnItemGrantsItWhenAskedAndMarksItOnlyWhenItIsOnceADay) {
    Script(kFirstDraws);
    Start();
    journal.clear();
    store->ReceiveItem("chest-1", true);
    store->ReceiveItem("chest-2", true);
    store->ReceiveItem("g1", false);
    EXPECT_EQ(journal, (StoreJournal{"grant chest-1", "received chest-1", "grant chest-2",
                                     "received chest-2", "received g1"}));
    EXPECT_EQ(Ids(state->ChestItems()), "chest-1* chest-2");
    EXPECT_EQ(Ids(state->DailyStoreItems()), "g3 g1* h2 h1");

    journal.clear();
    store->ReceiveItem("nothing", true);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "Store item with id nothing not found"));
}

TEST_F(StoreTest, RealMoneyGoodsAreGrantedThenTheOfferEndsThenThePurchaseIsAnnounced) {
    Script(kFirstDraws);
    Start();
    const struct {
        const char* id;
        StoreJournal events;
    } cases[] = {
        {"deal",
         {"paid deal", "grant deal", "offer ended deal", "purchased deal", "confirmed deal"}},
        {"real-1", {"paid real-1", "grant real-1", "purchased real-1", "confirmed real-1"}},
        {"pro", {"paid pro", "grant pro", "purchased pro", "confirmed pro"}},
        // Not a store product: granted at once, without a mark or an event.
        {"g2", {"grant g2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        journal.clear();
        store->PurchaseShopItem(c.id == std::string("deal")
                                    ? std::static_pointer_cast<ZazeZode::Game::IShopItemData>(
                                          offersConfig->GetOffer(c.id))
                                    : store->GetItemDataForAll(c.id));
        Frames(3);
        EXPECT_EQ(journal, c.events);
    }
    EXPECT_EQ(Ids(state->DailyStoreItems()), "g3 g1 h2 h1");
}

TEST_F(StoreTest, APaidOrderOfAProductTheStoreDoesNotSellStaysOpen) {
    pendingIds = {"stranger", "real-2"};
    Script(kFirstDraws);
    Start();
    pendingIds.clear();
    EXPECT_EQ(journal,
              (StoreJournal{"grant real-2", "purchased real-2", "confirmed real-2", "redrawn"}))
        << "orders left pending are granted before the store's post-initialisation";
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error,
                      "[StoreManager] A purchase of stranger: the store sells no stranger"));
}

TEST_F(StoreTest, ThePreRegistrationBonusIsGrantedOncePerSave) {
    const struct {
        const char* name;
        std::vector<std::string> pending, nonConsumed;
        StoreJournal grants;
        bool shown;
        // Granted from the store's list, the mark is saved at once (a paid order is saved by
        // the purchasing module, which this fixture builds without saves).
        int saves;
    } cases[] = {
        {"an earlier purchase, listed twice", {}, {"pre", "pre"}, {"grant pre"}, true, 1},
        {"a pending order, then listed", {"pre"}, {"pre"}, {"grant pre"}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pendingIds = c.pending;
        nonConsumedIds = c.nonConsumed;
        Script(kFirstDraws);
        Start();
        StoreJournal grants;
        std::ranges::copy_if(journal, std::back_inserter(grants),
                             [](const std::string& line) { return line.starts_with("grant"); });
        EXPECT_EQ(grants, c.grants);
        EXPECT_EQ(std::ranges::count(journal, std::string("save")), c.saves);
        EXPECT_LT(std::ranges::find(journal, std::string("grant pre")),
                  std::ranges::find(journal, std::string("save")));
        EXPECT_TRUE(state->IsPreRegisterBonus());
        EXPECT_EQ(store->IsNeedShowPreRegister(), c.shown);

        // A save that has the bonus: neither a listed purchase nor a new order grants it.
        pendingIds = {"pre"};
        const std::string saved = state->Serialize();
        Start(saved);
        EXPECT_EQ(std::ranges::count(journal, std::string("grant pre")), 0);
        EXPECT_EQ(std::ranges::count(journal, std::string("confirmed pre")), 1);
        EXPECT_FALSE(store->IsNeedShowPreRegister());
    }
    pendingIds.clear();
    nonConsumedIds.clear();
}

TEST_F(StoreTest, TheSavedStoreComesBackAndFollowsTheDesignData) {
    Script(kFirstDraws);
    Start();
    store->ReceiveItem("chest-1", false);
    clock->Frame(12.5f);
    const std::string saved = state->Serialize();
    const Platform::JsonValue json = Platform::Json::Parse(saved);
    EXPECT_EQ(json["free_item"].dump(), R"({"item_id":"free-c","received":false})");
    EXPECT_EQ(json["chest_items"][0].dump(), R"({"item_id":"chest-1","received":true})");
    for (const char* key :
         {"timer", "pro_item", "daily_items", "real_items", "boost_items", "storage_items",
          "ads_skip_items", "rocket_items", "is_pre_register_bonus"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }
    const std::string all = Ids(state->AllStoreItems());
    Start(saved);
    EXPECT_EQ(Ids(state->AllStoreItems()), all);
    EXPECT_FLOAT_EQ(state->Timer(), 12.5f);

    // One more real-money pack rebuilds the whole real list; a withdrawn daily item is
    // dropped.
    std::string changed = StoreConfigText(5, {"real-1", "real-2", "real-3"});
    changed.replace(changed.find(Common("g3", Price(Gold(), 30))),
                    Common("g3", Price(Gold(), 30)).size(), Common("g5", Price(Gold(), 30)));
    LoadStore(changed);
    Start(saved);
    EXPECT_EQ(Ids(state->RealItems()), "real-1 real-2 real-3");
    EXPECT_EQ(Ids(state->DailyStoreItems()), "g1 h2 h1");
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
