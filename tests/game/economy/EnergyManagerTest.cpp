// Energies: a new player's amounts and the first open energy, kinds opened by their item,
// taking and adding without bounds, the maximum pool through both capacity buffs with
// truncation at each step, and pool changes announced once per burst of buff changes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Data;
using ZazeZode::Game::AllEnergyCapacityBuffData;
using ZazeZode::Game::EnergyCapacityBuffData;
using ZazeZode::Game::MergeItemKey;

// Runs the energy manager through tables of cases, each on a newly started economy, and compares
// the amounts, pools and announcements it gives. Changes go in through the energy, availability
// and buff managers and come back through getters and two subscriptions, one for amounts and one
// for pools. Amount changes are announced during the call itself, while pool changes wait for
// frames to pass, so the pool tests must run frames before they look. Keys are turned into texts
// to compare whole lists at once.
std::vector<std::string> Texts(const std::vector<EnergyKey>& keys) {
    std::vector<std::string> texts;
    for (const EnergyKey& key : keys) texts.push_back(key.ToString());
    return texts;
}

class EnergyManagerTest : public EconomyTest {};

TEST_F(EnergyManagerTest, ANewPlayerHasTheInitialAmountsAndKindsOpenByFeatureOrItem) {
    Start();
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 100);
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(Two)), 30);
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(Three)), 0);
    // An unconfigured kind reads as 0, just like Three with its initial 0, so the amount alone
    // does not tell whether a kind exists.
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey("unknown")), 0);
    ASSERT_EQ(energies->EnergyDataList().size(), 3U);
    EXPECT_EQ(energies->EnergyDataList()[1]->Id(), Two);
    EXPECT_EQ(Texts(energies->OpenedEnergies()), std::vector<std::string>{One});

    energies->TryOpenEnergy(MergeItemKey("rock"));
    EXPECT_FALSE(energies->IsOpenedEnergy(EnergyKey(Two)));
    energies->TryOpenEnergy(MergeItemKey(Battery));
    EXPECT_TRUE(energies->IsOpenedEnergy(EnergyKey(Two)));
    // Opening through the item opens the feature behind the energy but leaves it unshown.
    EXPECT_FALSE(availability->IsFeatureShowed(OpenConditionKey(OpenTwo)));
    availability->OpenFeature(OpenConditionKey(OpenThree));
    EXPECT_EQ(Texts(energies->OpenedEnergies()), (std::vector<std::string>{One, Two, Three}));

    Start(Save());
    // Opening the first energy again at the restart would be noticed here as a call to the
    // tutorial.
    EXPECT_EQ(tutorial->calls, 0) << "the first energy stays open without opening again";
    EXPECT_EQ(Texts(energies->OpenedEnergies()), (std::vector<std::string>{One, Two, Three}));
}

TEST_F(EnergyManagerTest, TakingNeedsEnoughEnergyAndAddingHasNoBounds) {
    using Event = std::tuple<int, std::string, bool>;  // amount, source, restoration
    // Announce also goes through AddEnergy, but with the flags that leave the amount alone and
    // mark the event as a restoration.
    enum Change { Take, Add, Announce };
    const struct {
        const char* name;
        Change change;
        int count;
        bool result;
        int amount;  // of 30
        // Whether the call marks the state as changed. Taking 0 does so and is announced, though
        // the amount stays 30; a refused take and a pure announcement do not.
        bool stored;
        std::vector<Event> events;
    } cases[] = {
        {"take it all", Take, 30, true, 0, true, {{-30, "station", false}}},
        {"take one more", Take, 31, false, 30, false, {}},
        {"take nothing", Take, 0, true, 30, true, {{0, "station", false}}},
        {"add above the pool", Add, 100, true, 130, true, {{100, "", false}}},
        {"add a negative count", Add, -40, true, -10, true, {{-40, "", false}}},
        {"only announce a production", Announce, 5, true, 30, false, {{5, "producer", true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        std::vector<Event> events;
        Platform::Disposable subscription =
            energies->OnEnergyChanged().Subscribe([&](const EnergyChangeInfo& info) {
                EXPECT_EQ(info.EnergyKey.ToString(), Two);
                // Read inside the callback, so a subscriber that asks for the amount gets the new
                // one: after taking 30 of 30 it already sees 0.
                EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(Two)), c.amount)
                    << "announced after the amount is stored";
                events.emplace_back(info.Amount, info.MergeItemId.value_or(""), info.IsRestoration);
            });
        // Starting may itself mark the state as changed, so the mark is cleared to let the last
        // check see the effect of this case alone.
        energyState->SetChanged(false);
        bool result = true;
        if (c.change == Take) result = energies->TryTakeEnergy(EnergyKey(Two), c.count, "station");
        if (c.change == Add) energies->AddEnergy(EnergyKey(Two), c.count);
        if (c.change == Announce)
            energies->AddEnergy(EnergyKey(Two), c.count, "producer", false, true);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(Two)), c.amount);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(energyState->IsChanged(), c.stored);
    }
}

// The amount is stored before the announcement, so the exception cannot undo it: 100 + 5 stays
// 105. AddEnergy catches and logs the exception instead of passing it to its caller.
TEST_F(EnergyManagerTest, AFailingSubscriberOfAnAdditionIsLoggedAndTheAmountKept) {
    Start();
    Platform::Disposable subscription = energies->OnEnergyChanged().Subscribe(
        [](const EnergyChangeInfo&) { throw std::runtime_error("the label is gone"); });
    energies->AddEnergy(EnergyKey(One), 5);
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 105);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[EnergyManager] AddEnergy " + One + ": the label is gone"));
}

// Within one kind the percentage works on the base and the count is added after it, whatever the
// order of the list: 100 * 1.5 + 5 = 155, not 105 * 1.5 = 157. The all-energy buffs then work on
// that result: 155 * 1.1 + 2 = 172.5, cut to 172.
TEST_F(EnergyManagerTest, ThePoolGoesThroughTheKindsBuffsThenTheAllEnergyBuffsTruncatedEachTime) {
    // 100 - 150.5 = -50.5 becomes -50, where rounding down would give -51. It also shows that the
    // pool is not held at zero.
    auto negative = EnergyBuff(One, CountBuff<EnergyCapacityBuffData>(-150.5f));
    const struct {
        const char* name;
        std::vector<std::shared_ptr<ZazeZode::Game::BaseBuffData>> buffs;
        int pool;
    } cases[] = {
        {"no buffs", {}, 100},
        {"count and percentage of the kind",
         {EnergyBuff(One, CountBuff<EnergyCapacityBuffData>(5)),
          EnergyBuff(One, PercentBuff<EnergyCapacityBuffData>(0.5f))},
         155},
        {"another kind's buff", {EnergyBuff(Two, CountBuff<EnergyCapacityBuffData>(5))}, 100},
        {"all energies", {PercentBuff<AllEnergyCapacityBuffData>(0.1f)}, 110},
        {"both in turn",
         {EnergyBuff(One, CountBuff<EnergyCapacityBuffData>(5)),
          EnergyBuff(One, PercentBuff<EnergyCapacityBuffData>(0.5f)),
          PercentBuff<AllEnergyCapacityBuffData>(0.1f), CountBuff<AllEnergyCapacityBuffData>(2)},
         172},
        // 133.9 is cut to 133 before the all-energy buff: 199, not 200.
        {"the kind's pool is truncated first",
         {EnergyBuff(One, PercentBuff<EnergyCapacityBuffData>(0.339f)),
          PercentBuff<AllEnergyCapacityBuffData>(0.5f)},
         199},
        {"toward zero", {negative}, -50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // No frames are run here: CalculateMaxPool counts the buffs at once, and only the
        // announcement waits.
        buffs->AddBuffs(c.buffs, true);
        EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(One)), c.pool);
    }
}

// A change is announced after a short wait, with the pool known before the burst and the one at
// its end. Buffs that arrive during the wait join the same announcement, and a burst that ends at
// the pool it began with gives none.
TEST_F(EnergyManagerTest, PoolChangesAreAnnouncedOnceWithTheFinalPool) {
    using Event = std::tuple<std::string, int, int>;
    // Makes a buff anew on each call, so two calls count as two buffs and add 20.
    auto tenOfOne = [] { return EnergyBuff(One, CountBuff<EnergyCapacityBuffData>(10)); };
    const struct {
        const char* name;
        bool postInit;
        // The buff manager is passed in because this table is built before Start() runs.
        std::function<void(BuffsManager&)> change;
        std::vector<Event> events;
    } cases[] = {
        {"one buff", true, [&](BuffsManager& b) { b.AddBuff(tenOfOne()); }, {{One, 100, 110}}},
        {"two buffs in one frame",
         true,
         [&](BuffsManager& b) {
             b.AddBuffs({tenOfOne(), tenOfOne()});
         },
         {{One, 100, 120}}},
        {"two buffs within the wait",
         true,
         [&, this](BuffsManager& b) {
             b.AddBuff(tenOfOne());
             Frame(0.05);
             b.AddBuff(tenOfOne());
         },
         {{One, 100, 120}}},
        {"a buff added and removed within the wait",
         true,
         [&, this](BuffsManager& b) {
             // The buff is kept in a variable because the removal has to name the very buff that
             // was added.
             auto buff = tenOfOne();
             b.AddBuff(buff);
             Frame(0.05);
             b.RemoveBuff(buff);
         },
         {}},
        {"a buff restored at start",
         true,
         [&](BuffsManager& b) { b.AddBuff(tenOfOne(), true); },
         {}},
        {"a start-up buff counted before the next change",
         false,
         [&, this](BuffsManager& b) {
             b.AddBuff(tenOfOne(), true);
             // PostInit takes note of the pools as they stand, here 110 with the start-up buff.
             // Without it the next change would be reported from 0, as in the case that follows.
             PostInit();
             b.AddBuff(tenOfOne());
         },
         {{One, 110, 120}}},
        {"a kind without known pool",
         false,
         [&](BuffsManager& b) { b.AddBuff(tenOfOne()); },
         {{One, 0, 110}}},
        {"an all-energy buff",
         true,
         [&](BuffsManager& b) { b.AddBuff(PercentBuff<AllEnergyCapacityBuffData>(0.5f)); },
         {{One, 100, 150}, {Two, 60, 90}, {Three, 40, 60}}},
        {"an all-energy buff restored at start",
         true,
         [&](BuffsManager& b) { b.AddBuff(PercentBuff<AllEnergyCapacityBuffData>(0.5f), true); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start({}, c.postInit);
        std::vector<Event> events;
        Platform::Disposable subscription =
            energies->OnMaxPoolChanged().Subscribe([&](const EnergyMaxPoolChangeInfo& info) {
                events.emplace_back(info.EnergyKey.ToString(), info.OldAmount, info.NewAmount);
            });
        c.change(*buffs);
        // Ten frames of 0.05 s outlast the wait, so a missing event means that nothing was
        // announced, not that it is still to come.
        Frames(10, 0.05);
        EXPECT_EQ(events, c.events);
        if (c.events.empty()) {
            EXPECT_FALSE(energies->EnergyMaxPoolChangeInfo().has_value());
            continue;
        }
        // Asserted because the next line reads the value, which an empty optional does not have.
        ASSERT_TRUE(energies->EnergyMaxPoolChangeInfo().has_value());
        // With several kinds changed at once the stored info is that of the last event, so the
        // all-energy case leaves Three with 60. It stays until the alert is reported as shown.
        EXPECT_EQ(energies->EnergyMaxPoolChangeInfo()->NewAmount, std::get<2>(c.events.back()));
        energies->ShowedChangePoolAlert();
        EXPECT_FALSE(energies->EnergyMaxPoolChangeInfo().has_value());
    }
}

TEST_F(EnergyManagerTest, APoolChangeStillPendingWhenTheManagerGoesAwayIsDropped) {
    Start();
    buffs->AddBuff(EnergyBuff(One, CountBuff<EnergyCapacityBuffData>(10)));
    // The second start comes before any frame, so the announcement is still waiting when its
    // manager is replaced. The frames after it run past the time it was due.
    Start();
    Frames(10, 0.05);
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
