// The adventure's saved states: each comes back after a restart in the saved form the save
// module writes, and a saved stat list makes only the seventeen stat classes.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/data/battle/stats/AntiRegenInfo.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "platform/json/Json.h"
#include "tests/game/battle/BattleFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

// Adds nothing to the fixture and gives these tests a suite name of their own.
class BattleSaveTest : public BattleTest {};

// Fills every kind of state with values unlike its defaults, saves, starts again from the saved
// texts and compares. A field lost on the way would come back as its default and fail a check.
TEST_F(BattleSaveTest, WornAndPendingPiecesComeBackWholeAfterARestart) {
    Start();
    equipmentsState->SetEquipment(EquipmentsType::Melee,
                                  std::make_shared<EquipmentSaveData>(
                                      "blade", 3, EquipmentsRarityType::Epic,
                                      StatInfoList{std::make_shared<DamageStatInfo>(14),
                                                   std::make_shared<HealthStatInfo>(52.5f)},
                                      StatInfoList{std::make_shared<CritStatInfo>(0.02f, 2.5f),
                                                   std::make_shared<AntiRegenInfo>(0.04f)}));
    equipments->GenerateEquipment();  // a pending head
    // Putting the pending head on frees the place for the next summoned piece. The body below is
    // left pending on purpose, so that the save holds both worn pieces and a summoned one.
    equipments->SetEquipment();
    equipments->GenerateEquipment();  // a pending body
    // 150 progress is one level and 50 left over, which is what the restored hero must show.
    hero->AddProgress(150);
    upgrade->StartUpgrade();
    // The upgrade has to be started before this frame, or its timer would not have the 12.5
    // seconds checked after the restart.
    chronometer->UnscaledFrame(12.5f);
    battleState->SetLevel(7);
    battleState->SetSpeed(2);
    const std::map<std::string, std::string> saved = Save();

    // Drops the lines of the first run, so that the check for errors at the end covers the restart
    // alone.
    log_.Clear();
    Start(saved);
    // Two and not three, because the pending body is not worn. The pieces come back in the order
    // they were put on, Melee before Head.
    ASSERT_EQ(equipmentsState->Equipments().size(), 2U);
    EXPECT_EQ(equipmentsState->Equipments()[0].first, EquipmentsType::Melee);
    EXPECT_EQ(equipmentsState->Equipments()[1].first, EquipmentsType::Head);
    const std::shared_ptr<EquipmentSaveData> melee =
        equipments->GetEquipment(EquipmentsType::Melee);
    ASSERT_NE(melee, nullptr);
    EXPECT_EQ(melee->ViewId, "blade");
    EXPECT_EQ(melee->Level, 3);
    EXPECT_EQ(melee->Rarity, EquipmentsRarityType::Epic);
    ASSERT_EQ(melee->AdditionalStats.size(), 2U);
    // The list holds base pointers, so the cast is what proves that the saved type name was turned
    // back into the right class and not just into some stat.
    const auto* crit = dynamic_cast<const CritStatInfo*>(melee->AdditionalStats[0].get());
    ASSERT_NE(crit, nullptr);
    EXPECT_FLOAT_EQ(crit->Chance, 0.02f);
    EXPECT_FLOAT_EQ(crit->Value, 2.5f);
    EXPECT_NE(dynamic_cast<const AntiRegenInfo*>(melee->AdditionalStats[1].get()), nullptr);
    ASSERT_NE(equipments->GeneratedEquipment(), nullptr);
    EXPECT_EQ(equipmentsState->GeneratedEquipment()->Type, EquipmentsType::Body);
    EXPECT_EQ(hero->Level(), 1);
    EXPECT_FLOAT_EQ(hero->Progress(), 50);
    EXPECT_TRUE(upgrade->UpgradeInProcess());
    EXPECT_FLOAT_EQ(upgrade->UpgradeTimer(), 12.5f);
    EXPECT_EQ(battleState->Level(), 7);
    EXPECT_FLOAT_EQ(battleState->BattleSpeed(), 2);
    // The second save is compared text for text with the first, which also covers fields that have
    // no check of their own above.
    EXPECT_EQ(Save(), saved) << "a restored game saves the same texts";
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty()) << "restoring is clean";
}

TEST_F(BattleSaveTest, TheStatesAreWrittenUnderTheirClassNamesInTheirJsonForm) {
    Start();
    equipmentsState->SetEquipment(EquipmentsType::Head,
                                  std::make_shared<EquipmentSaveData>(
                                      "helm", 3, EquipmentsRarityType::Uncommon,
                                      StatInfoList{std::make_shared<DamageStatInfo>(14)},
                                      StatInfoList{std::make_shared<CritStatInfo>(0.02f, 2)}));
    const std::map<std::string, std::string> saved = Save();
    const Platform::JsonValue state = Platform::Json::Parse(saved.at("EquipmentsState"));
    // Parsing and dumping again removes the layout from the comparison but keeps the order of the
    // keys. The slot is written by name and the rarity as a number. A float is written in its
    // short form: 0.02f appears as 0.02, not as the longer digits it has when widened to a double.
    EXPECT_EQ(state.dump(), R"({"equipments":{"Head":{"view_id":"helm","level":3,"rarity":2,)"
                            R"("stats":[{"$type":"Tarnwell.Game.Managers.Battle.DamageStatInfo, )"
                            R"(Tarnwell.Runtime","value":14.0}],"additional_stats":[{"$type":)"
                            R"("Tarnwell.Game.Managers.Battle.CritStatInfo, Tarnwell.Runtime",)"
                            R"("chance":0.02,"value":2.0}]}},"generated_equipment":null})");

    // These states were not touched since the start, yet each is saved, with its defaults written
    // out in full.
    const struct {
        const char* key;
        const char* text;
    } others[] = {
        {"BattleState", R"({"level":0,"speed":1.0})"},
        {"HeroState", R"({"level":0,"progress":0.0})"},
        {"GenerationToolState", R"({"level":0})"},
        {"UpgradeGenerationState",
         R"({"upgrade_process":false,"ads_count":0,"upgrade_timer":0.0})"},
    };
    for (const auto& other : others) {
        // Checked first, so that a missing state fails with its key instead of an exception from
        // at().
        ASSERT_EQ(saved.count(other.key), 1U) << other.key;
        EXPECT_EQ(Platform::Json::Parse(saved.at(other.key)).dump(), other.text) << other.key;
    }
}

TEST_F(BattleSaveTest, ASavedStatOfAnUnknownTypeOrAPieceForNoSlotIsRefusedAndTheRestKept) {
    // The one valid stat, used for both Head and Body. Its value is written as a whole number,
    // which must still be read as the float 5.
    const std::string damage =
        R"({"$type": "Tarnwell.Game.Managers.Battle.DamageStatInfo, Tarnwell.Runtime", "value": 5})";
    // Head's list holds a good stat at index 0, then an unknown type, an object without a type and
    // a bare number at 1 to 3. Tail is no slot, and Body follows it to show that reading goes on
    // after a refused piece. The summoned piece has the type 9, which is no slot either.
    Start({{"EquipmentsState", R"({"equipments": {
        "Head": {"view_id": "helm", "level": 2, "rarity": 1, "stats": [)" +
                                   damage + R"(,
            {"$type": "Some.Other.Class, Elsewhere", "value": 1},
            {"value": 3}, 7], "additional_stats": []},
        "Tail": {"view_id": "tail", "level": 1, "rarity": 1, "stats": [], "additional_stats": []},
        "Body": {"view_id": "plate", "level": 4, "rarity": 3, "stats": [)" +
                                   damage + R"(], "additional_stats": []}},
        "generated_equipment": {"type": 9, "equipment": {"view_id": "x", "level": 1}}})"}});
    const std::shared_ptr<EquipmentSaveData> head = equipments->GetEquipment(EquipmentsType::Head);
    ASSERT_NE(head, nullptr);
    // One of the four elements is left. The log lines below count positions in the saved list, so
    // the indexes 1, 2 and 3 do not shift as elements are dropped.
    ASSERT_EQ(head->Stats.size(), 1U);
    EXPECT_NE(dynamic_cast<const DamageStatInfo*>(head->Stats[0].get()), nullptr);
    EXPECT_FLOAT_EQ(head->Stats[0]->GetValue(), 5);
    ASSERT_NE(equipments->GetEquipment(EquipmentsType::Body), nullptr);
    // Head and Body remain: a bad stat costs Head that stat and not the whole piece, while Tail is
    // dropped entirely.
    EXPECT_EQ(equipmentsState->Equipments().size(), 2U);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StatInfo] Dropped an element of the unknown type Some.Other.Class, "
                              "Elsewhere at index 1 of a stat list"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StatInfo] Dropped an element without a type at index 2"));
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StatInfo] Dropped an element that is no object at index 3"));
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error,
                      "[EquipmentsState] Dropped the worn piece Tail: no slot has that name"));
    // A summoned piece that cannot be placed is read as no pending piece at all, and the worn ones
    // are not affected.
    EXPECT_EQ(equipments->GeneratedEquipment(), nullptr);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[EquipmentsState] Dropped the summoned piece: it has no data or no "
                              "slot"));
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
