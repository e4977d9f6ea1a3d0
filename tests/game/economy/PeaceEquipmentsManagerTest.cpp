// Bunker equipment: stacks of equal pieces, the owned list by rarity, wearing and taking off
// with the buffs of exactly the worn piece, upgrades of worn and owned pieces, the experience
// rules, and the saved form.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/economy/energy/EnergyMaxPoolChangeInfo.h"
#include "platform/json/Json.h"
#include "tests/game/economy/MetaFixture.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Meta;
using ZazeZode::Game::PeaceEquipmentRarityType;
using ZazeZode::Game::PeaceEquipmentType;
// Data id, level, experience, count of each stack, in list order.
using Stack = std::tuple<std::string, int, int, int>;

// Reduces the records to plain values for comparison. Ids are left out of the stacks because they
// are not known beforehand; tests keep the id that Add() returns when they need one.
class PeaceEquipmentsManagerTest : public MetaTest {
protected:
    // Keeps the order of the owned list, so a comparison checks the sorting too. The lookup throws
    // for a kind without an entry, which means the manager must hold an entry for a kind with no
    // pieces.
    std::vector<Stack> Stacks(PeaceEquipmentType type = PeaceEquipmentType::Generator) const {
        std::vector<Stack> stacks;
        for (const auto& record : peace->Equipments().at(type)) {
            stacks.emplace_back(record->DataId, record->Level, record->ExpProgress, record->Count);
        }
        return stacks;
    }
    // The arguments run count, level, experience, while a Stack holds level, experience, count. A
    // failed add is reported by EXPECT, because ASSERT cannot leave a function that returns a
    // value; the test then goes on with an empty id.
    std::string Add(const std::string& dataId, int count = 1, int level = 1, int experience = 0) {
        std::optional<std::string> id = peace->AddEquipment(dataId, count, level, experience);
        EXPECT_TRUE(id.has_value()) << dataId;
        return id.value_or("");
    }
    PeaceEquipmentsState::Record Worn(PeaceEquipmentType type = PeaceEquipmentType::Generator) {
        // An empty slot has no entry in the used map, so count() guards the at(), which would
        // throw. The lookup then finds no piece and the result is null.
        return peace->GetEquipment(
            type, peace->UsedEquipments().count(type) ? peace->UsedEquipments().at(type)->Id : "");
    }
};

TEST_F(PeaceEquipmentsManagerTest, EqualPiecesStackAndTheListReadsHighestRarityFirst) {
    const struct {
        const char* name;
        std::vector<Stack> added;
        // In the second case the three common stacks keep the order they were added in: rarity
        // alone sorts the list, not level or experience.
        std::vector<Stack> stacks;
    } cases[] = {
        {"same kind, level and experience",
         {{GenCommon, 1, 0, 1}, {GenCommon, 1, 0, 1}},
         {{GenCommon, 1, 0, 2}}},
        {"another level or experience",
         {{GenCommon, 1, 0, 1}, {GenCommon, 2, 0, 1}, {GenCommon, 1, 5, 3}},
         {{GenCommon, 1, 0, 1}, {GenCommon, 2, 0, 1}, {GenCommon, 1, 5, 3}}},
        {"by rarity",
         {{GenLegend, 1, 0, 1}, {GenCommon, 1, 0, 1}, {GenEpic, 1, 0, 1}, {GenRare, 1, 0, 2}},
         {{GenLegend, 1, 0, 1}, {GenEpic, 1, 0, 1}, {GenRare, 1, 0, 2}, {GenCommon, 1, 0, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartMeta();
        // The fields are unpacked in the order of a Stack and passed on in the order of Add(),
        // with the count moved to the front. Two equal adds of one piece must end as a single
        // stack with a count of 2.
        for (const auto& [dataId, level, experience, count] : c.added) {
            Add(dataId, count, level, experience);
        }
        EXPECT_EQ(Stacks(), c.stacks);
    }
    // A data id that the design data does not hold gives no id back, and no stack appears.
    EXPECT_EQ(peace->AddEquipment("gen-gone", 1, 1, 0), std::nullopt);
    EXPECT_EQ(peace->AddEquipment(GenCommon, 0, 1, 0), std::nullopt) << "no pieces";
    EXPECT_EQ(Stacks(PeaceEquipmentType::Drone), std::vector<Stack>{});
}

TEST_F(PeaceEquipmentsManagerTest, TheWornPieceAloneGivesItsBuffs) {
    StartMeta();
    std::vector<std::string> events;
    Platform::Disposable set =
        peace->OnSetEquipment().Subscribe([&](const PeaceEquipmentsState::Record& record) {
            events.push_back("set " + record->DataId);
        });
    // The type is written as its number, and the generator is 0, hence the "off 0" expected at the
    // end.
    Platform::Disposable removed =
        peace->OnRemoveEquipmentFromSlot().Subscribe([&](PeaceEquipmentType type) {
            events.push_back("off " + std::to_string(static_cast<int>(type)));
        });
    const std::string commons = Add(GenCommon, 3);
    const std::string rare = Add(GenRare);

    // Feeding 10 and free spawns 100 through the worn piece's buffs: a common piece feeds
    // 5 times more and adds its rarity's 10 % of free spawns, the rare one its own 30 %.
    const struct {
        const char* name;
        // Each step goes on from the state the one before it left, so their order matters. The
        // stacks in a row are what stays owned while the piece is worn: 3 common pieces become 2,
        // then 3 again once the rare one replaces it.
        std::function<void()> step;
        std::vector<Stack> stacks;
        std::optional<std::string> worn;
        float feed, freeSpawn, mainTotal;
        std::size_t activeBuffs;
    } steps[] = {
        {"a common piece worn",
         [&] { peace->SetEquipment(PeaceEquipmentType::Generator, commons); },
         {{GenRare, 1, 0, 1}, {GenCommon, 1, 0, 2}},
         GenCommon,
         60,
         110,
         5,
         2},
        {"the rare piece over it",
         [&] { peace->SetEquipment(PeaceEquipmentType::Generator, rare); },
         {{GenRare, 1, 0, 0}, {GenCommon, 1, 0, 3}},
         GenRare,
         12,
         130,
         0.2f,
         2},
        {"taken off",
         [&] { peace->RemoveEquipmentFromSlot(PeaceEquipmentType::Generator); },
         {{GenRare, 1, 0, 1}, {GenCommon, 1, 0, 3}},
         std::nullopt,
         10,
         100,
         0,
         0},
        {"a piece not owned",
         [&] { peace->SetEquipment(PeaceEquipmentType::Generator, "nobody"); },
         {{GenRare, 1, 0, 1}, {GenCommon, 1, 0, 3}},
         std::nullopt,
         10,
         100,
         0,
         0},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        std::vector<Stack> expected;
        for (const Stack& stack : s.stacks) {
            // A count of 0 in the table marks a stack whose last piece is being worn. Such a stack
            // must be gone from the owned list, so it is left out of the expected value.
            if (std::get<3>(stack) > 0) expected.push_back(stack);
        }
        EXPECT_EQ(Stacks(), expected);
        const PeaceEquipmentsState::Record worn = Worn();
        EXPECT_EQ(worn ? std::optional<std::string>(worn->DataId) : std::nullopt, s.worn);
        if (worn) {
            EXPECT_EQ(worn->Count, 1);
            EXPECT_TRUE(peace->IsUsedEquipment(PeaceEquipmentType::Generator, worn->Id));
            EXPECT_NE(worn->Id, commons) << "the worn piece is a record of its own";
        }
        // Buffs add to a base of 1: 10 * (1 + 5) = 60 with the common piece and 10 * (1 + 0.2) =
        // 12 with the rare one. If the common buff stayed after the change, this would read 62.
        EXPECT_FLOAT_EQ(FeedValue(), s.feed);
        EXPECT_FLOAT_EQ(FreeSpawnValue(), s.freeSpawn);
        EXPECT_FLOAT_EQ(peace->GetTotalMainBuffValue(), s.mainTotal);
        EXPECT_EQ(peace->ActiveBuffs(PeaceEquipmentType::Generator).size(), s.activeBuffs);
    }
    // Putting one piece over another publishes just the new one, with no "off" for the piece that
    // returns to its stack. The id nobody owns publishes nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"set " + GenCommon, "set " + GenRare, "off 0"}));
    // Two lines for the two pieces put on; taking off and the failed attempt report nothing.
    EXPECT_EQ(reports->lines, (Journal{"feat 12", "feat 12"}));
}

TEST_F(PeaceEquipmentsManagerTest, UpgradingTheWornPieceKeepsItWornWithOneSetOfBuffs) {
    StartMeta();
    std::vector<int> pools;
    // Watched from before the piece is put on, so the list holds each pool size published in this
    // test, including any brief drop while buffs are exchanged.
    Platform::Disposable watching = energies->OnMaxPoolChanged().Subscribe(
        [&](const EnergyMaxPoolChangeInfo& info) { pools.push_back(info.NewAmount); });
    int updates = 0;
    Platform::Disposable updated = peace->OnUpdate().Subscribe([&] { ++updates; });
    const std::string drones = Add(DroneCommon, 3);
    peace->SetEquipment(PeaceEquipmentType::Drone, drones);
    // A copy of the text, because the upgrade replaces the worn record with a new one and the old
    // id is needed to compare.
    const std::string wornId = Worn(PeaceEquipmentType::Drone)->Id;
    Frames(10, 0.05);
    EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(Data::One)), 110);

    // Level 1 with 100 experience from one consumed piece of the stack: level 4 is reached.
    const std::optional<std::string> upgraded = peace->UpgradeEquipment(
        PeaceEquipmentType::Drone, DroneCommon, 4, 20, wornId, {{drones, 1}});
    ASSERT_TRUE(upgraded.has_value());
    const PeaceEquipmentsState::Record worn = Worn(PeaceEquipmentType::Drone);
    ASSERT_TRUE(worn);
    EXPECT_EQ(*upgraded, worn->Id);
    // The upgrade makes a new record with its own id, so an id kept from before no longer names
    // the worn piece. Callers must go on with the returned one.
    EXPECT_NE(worn->Id, wornId);
    EXPECT_EQ(std::make_tuple(worn->Level, worn->ExpProgress), std::make_tuple(4, 20));
    // Of 3 pieces one is worn and one was consumed, which leaves 3 - 1 - 1 = 1 in the stack.
    EXPECT_EQ(Stacks(PeaceEquipmentType::Drone), (std::vector<Stack>{{DroneCommon, 1, 0, 1}}));
    EXPECT_FLOAT_EQ(FeedValue(), 10 * (1 + 9.5f)) << "the main buff of level 4, once";
    EXPECT_EQ(peace->ActiveBuffs(PeaceEquipmentType::Drone).size(), 2U);
    Frames(10, 0.05);
    EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(Data::One)), 110) << "one capacity buff";
    // One entry from putting the piece on and none from the upgrade: the capacity buff is
    // exchanged without a smaller or larger pool being published in between.
    EXPECT_EQ(pools, std::vector<int>{110});
    // The counter has run since before the add and the wearing, so neither of them raises an
    // update; the upgrade raises exactly one.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(reports->lines.back(), "upgrade_module " + DroneCommon + " 4");

    // An owned piece: one piece leaves its stack for a stack of the new level.
    const std::string rares = Add(GenRare, 2);
    // No pieces are consumed here, so the list is empty. The stack of 2 splits into one piece at
    // level 1 and one at level 2, because stacks hold pieces of equal level.
    const std::optional<std::string> owned =
        peace->UpgradeEquipment(PeaceEquipmentType::Generator, GenRare, 2, 0, rares, {});
    ASSERT_TRUE(owned.has_value());
    EXPECT_EQ(Stacks(), (std::vector<Stack>{{GenRare, 1, 0, 1}, {GenRare, 2, 0, 1}}));
    EXPECT_EQ(peace->GetEquipment(PeaceEquipmentType::Generator, *owned)->Level, 2);
    EXPECT_FLOAT_EQ(FeedValue(), 10 * (1 + 9.5f)) << "owned pieces give nothing";
    EXPECT_EQ(updates, 2);
}

TEST_F(PeaceEquipmentsManagerTest, ExperienceRaisesLevelsWhileItCoversTheirNeed) {
    StartMeta();
    using R = PeaceEquipmentRarityType;
    const struct {
        R rarity;
        int level;
        float experience;
        // The values are the level reached, the experience left over and what the next level
        // needs. With 250 at level 1, 100 is spent, 150 stays and level 2 needs 200. With 300 both
        // needs are covered exactly, 100 + 200, and an exact match does raise the level.
        EquipmentUpgradeProgress expected;
    } cases[] = {
        {R::Common, 1, 50, {1, 50, 100}},
        {R::Common, 1, 250, {2, 150, 200}},
        {R::Common, 1, 300, {3, 0, 300}},
        {R::Rare, 2, 400, {3, 0, 600}},
        // A rarity that needs nothing stops at once instead of rising for ever.
        {R::Legendary, 1, 5, {1, 5, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(peace->CheckUpgradeProgress(c.rarity, c.level, c.experience), c.expected)
            << static_cast<int>(c.rarity) << " " << c.level << " " << c.experience;
    }
    // 50 a level for a rare piece, at level 2: 50 * 2 = 100.
    EXPECT_FLOAT_EQ(peace->CalculateMergeExp(R::Rare, 2), 100);

    // A common piece at level 2 needs 200: merged pieces give 30 a common and 50 a rare one
    // per level.
    Add(GenRare, 2);
    // The one common piece is at level 2 and gives 30 * 2 = 60; the two rare ones at level 1 give
    // 2 * 50 = 100.
    Add(GenCommon, 1, 2);
    const PeaceEquipmentSaveData piece(GenCommon, 2, 30, 1);
    EXPECT_FALSE(peace->CheckCanUpgradeEquipment(PeaceEquipmentType::Generator, piece))
        << "30 + 100 + 60 < 200";
    // 40 + 100 + 60 = 200, exactly the need, is enough.
    const PeaceEquipmentSaveData closer(GenCommon, 2, 40, 1);
    EXPECT_TRUE(peace->CheckCanUpgradeEquipment(PeaceEquipmentType::Generator, closer));

    const std::string legend = Add(GenLegend, 1, 3);
    EXPECT_TRUE(peace->IsMaxLevel(PeaceEquipmentType::Generator, legend));
    // The epic piece is at a higher level than the legendary one and still not at its limit, since
    // the highest level depends on the rarity.
    EXPECT_FALSE(peace->IsMaxLevel(PeaceEquipmentType::Generator, Add(GenEpic, 1, 4)));
    EXPECT_EQ(peace->GetMaxLevel(R::Legendary), 3);
    EXPECT_EQ(peace->GetRarityType(GenEpic), R::Epic);
    // The level asked for counts, not that of the piece: it is at level 3, and the buff of level 2
    // is returned.
    EXPECT_FLOAT_EQ(peace->GetMainBuff(PeaceEquipmentType::Generator, legend, 2)->Info->Value, 1);
}

TEST_F(PeaceEquipmentsManagerTest, OwnedAndWornPiecesComeBackWithTheWornOnesBuffs) {
    StartMeta();
    // Two pieces at level 3 with 7 experience: one is worn and one stays owned, so the save must
    // hold the same data in both places.
    peace->SetEquipment(PeaceEquipmentType::Generator, Add(GenCommon, 2, 3, 7));
    Add(GenEpic);
    peace->SetEquipment(PeaceEquipmentType::Drone, Add(DroneCommon));
    const SavedStates saved = SaveMeta();
    const Platform::JsonValue json = Platform::Json::Parse(saved.at("PeaceEquipmentsState"));
    // Kinds without owned pieces are saved too, as empty lists. The only drone is worn, so its
    // list has no entries.
    EXPECT_EQ(json.at("equipments").size(), 4U) << json.dump();
    EXPECT_EQ(json.at("equipments").at("Drone").size(), 0U);
    const Platform::JsonValue& stacks = json.at("equipments").at("Generator");
    ASSERT_EQ(stacks.size(), 2U);
    // The epic piece was added last but is saved first, as the list is kept by rarity.
    EXPECT_EQ(stacks[0].at("data_id"), GenEpic);
    EXPECT_EQ(stacks[1].at("data_id"), GenCommon);
    EXPECT_EQ(stacks[1].at("level"), 3);
    EXPECT_EQ(stacks[1].at("exp_progress"), 7);
    EXPECT_EQ(stacks[1].at("count"), 1);
    const Platform::JsonValue& worn = json.at("used_equipments").at("Generator");
    EXPECT_EQ(worn.at("data_id"), GenCommon);
    EXPECT_EQ(worn.at("count"), 1);
    EXPECT_EQ(worn.at("id").get<std::string>().size(), 36U);
    EXPECT_EQ(json.at("used_equipments").size(), 2U);
    const float feed = FeedValue();

    std::vector<int> pools;
    // PostInit is called by hand further down, so that the watcher is in place before the start is
    // finished and would see a pool change raised there.
    StartMeta(saved, false);
    Platform::Disposable watching = energies->OnMaxPoolChanged().Subscribe(
        [&](const EnergyMaxPoolChangeInfo& info) { pools.push_back(info.NewAmount); });
    PostInit();
    Frames(10, 0.05);
    // Equal text means that ids, order and counts come through a load unchanged.
    EXPECT_EQ(SaveMeta().at("PeaceEquipmentsState"), saved.at("PeaceEquipmentsState"));
    EXPECT_FLOAT_EQ(FeedValue(), feed);
    // The main buffs of the two worn pieces are added before they multiply: 10 * (1 + 8 + 5) =
    // 140. Applied one after the other they would give 10 * 9 * 6 = 540.
    EXPECT_FLOAT_EQ(FeedValue(), 10 * (1 + 8 + 5));
    EXPECT_EQ(energies->CalculateMaxPool(EnergyKey(Data::One)), 110);
    // The pool is back at 110 without a change being published, so loading does not look like a
    // gain to listeners.
    EXPECT_TRUE(pools.empty());
}

TEST_F(PeaceEquipmentsManagerTest, ASavedSlotOfNoNameIsDroppedAndTheRestKept) {
    // One unknown name stands in each map: "Boat" among the owned lists, where it is empty, and
    // "Hat" among the slots, where it holds a piece. Neither may stop the load of the generators
    // beside them.
    StartMeta({{"PeaceEquipmentsState",
                R"({"equipments": {"Generator": [{"id": "a", "data_id": ")" + GenRare +
                    R"(", "level": 1, "exp_progress": 0, "count": 2}], "Boat": []},
                    "used_equipments": {"Hat": {"id": "b", "data_id": ")" +
                    GenCommon + R"(", "level": 1, "exp_progress": 0, "count": 1}}})"}});
    EXPECT_EQ(Stacks(), (std::vector<Stack>{{GenRare, 1, 0, 2}}));
    EXPECT_TRUE(peace->UsedEquipments().empty());
    // The base value: the piece under the dropped slot gives no buff, and the owned rare ones give
    // none either.
    EXPECT_FLOAT_EQ(FeedValue(), 10);
    // An empty list under an unknown name is reported as well, not passed over in silence.
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[PeaceEquipmentsState] Dropped the equipment of Boat"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[PeaceEquipmentsState] Dropped the equipment of Hat"));
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
