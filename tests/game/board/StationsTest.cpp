// Stations and what they let the player discover: a tap pays energy unless the free-spawn
// buff wins the draw, refusals cost nothing, the spawn flies out of the station; new item
// kinds and the chains of a station's spawn pool are recorded, and from the second chain on
// the new ones are shown once the player is back on the main screen.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/random/ScriptedRandomGenerator.h"
#include "game/board/model/neighbours/EnergyRestoreScreenParams.h"
#include "game/board/model/neighbours/NewChainScreenParams.h"
#include "game/data/buffs/FreeSpawnBuffData.h"
#include "platform/json/Json.h"
#include "tests/game/board/ActiveItemsFixture.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using namespace Active;
using ZazeZode::Common::RandomUtils;
using ZazeZode::Common::ScriptedRandomGenerator;

// Adds control over chance to the active-items board. Stations, rewards, energy and screens meet
// in one tap: the station checks whether it can spawn, draws for a free spawn, pays if it lost,
// and grants its rewards from its own slot. The tests set the energy and buffs in the service
// doubles, tap, and read the journal, the board and the screens shown.
class StationsTest : public ActiveItemsTest {
protected:
    // The draws of the free-spawn test: each value v draws 1 + v.
    void Draws(std::vector<double> values) {
        // The generator belongs to RandomUtils, not to the board, so a script replaces the source
        // of chance for all code that draws through it. Cases that loop set a new one each time.
        RandomUtils::SetRandom(std::make_shared<ScriptedRandomGenerator>(std::move(values)));
    }
};

TEST_F(StationsTest, ATapPaysTheStationsEnergyAndGrantsItsRewardsFromItsSlot) {
    Start();
    const std::string station = Put(Station, 3);
    services->energy[Blue] = 5;
    std::vector<SlotId> spawned;
    Platform::Disposable watch =
        stations->OnSpawnItem().Subscribe([&](const SlotId& slot) { spawned.push_back(slot); });
    // Draws 1.5 against a free-spawn value of 1 without a buff, so the tap has to be paid.
    Draws({0.5});

    ASSERT_TRUE(stations->TrySpawnItem(station));
    // The reward starts from the station's slot 3, while the item lands in slot 0, the lowest free
    // one.
    EXPECT_EQ(journal, (Journal{"energy -2 blue for an item", "a1 x1 from 3"}));
    EXPECT_EQ(services->energy[Blue], 3);
    EXPECT_EQ(KindAt(0), A1);
    // The event names the station's slot, where the flight begins, and not the slot that receives
    // the item.
    EXPECT_EQ(spawned, std::vector<SlotId>{Slot(3)});
}

TEST_F(StationsTest, ARefusedTapCostsNothing) {
    // Each case has one reason to refuse: where the energy is not the reason it is 5, well above
    // the price of 2. Only the shortage of energy opens a screen.
    const struct {
        const char* why;
        bool fullBoard, refused, unavailable;
        int energy;
        bool alert;
    } cases[] = {
        {"a full board", true, false, false, 5, false},
        {"a reward the board cannot take", false, true, false, 5, false},
        {"stations switched off", false, false, true, 5, false},
        {"too little energy", false, false, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Start();
        const std::string station = Put(Station, 0);
        if (c.fullBoard) FillFrom(1);
        rewards->refuse = c.refused;
        if (c.unavailable) stations->ChangeAvailable(false);
        services->energy[Blue] = c.energy;
        // Counted after the board is set up, so a spawn that was created despite the refusal would
        // show.
        const std::size_t items = storage->Items().size();
        Draws({0.5});

        EXPECT_FALSE(stations->TrySpawnItem(station));
        EXPECT_EQ(services->energy[Blue], c.energy);
        EXPECT_EQ(storage->Items().size(), items);
        // Stops the test here if the count is wrong, because the lines below read the first entry.
        ASSERT_EQ(screens->shown.size(), c.alert ? 1U : 0U);
        if (c.alert) {
            EXPECT_EQ(screens->shown[0].key, ZazeZode::Game::ScreenKeys::AlertOrder::EnergyRestore);
            EXPECT_FALSE(screens->shown[0].fast);
            const auto* params =
                dynamic_cast<const EnergyRestoreScreenParams*>(screens->shown[0].params.get());
            ASSERT_NE(params, nullptr);
            EXPECT_EQ(params->EnergyKey.ToString(), Blue);
        }
    }
}

TEST_F(StationsTest, ASpawnIsFreeWhenTheFreeSpawnBuffReachesTheDraw) {
    // The spawn is free when 1 + draw is at most 1 + buff. A draw of 0.25 meets a buff of 0.25
    // exactly and is free, and 0.26 is not. Without a buff only a draw of exactly 0 is free. The
    // value 0.25 is exact in binary, so the equal case does not depend on rounding.
    const struct {
        double draw;  // the spawn draws 1 + draw
        float buff;   // the free-spawn value is 1 + buff
        bool free;
    } cases[] = {
        {0.0, 0, true}, {0.1, 0, false}, {0.25, 0.25f, true}, {0.26, 0.25f, false}, {0.99, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", buff " << c.buff);
        Start();
        const std::string station = Put(Station, 0);
        services->energy[Blue] = 5;
        services->percentBuffs[typeid(ZazeZode::Game::FreeSpawnBuffData)] = c.buff;
        Draws({c.draw});
        ASSERT_TRUE(stations->TrySpawnItem(station));
        EXPECT_EQ(services->energy[Blue], c.free ? 5 : 3);
        EXPECT_EQ(services->lastFilter, "none");
    }
}

TEST_F(StationsTest, AFreeSpawnBuffOfAQuarterMakesAboutOneTapInFourFree) {
    Start();
    const std::string station = Put(Station, 0);
    services->percentBuffs[typeid(ZazeZode::Game::FreeSpawnBuffData)] = 0.25f;
    // A fixed seed makes the 800 draws the same in each run.
    RandomUtils::Seed(2024);
    const int taps = 800;
    // Enough for every tap to be paid, so no tap is refused for lack of energy.
    services->energy[Blue] = 2 * taps;
    for (int i = 0; i < taps; ++i) {
        ASSERT_TRUE(stations->TrySpawnItem(station));
        // The station stands in slot 0, so each spawn goes to slot 1. Without this the board would
        // be full after 11 taps and the twelfth would fail.
        slots->RemoveItemFromSlotBySlotId(Slot(1));
    }
    // A paid tap costs 2, so the energy spent divided by 2 is the number of paid taps, and the
    // rest were free. If 1200 was spent, 600 were paid and 200 free.
    const int free = taps - (2 * taps - services->energy[Blue]) / 2;
    // About 200 are expected with a standard deviation near 12, so a margin of 40 is more than
    // three deviations.
    EXPECT_GT(free, taps / 4 - 40);
    EXPECT_LT(free, taps / 4 + 40);
}

TEST_F(StationsTest, TheLastStationOfTheFirstChainIsKnown) {
    Start();
    Put(Station, 0);
    Put(Rock, 1);
    EXPECT_TRUE(stations->CheckLastStation(Station));
    EXPECT_TRUE(stations->CheckLastStation(Station2)) << "any kind of the chain";
    EXPECT_FALSE(stations->CheckLastStation(Rock));
    // The second station is of another kind but the same chain, so neither is the last one any
    // more.
    Put(Station2, 2);
    EXPECT_FALSE(stations->CheckLastStation(Station));
}

TEST_F(StationsTest, SwitchingStationsIsAnnounced) {
    Start();
    std::vector<bool> changes;
    Platform::Disposable watch =
        stations->OnChangeActive().Subscribe([&](bool active) { changes.push_back(active); });
    stations->ChangeAvailable(false);
    stations->ChangeAvailable(true);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_TRUE(stations->IsAvailable());
}

TEST_F(StationsTest, EachNewKindIsRecordedAndAnnouncedOnce) {
    Start();
    std::vector<std::string> announced;
    Platform::Disposable watch =
        opened->OnOpenItem().Subscribe([&](const std::string& kind) { announced.push_back(kind); });
    Put(A1, 0);
    Put(A1, 1);
    Put(Rock, 2);
    // The record is by kind, not by item: the second a1 is a new item but brings no announcement.
    EXPECT_EQ(announced, (std::vector<std::string>{A1, Rock}));
    EXPECT_TRUE(opened->IsOpenedItem(A1));
    EXPECT_FALSE(opened->IsOpenedItem(A2));
}

TEST_F(StationsTest, TheFirstStationsChainsAreRecordedQuietlyAndLaterOnesShownOnTheMainScreen) {
    Start();
    Put(Station, 0);
    EXPECT_TRUE(chains->IsOpenedChain("chain-a"));
    // Being on the main screen shows that the silence comes from the number of chains and not from
    // the screen.
    screens->ShowMain();
    Frames(3);
    EXPECT_TRUE(screens->shown.empty()) << "one chain: no alert";

    // Another screen is set before the station is placed, so the alert has to wait. The chains are
    // recorded without waiting for it.
    screens->current = std::make_shared<KeyedScreen>(ZazeZode::Game::ScreenKeys::AlertOrder::Feats);
    Put(Station2, 1);
    EXPECT_EQ(chains->OpenedStationItemsChains().Ids(),
              (std::vector<std::string>{"chain-a", "chain-f", "chain-g"}))
        << "recorded at once";
    Frames(3);
    EXPECT_TRUE(screens->shown.empty()) << "not over another screen";
    screens->ShowMain();
    Frame();
    ASSERT_EQ(screens->shown.size(), 1U);
    EXPECT_EQ(screens->shown[0].key, ZazeZode::Game::ScreenKeys::AlertOrder::NewChain);
    EXPECT_FALSE(screens->shown[0].fast);
    const auto* params = dynamic_cast<const NewChainScreenParams*>(screens->shown[0].params.get());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->Chains, (std::vector<std::string>{"chain-f", "chain-g"}))
        << "each new chain once, a known one not at all";
    // Compares addresses: the parameters point to the registry's own data of the station that
    // brought the chains.
    EXPECT_EQ(params->Parent, storage->GetItemData(Station2));

    Put(Station2, 2);
    Frames(3);
    EXPECT_EQ(screens->shown.size(), 1U) << "nothing new";
}

TEST_F(StationsTest, DiscoveriesAreSavedAsListsOfIds) {
    Start();
    Put(Station, 0);
    const SavedBoard saved = Save();
    // The list holds the kind of the item, not the id of the single item on the board, so the
    // discovery outlasts the item.
    EXPECT_EQ(Platform::Json::Parse(saved.at("OpenedItemsState")),
              Platform::Json::Parse(R"({"opened_items": ["station"]})"));
    EXPECT_EQ(Platform::Json::Parse(saved.at("OpenedStationChainsState")),
              Platform::Json::Parse(R"({"opened_chains": ["chain-a"]})"));

    SavedBoard repeated = saved;
    // A kind listed twice is kept once, at its first position. The list of chains is left as saved
    // and has to come back beside it.
    repeated["OpenedItemsState"] = R"({"opened_items": ["station", "rock", "station"]})";
    Start(repeated);
    EXPECT_EQ(opened->OpenedItems().Ids(), (std::vector<std::string>{Station, Rock}));
    EXPECT_TRUE(chains->IsOpenedChain("chain-a"));
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests
