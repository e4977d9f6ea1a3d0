// The refill screen of the shipped radio (4 ads a day, 5 crystals for the first paid refill):
// its charges and timer; a paid refill that fills every charge, closes and makes the next one
// dearer; an ad refill within the day's limit and none past it.
#include <gtest/gtest.h>

#include "common/format/DateUtils.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/model/timers/RadioRestorationManager.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/ui/radio/RadioRestoreScreen.h"
#include "tests/game/ui/ScreensWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

namespace GameData = ZazeZode::Game;

// Runs the real refill screen against the real timer and radio managers, with the wallet as the
// place where payments show. SetUp creates one radio, spends its charges and puts 100 crystals in
// the wallet. Open then builds a new screen for that radio id, and the tests act through it and
// read the outcome back from the managers and the wallet. Screen and managers share nothing but
// the id, so the radio has to exist and have a timer before a screen is opened.
class RadioRestoreScreenTest : public ScreensWorld {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        StartWithWallet();
        timers = Get<Board::ItemsTimeManager>();
        radios = Get<Board::RadioRestorationManager>();
        std::optional<Board::ItemSaveData> item = Get<Board::ItemsFactory>()->CreateItem(
            GameData::MergeItemKeys::Station::Radio_1.ToString(), std::nullopt, std::nullopt,
            nullptr);
        ASSERT_TRUE(item);
        radio = item->Id;
        // Everything below asks the timer manager about this id. A fatal failure in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(timers->IsItemHaveTimer(radio));
        // Spend every charge, as the player did before the screen opened.
        while (timers->GetItemsCount(radio) > 0 && timers->TrySpawnItem(radio)) {
        }
        wallet->amounts[GameData::CurrencyKeys::Hard.ToString()] = 100;
    }
    RadioRestoreScreen& Open() {
        RadioRestoreScreen& screen = Make<RadioRestoreScreen>("prefabs/screens/RadioRestoreScreen");
        // The params name the radio to serve, so they go in before Show.
        screen.InjectParams(std::make_shared<const Board::RadioRestoreScreenParams>(radio));
        Platform::Task<> show = screen.Show(true);
        Finish(show);
        Seconds(1.2);  // past the buttons' start delay
        return screen;
    }
    double Crystals() const { return wallet->GetAmount(GameData::CurrencyKeys::Hard); }

    std::shared_ptr<Board::ItemsTimeManager> timers;
    std::shared_ptr<Board::RadioRestorationManager> radios;
    std::string radio;
};

TEST_F(RadioRestoreScreenTest, ShowsTheChargesAndTheTimeToTheNextOne) {
    RadioRestoreScreen& screen = Open();
    EXPECT_EQ(Text(screen.countText), std::to_string(timers->GetItemsCount(radio)));
    EXPECT_EQ(Text(screen.descriptionText),
              "Refill all " + std::to_string(timers->GetMaxItemsCount(radio)) + " charges at once");
    // Read once, so the slider and the text are compared with the same moment.
    const float time = timers->GetItemTime(radio);
    EXPECT_NEAR(screen.slider->Value(), time / static_cast<float>(timers->GetItemMaxTime(radio)),
                0.01F);
    EXPECT_EQ(Text(screen.timeText), ZazeZode::Common::DateUtils::BuildMMSS(time));
    EXPECT_EQ(Text(screen.adsButton->limitText), "4/4");
}

TEST_F(RadioRestoreScreenTest, EachPaidRefillOfTheDayCostsOneStartPriceMore) {
    const int full = timers->GetMaxItemsCount(radio);
    // The price grows by the start price of 5 with each refill, so the balance goes 100, 95, 85,
    // 70.
    for (double price : {5.0, 10.0, 15.0}) {
        // SetUp has already emptied the radio for the first pass; later passes must spend what the
        // previous refill brought.
        while (timers->GetItemsCount(radio) > 0 && timers->TrySpawnItem(radio)) {
        }
        RadioRestoreScreen& screen = Open();
        const double before = Crystals();
        screen.priceButton->Click();
        Seconds(0.3);
        EXPECT_DOUBLE_EQ(Crystals(), before - price);
        EXPECT_EQ(timers->GetItemsCount(radio), full) << "every charge at once";
        EXPECT_EQ(wallet->payments.back().source, "radio_restore");
    }
    // Without the reset the fourth refill would follow the pattern and cost 20.
    radios->DayUpdate();
    EXPECT_DOUBLE_EQ(radios->GetCurrentPrice()->Amount, 5.0) << "a new day starts again";

    // Too few crystals: nothing is paid, nothing refilled.
    while (timers->GetItemsCount(radio) > 0 && timers->TrySpawnItem(radio)) {
    }
    // Below even the start price of 5 that the new day brought back.
    wallet->amounts[GameData::CurrencyKeys::Hard.ToString()] = 2;
    RadioRestoreScreen& poor = Open();
    poor.priceButton->Click();
    // The same wait as after a paid click, so a late payment or refill would be noticed.
    Seconds(0.3);
    EXPECT_DOUBLE_EQ(Crystals(), 2.0);
    EXPECT_EQ(timers->GetItemsCount(radio), 0);
}

TEST_F(RadioRestoreScreenTest, AnAdRefillsWithinTheDaysLimitAndNotPastIt) {
    RadioRestoreScreen& screen = Open();
    screen.RestoreByAds();
    EXPECT_EQ(timers->GetItemsCount(radio), timers->GetMaxItemsCount(radio));
    EXPECT_EQ(radios->AdsCount(), 1);
    // Uses up the day: one ad refill is already counted, three more succeed, and the refusal of
    // the next one ends the loop.
    while (radios->RestoreForAds(radio)) {
    }
    // Emptied again, so that a count of 0 after the refused refill proves nothing was added.
    while (timers->GetItemsCount(radio) > 0 && timers->TrySpawnItem(radio)) {
    }
    RadioRestoreScreen& spent = Open();
    EXPECT_EQ(Text(spent.adsButton->limitText), "0/4");
    // Called directly, not through the button, so the limit has to hold in the refill itself.
    spent.RestoreByAds();
    EXPECT_EQ(timers->GetItemsCount(radio), 0);
    EXPECT_EQ(radios->AdsCount(), 4);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
