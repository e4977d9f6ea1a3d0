// Boosts: an owned boost's buffs are in force from the start without announcing a new pool, a
// new one's change the pool and are announced, an unknown one changes nothing, and the owned
// set is saved once per id.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/energy/EnergyMaxPoolChangeInfo.h"
#include "platform/json/Json.h"
#include "tests/game/economy/MetaFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Meta;

class BoostsManagerTest : public MetaTest {
protected:
    // Pool changes of the first energy, after the pools' wait.
    std::vector<int> PoolChanges(const std::function<void()>& change) {
        std::vector<int> pools;
        // The callback takes every announced change without looking at its energy, so a change of
        // another energy's pool would appear in the list as well.
        Platform::Disposable watching = energies->OnMaxPoolChanged().Subscribe(
            [&](const EnergyMaxPoolChangeInfo& info) { pools.push_back(info.NewAmount); });
        change();
        // The announcement comes after a delay and not within change(), so frames have to run
        // before the list is complete.
        Frames(10, 0.05);
        return pools;
    }
};

// The feed value starts at 10; the feed boost adds 3 and the energy boost 5, so both give 18. The
// energy boost also lifts the pool from 100 to 120, and a second grant of it to 140.
TEST_F(BoostsManagerTest, AddedBoostsPutTheirBuffsInForceAndAreAnnounced) {
    const struct {
        const char* name;
        std::vector<std::string> added;
        std::vector<std::string> owned;
        int pool;
        float feed;
        std::vector<int> poolChanges;
    } cases[] = {
        {"none", {}, {}, 100, 10, {}},
        {"the energy boost", {EnergyBoost}, {EnergyBoost}, 120, 15, {120}},
        {"both, in order", {FeedBoost, EnergyBoost}, {FeedBoost, EnergyBoost}, 120, 18, {120}},
        // Owned once; each grant adds the buffs again, as the store offers a boost only once.
        {"the same boost twice", {EnergyBoost, EnergyBoost}, {EnergyBoost}, 140, 20, {140}},
        {"an unknown boost", {"boost-gone"}, {}, 100, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartMeta();
        std::vector<std::string> announced;
        Platform::Disposable listening = boosts->OnBoostAdded().Subscribe(
            [&](const std::string& id) { announced.push_back(id); });
        // All boosts of a case are added before any frame runs, so their pool changes arrive as
        // one: two energy boosts announce 140 once, with no 120 before it.
        const std::vector<int> changes = PoolChanges([&] {
            for (const std::string& id : c.added) boosts->AddBoost(id);
        });
        EXPECT_EQ(boosts->Boosts(), c.owned);
        EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(Data::One)), c.pool);
        EXPECT_FLOAT_EQ(FeedValue(), c.feed);
        EXPECT_EQ(changes, c.poolChanges);
        // Each grant of a known boost is announced, even a repeated one that leaves the owned list
        // as it was.
        std::vector<std::string> known;
        for (const std::string& id : c.added) {
            if (id != "boost-gone") known.push_back(id);
        }
        EXPECT_EQ(announced, known);
    }
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "Boost with id boost-gone not found"));
}

TEST_F(BoostsManagerTest, OwnedBoostsComeBackAfterARestartWithoutAnnouncements) {
    StartMeta();
    ASSERT_TRUE(boosts->AddBoost(FeedBoost));
    ASSERT_TRUE(boosts->AddBoost(EnergyBoost));
    const SavedStates saved = SaveMeta();
    // Both sides are parsed first, so only the content and the order of the ids count, not the
    // spacing of the text.
    EXPECT_EQ(
        Platform::Json::Parse(saved.at("BoostsState")),
        Platform::Json::Parse(R"({"boosts": [")" + FeedBoost + R"(", ")" + EnergyBoost + R"("]})"));

    std::vector<int> pools;
    // The false holds back the post-initialisation, which PostInit runs further down. The
    // subscriptions are made in between, so an announcement during that step would be caught.
    StartMeta(saved, false);
    Platform::Disposable watching = energies->OnMaxPoolChanged().Subscribe(
        [&](const EnergyMaxPoolChangeInfo& info) { pools.push_back(info.NewAmount); });
    int announced = 0;
    Platform::Disposable listening =
        boosts->OnBoostAdded().Subscribe([&](const std::string&) { ++announced; });
    PostInit();
    Frames(10, 0.05);
    EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(Data::One)), 120);
    EXPECT_FLOAT_EQ(FeedValue(), 18);
    EXPECT_TRUE(pools.empty()) << "restored buffs are counted into the pools, not announced";
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(boosts->GetBoostData(ZazeZode::Game::BoostKey(EnergyBoost))->Name, "Energy");
}

TEST_F(BoostsManagerTest, ASavedSetIsReadOncePerIdAndAnIdTheConfigLostIsSkipped) {
    StartMeta({{"BoostsState",
                R"({"boosts": [")" + FeedBoost + R"(", "boost-gone", ")" + FeedBoost + R"("]})"}});
    // The unknown id stays in the owned list although it brings no buffs, unlike in AddBoost,
    // which doesn't take such an id in. The repeated feed boost is merged into its first place.
    EXPECT_EQ(boosts->Boosts(), (std::vector<std::string>{FeedBoost, "boost-gone"}));
    // 10 + 3 = 13; counting the repeated id again would give 16.
    EXPECT_FLOAT_EQ(FeedValue(), 13) << "the feed boost counts once";
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "Boost with id boost-gone not found"));
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
