// Energy restoration: countdowns that produce every period they cover, up to the pool, with
// the income buffs; the bunker's producers from the start and with their features; the
// producers of board items; the catch-up over the time away and the long frames that open
// the offline-income screen.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/data/buffs/AllEnergyIncomeBuffData.h"
#include "game/data/buffs/BunkerEnergyIncomeBuffData.h"
#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/restoration/OfflineScreenParams.h"
#include "tests/game/economy/RestorationFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Data;
using ZazeZode::Game::ScreenKeys;

// Sets up producers with known countdowns, lets time pass and compares four things: the stored
// energy, the announced changes, the production returned by the tick and the countdowns left. Time
// comes in by a direct Tick, a chronometer frame or the time away given at start. The three
// amounts may differ, because the pool limits what is stored while the result and the
// announcements follow rules of their own. Setup comes before Follow(), so that its own changes
// are not recorded.
class EnergyRestorationManagerTest : public RestorationTest {
protected:
    // Every announced change: "<energy> <signed amount>", with " of <item id>" for an item's
    // and " (restored)" for restoration.
    std::vector<std::string> changes;

    // Assigning to the member replaces the subscription of an earlier call. Call it after
    // StartGame(), as it subscribes to the energy manager of the current start.
    void Follow() {
        subscription_ = energies->OnEnergyChanged().Subscribe([this](const EnergyChangeInfo& info) {
            changes.push_back(info.EnergyKey.ToString() + " " + (info.Amount >= 0 ? "+" : "") +
                              std::to_string(info.Amount) +
                              (info.MergeItemId ? " of " + *info.MergeItemId : "") +
                              (info.IsRestoration ? " (restored)" : ""));
        });
    }

    // Builds the expected map from texts. A key listed twice would keep its first amount, since
    // emplace does not overwrite.
    static EnergyState::Amounts Amounts(std::initializer_list<std::pair<std::string, int>> list) {
        EnergyState::Amounts amounts;
        for (const auto& [key, amount] : list) amounts.emplace(EnergyKey(key), amount);
        return amounts;
    }

private:
    Platform::Disposable subscription_;
};

// A countdown of 60 over 250 s falls due at 60, 120, 180 and 240, so it gives 4 * 5 = 20 and has
// 300 - 250 = 50 left. Reaching zero exactly counts as due and starts a full period again.
TEST_F(EnergyRestorationManagerTest, ACountdownProducesEveryPeriodItCoversUpToThePool) {
    // The first energy's bunker row: 5 every 60 s; its pool holds 100.
    const struct {
        const char* name;
        float time;
        int amount;
        float delta;
        int after;
        std::vector<std::string> announced;
        // This is the whole production even when little of it fits: at 98 of 100 the result says
        // 20 while only 2 are added and announced. With no room at all the result has no entry,
        // yet the 20 are announced.
        int produced;  // in the result; 0: none
        float nextTime;
    } cases[] = {
        {"four periods at once", 60, 0, 250, 20, {"energy-one +20 (restored)"}, 20, 50},
        {"not yet due", 60, 0, 10, 0, {}, 0, 50},
        {"due on the dot", 60, 0, 60, 5, {"energy-one +5 (restored)"}, 5, 60},
        {"a fraction overdue", 0.5f, 0, 1, 5, {"energy-one +5 (restored)"}, 5, 59.5f},
        {"only the room is added", 60, 98, 250, 100, {"energy-one +2 (restored)"}, 20, 50},
        {"a full pool only announces", 60, 100, 250, 100, {"energy-one +20 (restored)"}, 0, 50},
        {"above the pool", 60, 130, 250, 130, {"energy-one +20 (restored)"}, 0, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartGame();
        SetAmount(One, c.amount);
        AddBunkerProducer(One, c.time);
        Follow();

        const EnergyState::Amounts result = restoration->Tick(c.delta);

        EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), c.after);
        EXPECT_EQ(changes, c.announced);
        EXPECT_EQ(result, c.produced ? Amounts({{One, c.produced}}) : Amounts({}));
        EXPECT_EQ(Producers(), std::vector<std::string>{One + " " + Number(c.nextTime)});
        // The list belongs to the fixture and not to the loop, so it would carry over into the
        // next case.
        changes.clear();
    }
}

TEST_F(EnergyRestorationManagerTest, ProducersOfOneKindShareItsFirstRowAndThePool) {
    StartGame();
    SetAmount(One, 92);
    AddBunkerProducer(One, 10);
    // The third energy's feature row says 7 every 100 s; the kind's first row decides.
    AddBunkerProducer(One, 100);
    Follow();

    // The first producer is due at 10 and 70 and makes 10, of which 8 fit. The second is due
    // exactly at 100, finds the pool full and only announces its 5, so the result is 10 and not
    // 15.
    EXPECT_EQ(restoration->Tick(100), Amounts({{One, 10}}))
        << "the second sees the energy of the first: the pool is full";
    EXPECT_EQ(changes,
              (std::vector<std::string>{"energy-one +8 (restored)", "energy-one +5 (restored)"}));
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 100);
    // Both go on with the 60 s period of the first row: 130 - 100 = 30 for the one, and a full 60
    // for the other that was just due.
    EXPECT_EQ(Producers(), (std::vector<std::string>{"energy-one 30", "energy-one 60"}));
}

TEST_F(EnergyRestorationManagerTest, IncomeBuffsRaiseEveryProductionTruncatedAtEachStep) {
    StartGame();
    SetAmount(One, 0);
    AddBunkerProducer(One, 60);
    const std::string dog = board->Place(Items::Dog, 0);  // also 5 of the first every 60 s
    buffs->AddBuff(PercentBuff<ZazeZode::Game::BunkerEnergyIncomeBuffData>(0.5f));
    buffs->AddBuff(EnergyBuff(One, CountBuff<ZazeZode::Game::EnergyIncomeBuffData>(0.5f)));
    // A buff of another kind, large enough to be seen at once if it leaked into the first energy.
    buffs->AddBuff(EnergyBuff(Two, CountBuff<ZazeZode::Game::EnergyIncomeBuffData>(100)));
    buffs->AddBuff(PercentBuff<ZazeZode::Game::AllEnergyIncomeBuffData>(0.1f));
    Follow();

    // The bunker's: 5 * 1.5 = 7.5 -> 7, + 0.5 -> 7, * 1.1 -> 7 (8 and 8 untruncated).
    // The dog's has no bunker buff: 5 + 0.5 -> 5, * 1.1 -> 5.
    EXPECT_EQ(restoration->Tick(60), Amounts({{One, 12}}));
    EXPECT_EQ(changes, (std::vector<std::string>{"energy-one +7 (restored)",
                                                 "energy-one +5 of " + dog + " (restored)"}));
    // Two periods each: 10 * 1.5 -> 15, + 0.5 -> 15, * 1.1 -> 16; 10 + 0.5 -> 10, * 1.1 -> 11.
    EXPECT_FLOAT_EQ(restoration->CalculateRestoreProduction(EnergyKey(One), 125), 27);
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 12) << "display changes nothing";
}

// The number of productions is far above the largest int, so the result has to stop there instead
// of overflowing, while the pool still takes no more than its 100.
TEST_F(EnergyRestorationManagerTest, AnAbsenceOfAnyLengthProducesWithinTheRangeOfItsNumbers) {
    // One every second, so an absence of 10^12 s is 10^12 productions.
    progression->LoadFromJSON(R"({"EnergyRestorations": [)" + BunkerRow("", One, 1000, 1) + "]}");
    StartGame();
    SetAmount(One, 0);
    AddBunkerProducer(One, 1);
    Follow();

    // Floats of this size lie 65536 apart, so taking off one second at a time would change nothing
    // and a loop doing so would not end.
    const EnergyState::Amounts result = restoration->Tick(1e12f);

    EXPECT_EQ(result, Amounts({{One, std::numeric_limits<int>::max()}}));
    EXPECT_EQ(changes, std::vector<std::string>{"energy-one +100 (restored)"});
    ASSERT_EQ(restorationState->Restorations().size(), 1U);
    const float next = restorationState->Restorations()[0]->Time;
    // The remainder cannot be exact at this size, so only its range is checked: above zero, as a
    // countdown at zero is already due, and at most one period.
    EXPECT_GT(next, 0);
    EXPECT_LE(next, 1);
}

TEST_F(EnergyRestorationManagerTest, BunkerProducersComeFromTheFirstLaunchAndWithTheirFeatures) {
    firstLaunch = true;
    // A long absence on purpose: on a first launch it must not be caught up, so the countdown
    // below is still the full 60.
    offlineTime = 5000;
    StartGame();
    EXPECT_EQ(Producers(), std::vector<std::string>{"energy-one 60"})
        << "only the rows without feature; nothing caught up on the first launch";
    EXPECT_FALSE(restoration->OfflineRestoreInfo());

    availability->OpenFeature(OpenConditionKey(OpenTwo));
    availability->OpenFeature(OpenConditionKey(OpenThree));
    EXPECT_EQ(Producers(),
              (std::vector<std::string>{"energy-one 60", "energy-two 30", "energy-one 100"}))
        << "the first row of a feature, with its own full period";

    firstLaunch = false;
    // No time away, so the restart neither moves the countdowns nor produces, and only the number
    // of producers is in question.
    offlineTime = 0;
    StartGame(Save());
    EXPECT_EQ(Producers().size(), 3U) << "features open before do not add again";
}

TEST_F(EnergyRestorationManagerTest, AFeatureOpenedWhileTheManagersStartIsPickedUp) {
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first launch" : "later launch");
        firstLaunch = first;
        // PostInit is held back so that the feature opens between the start of the managers and
        // their last step, where a mere subscription could miss it.
        StartGame({}, false);
        availability->OpenFeature(OpenConditionKey(OpenTwo));
        PostInit();
        // The later launch starts without saved producers and does not add the rows that need no
        // feature; those come with the first launch.
        EXPECT_EQ(Producers(), first ? (std::vector<std::string>{"energy-one 60", "energy-two 30"})
                                     : std::vector<std::string>{"energy-two 30"});
        availability->OpenFeature(OpenConditionKey(OpenThree));
        EXPECT_EQ(Producers().back(), "energy-one 100") << "later openings as before";
    }
}

TEST_F(EnergyRestorationManagerTest, BoardItemsProduceWhileTheyStandInASlot) {
    StartGame();
    SetAmount(Two, 0);
    const std::string cat = board->Place(Items::Cat, 3);
    // An item without energies adds no producers, so the list below has those of the cat alone.
    board->Place(Items::Rock, 4);
    EXPECT_EQ(Producers(),
              (std::vector<std::string>{"energy-one 10 item " + cat, "energy-two 20 item " + cat}));
    ASSERT_NE(restoration->GetItemRestoration(cat), nullptr);
    EXPECT_EQ(restoration->GetItemRestoration(cat)->Key, EnergyKey(One)) << "its first";
    ASSERT_NE(restoration->GetRestorationByItem(cat), nullptr);
    EXPECT_EQ(restoration->GetRestorationByItem(cat)->EnergyRestorationDatas.size(), 2U);
    Follow();

    // The first energy stands at its full 100, so its 4 are announced but left out of the result,
    // as for the bunker's producers.
    EXPECT_EQ(restoration->Tick(45), Amounts({{Two, 4}})) << "the first energy is full";
    EXPECT_EQ(changes, (std::vector<std::string>{"energy-one +4 of " + cat + " (restored)",
                                                 "energy-two +4 of " + cat + " (restored)"}));

    board->Remove(3);
    // Taking the item off the board removes both of its producers, and looking it up then gives
    // null.
    EXPECT_EQ(Producers(), std::vector<std::string>{});
    EXPECT_EQ(restoration->GetItemRestoration(cat), nullptr);
}

TEST_F(EnergyRestorationManagerTest, TheTimeAwayIsCaughtUpOnceAndALongFrameOpensTheOfflineScreen) {
    StartGame();
    AddBunkerProducer(One, 60);
    SetAmount(One, 0);
    offlineTime = 250;
    // Save() runs before the new start, so the countdown of 60 and the empty pool are what the 250
    // s away are applied to.
    StartGame(Save());
    EXPECT_EQ(restoration->OfflineRestoreInfo(), Amounts({{One, 20}}));
    EXPECT_EQ(Producers(), std::vector<std::string>{"energy-one 50"});
    EXPECT_TRUE(screens->shown.empty()) << "the main screen shows the catch-up";

    // Frames one after another, each from an empty pool; the countdown goes 50, 51, 51.1,
    // 51.1, 50.4.
    const struct {
        float frame;
        int produced;
        bool opens;
        std::int64_t seconds;
    } frames[] = {
        {299, 25, false, 0}, {299.9f, 25, false, 0}, {300, 25, true, 300}, {420.7f, 35, true, 420}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.frame);
        screens->shown.clear();
        // Without emptying the pool the productions would add up over the frames, and the stored
        // amount would no longer equal that of one frame.
        SetAmount(One, 0);
        const auto before = restoration->OfflineRestoreInfo();
        chronometer->Frame(f.frame);
        EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), f.produced);
        const auto records =
            screens->ParamsOf<OfflineScreenParams>(ScreenKeys::OfflineIncome::OfflineAlert);
        // Equal sizes show that no screen other than the offline one was opened.
        ASSERT_EQ(records.size(), screens->shown.size());
        ASSERT_EQ(records.size(), f.opens ? 1U : 0U);
        if (!f.opens) {
            // A short frame produces as well but leaves the info of the last catch-up alone; at
            // first that is the 20 from the start.
            EXPECT_EQ(restoration->OfflineRestoreInfo(), before);
            continue;
        }
        EXPECT_FALSE(screens->shown[0].fast);
        ASSERT_NE(records[0], nullptr);
        EXPECT_EQ(records[0]->OfflineTime, f.seconds);
        EXPECT_EQ(records[0]->EnergyRestoreInfo, Amounts({{One, f.produced}}));
        EXPECT_EQ(restoration->OfflineRestoreInfo(), records[0]->EnergyRestoreInfo);
    }
}

TEST_F(EnergyRestorationManagerTest, AProducerWhoseRowIsGoneStandsStillAndIsReportedOnce) {
    StartGame();
    AddBunkerProducer("retired", 5);  // a kind no bunker row restores
    restoration->Tick(10);
    // The second tick shows that the report is not repeated and that the countdown stays at 5,
    // although 20 s have passed in all.
    restoration->Tick(10);
    EXPECT_EQ(Producers(), std::vector<std::string>{"retired 5"});
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey("retired")), 0);
    EXPECT_EQ(log_.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{"[EnergyRestorationManager] No restoration data for the "
                                       "producer of retired of the bunker; it stands still"});
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
