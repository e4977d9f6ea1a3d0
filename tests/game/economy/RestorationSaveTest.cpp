// The saved states of restoration and refills: both producer classes come back after a
// restart in the JSON form the save module writes, each tagged with its class; a producer
// without its tag makes the state start as new.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "tests/game/economy/RestorationFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Data;

// Runs the restoration services, saves them to text, and starts a second game from that text
// through the fixture's StartGame and Save. One test compares the saved texts by parsed content
// and then the restarted game by its own second save; the other feeds in a hand-written state.
// Each StartGame replaces the fixture's services, so whatever a test needs from the first game has
// to be copied out before the restart.
class RestorationSaveTest : public RestorationTest {};

TEST_F(RestorationSaveTest, ProducersAndRefillCountersComeBackInTheirJsonForm) {
    firstLaunch = true;
    StartGame();
    const std::string dog = board->Place(Items::Dog, 2);
    // Both producers count down from 60, so after 12.5 seconds each stands at 47.5, a value a
    // float holds exactly.
    restoration->Tick(12.5f);
    refills->RestoreForCurrency();
    refills->FreeRestore();
    const SavedStates saved = Save();

    EXPECT_EQ(Platform::Json::Parse(saved.at("EnergyRestorationState")),
              Platform::Json::Parse(R"({"energy_restorers": [
        {"$type": "Tarnwell.Game.Economy.BunkerEnergyRestoration, Tarnwell.Game",
         "energy_key": {"value": ")" +
                                    One + R"("}, "time": 47.5},
        {"$type": "Tarnwell.Game.Economy.ItemEnergyRestoration, Tarnwell.Game",
         "energy_key": {"value": ")" +
                                    One + R"("}, "time": 47.5, "item_id": ")" + dog + R"("}]})"));
    EXPECT_EQ(
        Platform::Json::Parse(saved.at("EnergyAdsRestorationState")),
        Platform::Json::Parse(R"({"ads_count": 0, "currency_count": 1, "free_restore_count": 1})"));

    firstLaunch = false;
    StartGame(saved);
    // Nothing ticks between the restart and this save, so the countdowns must still match to the
    // letter.
    EXPECT_EQ(Save(), saved) << "restored states save the same texts";
    ASSERT_NE(restoration->GetItemRestoration(dog), nullptr);
    EXPECT_EQ(restoration->GetItemRestoration(dog)->Time, 47.5f);
    EXPECT_EQ(refills->SpendedCurrencyCount(), 1);
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

TEST_F(RestorationSaveTest, AProducerWithoutItsClassMakesTheStateStartAsNew) {
    StartGame({{"EnergyRestorationState", R"({"energy_restorers": [{"energy_key": {"value": ")" +
                                              One + R"("}, "time": 3}]})"}});
    // The list is empty, so the untagged entry is not kept with its time of 3.
    EXPECT_EQ(Producers(), std::vector<std::string>{});
    EXPECT_TRUE(
        log_.Contains("[EnergyRestorationState] Deserialize EnergyRestorationState problem!"));
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
