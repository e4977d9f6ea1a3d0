// Timed generators: charges that come back one per period up to the capacity, also for the
// time the game was closed; taps that spend a charge only when the board can take the item;
// merged generators; refills for ads and for a price that grows through the day.

#include <gtest/gtest.h>

#include <string>

#include "game/board/model/neighbours/RadioRestoreScreenParams.h"
#include "game/data/buffs/TimeBuffData.h"
#include "platform/json/Json.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;

// Puts a generator on the board with a chosen number of charges and seconds left, lets time pass,
// and reads both values back through the timers. Time passes in two ways: a restart from a save
// with a number of seconds away, or ticks of the fixture's clock. The numbers rest on a capacity
// of 3 charges and a period of 60 seconds unless a buff changes it. The refill tests work on the
// same timers and also follow the daily counters behind the limit and the price.
class GeneratorsTest : public ActiveItemsTest {
protected:
    // A generator in slot 0 with the charges and time given.
    std::string Generator(int charges, float left) {
        // Placing the item creates its timer with 0 charges and 60 seconds, so the setters have to
        // come after it to replace those values.
        const std::string id = Put(Gen, 0);
        Get<ItemsTimeState>()->SetCount(id, charges);
        Get<ItemsTimeState>()->SetTime(id, left);
        return id;
    }
};

TEST_F(GeneratorsTest, TimeAwayGrantsEveryChargeThatFellDueUpToCapacityAndKeepsTheRest) {
    // A generator that fills up while away keeps the rest of the running period: with 10 s left
    // and 200 s away it is 190 s overdue, 190 % 60 = 10 s into a new period, which leaves 50. One
    // that was already full starts no new period and stops at 0.
    const struct {
        int charges;
        float left, away;
        int expectedCharges;
        float expectedLeft;
    } cases[] = {
        {0, 10, 100, 2, 30},  // 90 s overdue: one charge at 0, one more after 60
        {0, 10, 200, 3, 50},  // four fell due, the capacity holds three
        {0, 10, 10, 1, 60},   // due exactly now
        {1, 10, 5, 1, 5},     // not due yet
        {3, 20, 30, 3, 0},    // full: the time runs down to 0 and stops there
        {3, 0, 500, 3, 0},    // full and idle: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.charges << " charges, " << c.left << " s left, " << c.away << " s away");
        Start();
        const std::string id = Generator(c.charges, c.left);
        Start(Save(), static_cast<std::int64_t>(c.away));
        EXPECT_EQ(timers->GetItemsCount(id), c.expectedCharges);
        EXPECT_FLOAT_EQ(timers->GetItemTime(id), c.expectedLeft);
    }
}

TEST_F(GeneratorsTest, AFullGeneratorCountsDownToZeroThenStaysIdle) {
    Start();
    const std::string id = Generator(0, 10);
    // Gives the full generator of the table above: 3 charges and 50 seconds still running.
    Start(Save(), 200);
    int changes = 0;
    Platform::Disposable watch =
        timers->OnItemTimeChanged().Subscribe([&](const std::string& changed) {
            if (changed == id) ++changes;
        });
    clock->Pass(49);
    EXPECT_FLOAT_EQ(timers->GetItemTime(id), 1);
    // One second was left and two pass; the time stops at 0 instead of going to -1, and no fourth
    // charge is added.
    clock->Pass(2);
    EXPECT_FLOAT_EQ(timers->GetItemTime(id), 0);
    clock->Pass(2);
    // Three ticks but two announcements: 50 to 1 and 1 to 0. The third tick finds nothing to
    // change.
    EXPECT_EQ(changes, 2) << "a full idle generator announces nothing";
    EXPECT_EQ(timers->GetItemsCount(id), 3);
}

TEST_F(GeneratorsTest, AFullIdleGeneratorTappedIsFullAgainAtTheNextTick) {
    Start();
    const std::string id = Generator(3, 0);
    std::vector<std::string> counts;
    // Reads the count inside the handler, so the list shows the value listeners see at each
    // announcement, first after the tap and then after the refill.
    Platform::Disposable watch = timers->OnChangeCount().Subscribe(
        [&](const std::string&) { counts.push_back(std::to_string(timers->GetItemsCount(id))); });

    ASSERT_TRUE(timers->TrySpawnItem(id));
    EXPECT_EQ(journal, (Journal{"rock x1 from 0"})) << "the kind's first reward, from its slot";
    EXPECT_EQ(KindAt(1), Rock);
    // The tap leaves 2 charges with the time still at 0, so a charge is due at once. The tick
    // grants it and takes its own length from the new period: 60 - 0.25 = 59.75.
    clock->Pass(0.25f);
    EXPECT_EQ(timers->GetItemsCount(id), 3);
    EXPECT_FLOAT_EQ(timers->GetItemTime(id), 59.75f);
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "3"}));
}

TEST_F(GeneratorsTest, AMergedGeneratorKeepsTheShortestTimeAndTheMostCharges) {
    Start();
    const std::string dragged = Put(Gen, 0);
    const std::string target = Put(Gen, 1);
    Get<ItemsTimeState>()->SetCount(dragged, 2);
    Get<ItemsTimeState>()->SetTime(dragged, 30);
    // The target keeps the 0 charges of a new generator, so the merge picks between 2 and 0
    // charges and between 30 and 50 seconds.
    Get<ItemsTimeState>()->SetTime(target, 50);

    ASSERT_TRUE(mergeManager->TryMergeItems(dragged, Slot(1)));
    // The merged item stands in the target's slot under a new id, which is why its timer has to be
    // filled from the two old ones before they go.
    const ItemSaveData merged = ItemIn(1);
    EXPECT_EQ(merged.DataId, Gen2);
    EXPECT_EQ(timers->GetItemsCount(merged.Id), 2);
    EXPECT_FLOAT_EQ(timers->GetItemTime(merged.Id), 30);
    EXPECT_FALSE(timers->IsItemHaveTimer(dragged));
    EXPECT_FALSE(timers->IsItemHaveTimer(target));

    const std::string fresh = Put(Gen, 2);
    EXPECT_EQ(timers->GetItemsCount(fresh), 0) << "any other new generator starts empty";
    EXPECT_FLOAT_EQ(timers->GetItemTime(fresh), 60);
}

TEST_F(GeneratorsTest, ATapSpendsAChargeOnlyWhenTheBoardCanTakeTheItem) {
    // Only the lack of charges brings up the alert. A full board and a refused reward fail without
    // a screen, and both keep the charge.
    const struct {
        const char* why;
        int charges;
        bool fullBoard, refused, spent, alert;
    } cases[] = {
        {"a charge and room", 2, false, false, true, false},
        {"an empty generator", 0, false, false, false, true},
        {"a full board", 2, true, false, false, false},
        {"a reward the board cannot take", 2, false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Start();
        const std::string id = Generator(c.charges, 20);
        // Starts at slot 1 because the generator itself holds slot 0.
        if (c.fullBoard) FillFrom(1);
        rewards->refuse = c.refused;
        // Counted after the board is filled, so the difference below is the spawned item alone.
        const int items = static_cast<int>(storage->Items().size());

        EXPECT_EQ(timers->TrySpawnItem(id), c.spent);
        EXPECT_EQ(timers->GetItemsCount(id), c.charges - (c.spent ? 1 : 0));
        EXPECT_EQ(static_cast<int>(storage->Items().size()), items + (c.spent ? 1 : 0));
        // An assert, as the checks below read the first shown screen.
        ASSERT_EQ(screens->shown.size(), c.alert ? 1U : 0U);
        if (c.alert) {
            EXPECT_EQ(screens->shown[0].key, ZazeZode::Game::ScreenKeys::AlertOrder::RadioRestore);
            EXPECT_FALSE(screens->shown[0].fast);
            const auto* params =
                dynamic_cast<const RadioRestoreScreenParams*>(screens->shown[0].params.get());
            ASSERT_NE(params, nullptr);
            EXPECT_EQ(params->ItemId, id);
        }
    }
}

TEST_F(GeneratorsTest, APeriodBuffedToNothingRefillsAtOnce) {
    Start();
    const std::string id = Generator(0, 10);
    // A buff of -1 takes away the whole period: 60 * (1 - 1) = 0.
    services->percentBuffs[typeid(ZazeZode::Game::TimeBuffData)] = -1;
    EXPECT_EQ(timers->GetItemMaxTime(id), 0);
    // The filter was recorded by the query just above, so the two lines have to stay together.
    EXPECT_EQ(services->lastFilter, "time " + Gen) << "the period's buffs are the kind's";

    // The old 10 seconds still run out first. After that a period of 0 offers nothing to count the
    // overdue time by, so the generator goes straight to its capacity and the time stays at 0.
    clock->Pass(20);
    EXPECT_EQ(timers->GetItemsCount(id), 3);
    EXPECT_FLOAT_EQ(timers->GetItemTime(id), 0);
}

TEST_F(GeneratorsTest, TheTimerGoesWithTheItemAndAMissingOneReadsEmpty) {
    Start();
    const std::string id = Generator(2, 30);
    slots->RemoveItemFromSlot(id);
    EXPECT_FALSE(timers->IsItemHaveTimer(id));
    EXPECT_EQ(timers->GetItemsCount(id), 0);
    EXPECT_FLOAT_EQ(timers->GetItemTime(id), 0);
    EXPECT_FALSE(timers->TrySpawnItem(id));
    // A missing timer also reads 0 charges, but unlike an empty generator it brings up no restore
    // alert.
    EXPECT_TRUE(screens->shown.empty());
}

TEST_F(GeneratorsTest, TimersAreSavedByInstanceIdAndATimerWithoutItsItemIsDropped) {
    Start();
    const std::string id = Generator(2, 30);
    const SavedBoard saved = Save();
    const Platform::JsonValue timersText = Platform::Json::Parse(saved.at("ItemsTimeState"));
    EXPECT_EQ(timersText.at("items").at(id).at("count"), 2);
    EXPECT_EQ(timersText.at("items").at(id).at("time"), 30.0);

    SavedBoard withStray = saved;
    // Replaces the whole timers text: the real generator keeps its entry, and a second entry names
    // an id that no item on the board has.
    withStray["ItemsTimeState"] =
        R"({"items": {")" + id +
        R"(": {"time": 30, "count": 2}, "gone": {"time": 5, "count": 1}}})";
    Start(withStray);
    EXPECT_EQ(timers->GetItemsCount(id), 2);
    EXPECT_FALSE(timers->IsItemHaveTimer("gone"));
    // One warning for the one dropped timer; the timer that has its item is restored silently.
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Warning).size(), 1U);
}

TEST_F(GeneratorsTest, PaidRefillsCostTheStartPriceTimesTheirNumberUntilTheDayEnds) {
    Start();
    const std::string id = Generator(0, 40);
    // Halves the period, 60 * (1 - 0.5) = 30, so that a refill which ignored buffs would show 60
    // below.
    services->percentBuffs[typeid(ZazeZode::Game::TimeBuffData)] = -0.5f;
    // The price is read before each refill and is 10 times the number of the refill about to be
    // bought: 10 for the first, 20 for the second, 30 for the third.
    for (double expected : {10.0, 20.0, 30.0}) {
        const std::shared_ptr<ZazeZode::Game::Currency> price = radio->GetCurrentPrice();
        ASSERT_NE(price, nullptr);
        EXPECT_EQ(price->CurrencyKey.ToString(), Gold);
        EXPECT_DOUBLE_EQ(price->Amount, expected);
        // Emptied on each round, or the generator filled by the round before would hide a refill
        // that did nothing.
        Get<ItemsTimeState>()->SetCount(id, 0);
        radio->RestoreForCurrency(id);
        EXPECT_EQ(timers->GetItemsCount(id), 3);
        EXPECT_FLOAT_EQ(timers->GetItemTime(id), 30) << "a full period, buffed";
    }
    // The new day forgets the three paid refills, so the next one costs the start price again.
    radio->DayUpdate();
    EXPECT_DOUBLE_EQ(radio->GetCurrentPrice()->Amount, 10);
}

TEST_F(GeneratorsTest, AdRefillsStopAtTheDailyLimitAndTheCountersAreSaved) {
    Start();
    const std::string id = Generator(0, 40);
    EXPECT_TRUE(radio->RestoreForAds(id));
    Get<ItemsTimeState>()->SetCount(id, 0);
    EXPECT_TRUE(radio->RestoreForAds(id));
    // Emptied before the third try, so that a count of 0 afterwards shows that the refusal granted
    // nothing.
    Get<ItemsTimeState>()->SetCount(id, 0);
    EXPECT_FALSE(radio->RestoreForAds(id));
    EXPECT_EQ(timers->GetItemsCount(id), 0) << "a refused refill changes nothing";
    // The used-up ad limit does not stop a paid refill, which has its own counter.
    radio->RestoreForCurrency(id);

    const SavedBoard saved = Save();
    EXPECT_EQ(Platform::Json::Parse(saved.at("RadioRestorationState")),
              Platform::Json::Parse(R"({"ads_count": 2, "currency_count": 1})"));
    Start(saved);
    EXPECT_EQ(radio->AdsCount(), 2);
    // The limit holds across a restart because the restored count is already 2.
    EXPECT_FALSE(radio->RestoreForAds(id));
    radio->DayUpdate();
    // The day's end clears both counters: the paid one reads 0 here, and the ad refill below is
    // accepted again.
    EXPECT_EQ(radio->SpendedCurrencyCount(), 0);
    EXPECT_TRUE(radio->RestoreForAds(id));
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests
