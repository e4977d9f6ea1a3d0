// The storage screens on the shipped time capsule (3, 5 and 7 places by level): kept items,
// free and locked places; a locked place's board message; taking an item back onto the board;
// the confirmation of the next level, which pays, buys from the store and closes.
#include <gtest/gtest.h>

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/Currency.h"
#include "game/data/store/IShopItemData.h"
#include "game/ui/storages/ConfirmStorageBuyScreen.h"
#include "game/ui/storages/StorageInfoScreen.h"
#include "game/ui/storages/StorageScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

namespace GameData = ZazeZode::Game;

// Drives the storage screens over one capsule, whose state comes from a save written as JSON. Own
// seeds that save and only then fetches the storages manager; OpenStorage shows the screen for the
// same key. Clicks on places go through the screen, and the tests check both sides: what the
// places show and what the manager's save data still holds. The purchase test adds a store item
// that grants crystals, so that paying and receiving meet in one wallet balance.
const GameData::MergeItemKey kCapsule{"b7795e82-5b0b-4da3-856a-48423093e039"};

// A store item that grants what it is given.
class GrantingShopItem final : public GameData::IShopItemData {
public:
    explicit GrantingShopItem(RewardPtr reward) : reward_(std::move(reward)) {}
    const std::string& Id() const override { return id_; }
    const std::string& Name() const override { return id_; }
    const Platform::AssetReference& Icon() const override { return icon_; }
    // The list and the main reward hand out the same object, so the item has exactly one thing to
    // grant.
    std::vector<RewardPtr> Rewards() const override { return {reward_}; }
    RewardPtr MainReward() const override { return reward_; }
    GameData::ShopItemType ShopItemType() const override { return {}; }

private:
    std::string id_ = "storage";
    Platform::AssetReference icon_;
    RewardPtr reward_;
};

class StorageScreensTest : public ScreensWorld {
protected:
    // The capsule owned at the level, holding two items of the first station's first grade.
    void Own(int level) {
        const std::string item = FirstItem();
        // For level 0 this gives one storage with the capsule's id, "level": 0 and an "items" list
        // of two entries. Both entries have the same value, so the tests tell kept items apart by
        // place and count, not by key.
        StartWithWallet({{"StoragesState", R"({"storages": [{"id": ")" + kCapsule.ToString() +
                                               R"(", "level": )" + std::to_string(level) +
                                               R"(, "items": [{"value": ")" + item +
                                               R"("}, {"value": ")" + item + R"("}]}]})"}});
        // Fetched after the save has been handed over, since the tests read the seeded capsule
        // through it.
        storages = Get<Board::StoragesManager>();
    }
    // Any kind that is a plain merge item: the capsule's own look will do for a kept item.
    static std::string FirstItem() { return "774adcc7-fc1b-437d-9ff8-4d0da6353017"; }
    StorageScreen& OpenStorage() {
        StorageScreen& screen = Make<StorageScreen>("prefabs/screens/StorageScreen");
        // The key tells the screen which storage to draw, so it is injected before Show.
        screen.InjectParams(std::make_shared<const StorageScreenParams>(kCapsule));
        Platform::Task<> show = screen.Show(true);
        Finish(show);
        return screen;
    }
    std::shared_ptr<Board::StoragesManager> storages;
};

TEST_F(StorageScreensTest, KeptItemsFreePlacesAndLockedPlacesFollowTheLevel) {
    Own(0);
    ASSERT_NE(storages->GetStorageSaveData(kCapsule), nullptr);
    StorageScreen& screen = OpenStorage();
    // The screen has more places than level 0 opens. Indexes 0 and 1 hold the kept items, 2 is
    // free but empty, and 3 to 5 are locked.
    ASSERT_EQ(screen.slots.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        StorageSlotController& place = *screen.slots[i].Get();
        EXPECT_EQ(place.ItemKey().has_value(), i < 2) << i;
        EXPECT_EQ(place.IsAvailable(), i < 3) << i;
        EXPECT_EQ(Shown(place.lockIcon), i >= 3) << i;
        EXPECT_EQ(place.bgImage->GetColor(), i < 3 ? place.availableColor : place.lockColor) << i;
    }
    EXPECT_FALSE(Text(screen.titleText).empty());
}

TEST_F(StorageScreensTest, ALockedPlaceSaysSoAndAnEmptyOneDoesNothing) {
    Own(0);
    StorageScreen& screen = OpenStorage();
    std::vector<std::string> alerts;
    // The handler writes into alerts by reference. alerts is declared first and so is destroyed
    // after this subscription object.
    auto listening = bus->Receive<Board::BlackAlertInfo>().Subscribe(
        [&](const Board::BlackAlertInfo& alert) { alerts.push_back(alert.Text); });
    // Index 2 is open at level 0 (2 < 3) but lies past the two kept items, so the click has
    // nothing to take and must not raise an alert.
    screen.slots[2]->OnClick();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(storages->GetStorageSaveData(kCapsule)->Items.size(), 2u);
    // Index 4 is beyond the three open places; exactly one alert is expected, since the click on
    // index 2 added none.
    screen.slots[4]->OnClick();
    ASSERT_EQ(alerts.size(), 1u);
    // The message is built from the title on the screen, so the test does not depend on the
    // capsule's display name.
    EXPECT_EQ(alerts[0], "Upgrade the " + Text(screen.titleText) + " to open this place");
}

TEST_F(StorageScreensTest, ATakenItemGoesOntoTheBoardAndThePlacesRedraw) {
    Own(0);
    StorageScreen& screen = OpenStorage();
    // Takes the second of the two kept items, which leaves one in the save and index 1 empty.
    screen.slots[1]->OnClick();
    // The places are read after a frame, which gives the screen time to redraw from the changed
    // save.
    Frame();
    EXPECT_EQ(storages->GetStorageSaveData(kCapsule)->Items.size(), 1u);
    EXPECT_TRUE(screen.slots[0]->ItemKey().has_value());
    EXPECT_FALSE(screen.slots[1]->ItemKey().has_value()) << "the rest moved up one place";
}

TEST_F(StorageScreensTest, TheNextLevelIsConfirmedPaidAndBoughtButNotWithoutEnough) {
    // Level 1 has 5 places and the next level 7, which are the two numbers the screen shows below.
    Own(1);
    wallet->amounts[GameData::CurrencyKeys::Hard.ToString()] = 100;
    auto price = std::make_shared<ConfirmBuyStorageScreenParams::Prices>(
        ConfirmBuyStorageScreenParams::Prices{
            std::make_shared<GameData::Currency>(GameData::CurrencyKeys::Hard, 30)});
    // The reward is in the same currency as the price, so one balance proves both steps: 100 - 30
    // + 5 = 75. Without the grant it would be 70, without the payment 105.
    auto shop = std::make_shared<GrantingShopItem>(
        std::make_shared<GameData::Currency>(GameData::CurrencyKeys::Hard, 5));
    ConfirmStorageBuyScreen& confirm =
        Make<ConfirmStorageBuyScreen>("prefabs/screens/ConfirmStorageBuyScreen");
    confirm.InjectParams(
        std::make_shared<const ConfirmBuyStorageScreenParams>(shop, kCapsule, price));
    Platform::Task<> show = confirm.Show(true);
    Finish(show);
    EXPECT_EQ(Text(confirm.slotsCountText), "+5");
    EXPECT_EQ(Text(confirm.nextSlotsCountText), "+7");
    Seconds(0.2);
    confirm.priceButton->Click();
    Seconds(0.5);
    ASSERT_EQ(wallet->payments.size(), 1u);
    EXPECT_EQ(wallet->payments[0].source, "upgrade_storage");
    EXPECT_DOUBLE_EQ(wallet->GetAmount(GameData::CurrencyKeys::Hard), 75.0) << "paid 30, got 5";

    // Too poor for a second purchase: nothing is paid or bought.
    wallet->amounts[GameData::CurrencyKeys::Hard.ToString()] = 10;
    // The same screen object is clicked again with 10 crystals against a price of 30. A purchase
    // that skipped the payment would show as 15.
    confirm.priceButton->Click();
    Seconds(0.5);
    EXPECT_EQ(wallet->payments.size(), 1u);
    EXPECT_DOUBLE_EQ(wallet->GetAmount(GameData::CurrencyKeys::Hard), 10.0);
}

TEST_F(StorageScreensTest, AStorageNotOwnedYetNamesThePlacesItStartsWith) {
    // No storage save is passed here, so the capsule is not owned and the text has to fall back on
    // the 3 places of the first level.
    StartWithWallet();
    StorageInfoScreen& info = Make<StorageInfoScreen>("prefabs/screens/StorageInfoScreen");
    info.InjectParams(std::make_shared<const StorageScreenParams>(kCapsule));
    Platform::Task<> show = info.Show(true);
    Finish(show);
    EXPECT_EQ(Text(info.slotsDescriptionText),
              Text(info.titleText) + " keeps 3 items off the board");
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
