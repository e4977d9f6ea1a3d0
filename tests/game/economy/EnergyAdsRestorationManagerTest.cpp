// The energy refills: for an ad up to a daily limit, for currency at a price that rises with
// each one bought that day, and free ones that never come back; the daily reset.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/economy/RestorationFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

class EnergyAdsRestorationManagerTest : public RestorationTest {
protected:
    // "ads <n>, currency <n>, free <n>, price <amount>"
    std::string Counters() const {
        std::shared_ptr<ZazeZode::Game::Currency> price = refills->GetCurrentPrice();
        return "ads " + std::to_string(refills->AdsCount()) + ", currency " +
               std::to_string(refills->SpendedCurrencyCount()) + ", free " +
               std::to_string(refills->FreeCount()) + ", price " +
               (price ? Number(static_cast<float>(price->Amount)) + " " +
                            price->CurrencyKey.ToString()
                      : "none");
    }
    void NextDay() { dayTimer->Tick(DayTimerManager::SecondsInDay); }
};

TEST_F(EnergyAdsRestorationManagerTest, RefillsCountUpToTheirLimitsAndTheDayResetsAllButFreeOnes) {
    // Two ads a day and one free refill for good; the first paid refill costs 10.
    StartGame();
    const struct {
        const char* step;
        std::function<void()> act;
        const char* counters;
    } steps[] = {
        {"a new player", [] {}, "ads 0, currency 0, free 0, price 10 hard"},
        {"bought one", [&] { refills->RestoreForCurrency(); },
         "ads 0, currency 1, free 0, price 20 hard"},
        {"bought two", [&] { refills->RestoreForCurrency(); },
         "ads 0, currency 2, free 0, price 30 hard"},
        {"an ad", [&] { EXPECT_TRUE(refills->RestoreForAds()); },
         "ads 1, currency 2, free 0, price 30 hard"},
        {"the second ad", [&] { EXPECT_TRUE(refills->RestoreForAds()); },
         "ads 2, currency 2, free 0, price 30 hard"},
        {"an ad past the limit", [&] { EXPECT_FALSE(refills->RestoreForAds()); },
         "ads 2, currency 2, free 0, price 30 hard"},
        {"the free one", [&] { refills->FreeRestore(); },
         "ads 2, currency 2, free 1, price 30 hard"},
        {"a free one past the limit", [&] { refills->FreeRestore(); },
         "ads 2, currency 2, free 1, price 30 hard"},
        {"the next day", [&] { NextDay(); }, "ads 0, currency 0, free 1, price 10 hard"},
        {"an ad the next day", [&] { EXPECT_TRUE(refills->RestoreForAds()); },
         "ads 1, currency 0, free 1, price 10 hard"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(Counters(), step.counters);
    }

    StartGame(Save());
    EXPECT_EQ(Counters(), "ads 1, currency 0, free 1, price 10 hard") << "after a restart";
}

TEST_F(EnergyAdsRestorationManagerTest, AStartPriceThatIsNoCurrencyGivesNoPrice) {
    restoreConfig->StartPrice = nullptr;
    StartGame();
    EXPECT_EQ(refills->GetCurrentPrice(), nullptr);
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{"[EnergyAdsRestorationManager] The start price of an "
                                       "energy refill is not a currency"});
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
