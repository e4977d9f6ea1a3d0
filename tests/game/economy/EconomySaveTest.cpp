// The saved states of availability, the energies and the day timer: each comes back after a
// restart, in the JSON form the save module writes under its class name. Buffs are not saved.

#include <gtest/gtest.h>

#include <string>

#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "platform/json/Json.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Data;

// Puts the economy into a state through the fixture's managers, takes the saved texts with Save()
// and hands them, or texts written by hand, to another Start(), then reads the managers again. One
// test covers the full round trip and compares both the JSON and the reloaded values. The others
// start from texts that do not match the configured kinds or cannot be read.
class EconomySaveTest : public EconomyTest {};

TEST_F(EconomySaveTest, EveryStateComesBackAfterARestartInItsJsonForm) {
    Start();
    availability->OpenFeature(OpenConditionKey(OpenTwo));
    availability->OpenFeature(OpenConditionKey(Station));
    availability->ShowFeature(OpenConditionKey(Station));
    availability->OpenFeature(OpenConditionKey(OpenThree));
    ASSERT_TRUE(energies->TryTakeEnergy(EnergyKey(One), 5));
    energies->AddEnergy(EnergyKey(Three), 12);
    // 1234.5 has an exact binary form, so the timer can be compared for equality after its trip
    // through text.
    chronometer->Frame(1234.5f);
    buffs->AddBuff(EnergyBuff(One, CountBuff<ZazeZode::Game::EnergyCapacityBuffData>(10)));
    const SavedStates saved = Save();

    const Platform::JsonValue features =
        Platform::Json::Parse(saved.at("AvailabilityState")).at("opened_features");
    // The size is asserted, not just expected, because the loop below indexes four entries.
    ASSERT_EQ(features.size(), 4U);
    const std::string order[] = {OpenOne, OpenTwo, Station, OpenThree};
    // Opening and showing are saved apart: the second feature is open but not yet shown, while the
    // first and third count as shown without a ShowFeature call here.
    const bool shown[] = {true, false, true, true};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(features[i].at("condition_key").at("value"), order[i]) << i;
        EXPECT_EQ(features[i].at("is_showed"), shown[i]) << i;
    }
    // One is 100 - 5 = 95, Three is 0 + 12 = 12, and the untouched Two is saved as well, with its
    // initial 30.
    EXPECT_EQ(Platform::Json::Parse(saved.at("EnergyState")),
              Platform::Json::Parse(R"({"energies": {")" + One + R"(": 95, ")" + Three +
                                    R"(": 12, ")" + Two + R"(": 30}})"));
    EXPECT_EQ(Platform::Json::Parse(saved.at("DayTimerState")),
              Platform::Json::Parse(R"({"timer": 1234.5})"));

    Start(saved);
    EXPECT_EQ(Save(), saved) << "restored states save the same texts";
    EXPECT_FALSE(availability->IsFeatureShowed(OpenConditionKey(OpenTwo)));
    EXPECT_TRUE(availability->IsFeatureShowed(OpenConditionKey(Station)));
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 95);
    EXPECT_EQ(dayTimer->Timer(), 1234.5f);
    // The buff of 10 made the pool 110 before the restart; it is back at 100 because no saved text
    // carries the buff.
    EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(One)), 100) << "buffs come from their sources";
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(EconomySaveTest, KindsAddedToTheDesignDataStartAtTheirInitialAmountAndRemovedOnesStay) {
    Start({{"EnergyState", R"({"energies": {"retired": 7, ")" + One + R"(": 3}})"}});
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 3);
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(Two)), 30);
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey("retired")), 7);
    // Loading alone leaves the state marked as changed here, since it now differs from the text it
    // came from.
    EXPECT_TRUE(energyState->IsChanged());
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty())
        << "a kind no longer configured has no pool to compute";
}

TEST_F(EconomySaveTest, ADamagedStateIsReportedAndStartsAsNew) {
    Start({{"EnergyState", R"({"energies": {")" + One + R"(": "lots"}})"},
           {"DayTimerState", R"({"timer": "soon"})"},
           {"AvailabilityState", "not json"}});
    EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(One)), 100);
    EXPECT_EQ(dayTimer->Timer(), 0);
    EXPECT_TRUE(availability->IsFeatureOpen(OpenConditionKey(OpenOne)));
    // The one open feature is the one a new player gets, so nothing of the unreadable text was
    // kept.
    EXPECT_EQ(availabilityState->OpenedFeatures().size(), 1U);
    for (const char* state : {"EnergyState", "DayTimerState", "AvailabilityState"}) {
        EXPECT_TRUE(
            log_.Contains(std::string("[") + state + "] Deserialize " + state + " problem!"))
            << state;
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
