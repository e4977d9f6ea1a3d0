// The adventure's configs: the view config's indexes, the hero levels' delta order, the two
// required texts, the campaign's level lookup and the unit rows with their attack steps, less
// the attacks that would hold a battle's turn for ever.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/configs/ConfigsManager.h"
#include "core/configs/IConfigsModule.h"
#include "game/data/battle/BattleDataRegistration.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "game/data/battle/equipments/HeroConfig.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/stats/DamageData.h"
#include "game/data/battle/units/ActionsComponent.h"
#include "game/data/battle/units/GenerationInfoComponent.h"
#include "game/data/battle/units/PlayAnimationPart.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/json/JsonError.h"
#include "tests/game/data/DataTestSupport.h"

namespace Tarnwell::Game::Data::Battle::Tests {
namespace {

using namespace Equipments;

// Takes the shared helpers from the other namespace, so these tests load configs and read the log
// the same way.
class BattleConfigsTest : public ZazeZode::Game::Tests::DataTest {};

// The text has two entries for type 0 with an empty one of type 1 between them, one look listed
// for two rarities, and a repeated look id. Each check below picks out one of these cases.
TEST_F(BattleConfigsTest, LooksAreIndexedByTypeRarityAndIdTheFirstOfAnIdWinning) {
    EquipmentsViewConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"views": [
        {"Type": 0, "LocalizeKey": "Equipments/HEAD", "Views": [
            {"Id": "cap", "RarityTypes": [3, 4], "View": "art/cap"},
            {"Id": "cap", "RarityTypes": [3], "View": "art/other-cap"},
            {"Id": "hood", "RarityTypes": [3], "View": "art/hood"}]},
        {"Type": 1, "LocalizeKey": "Equipments/BODY", "Views": []},
        {"Type": 0, "LocalizeKey": "Equipments/SECOND_HEAD", "Views": [
            {"Id": "mask", "RarityTypes": [1], "View": "art/mask"}]}],
        "rarityViews": [{"Type": 4, "BorderColor": [1, 0, 0, 1]},
                        {"Type": 4, "BorderColor": [0, 1, 0, 1]}]})")
                    .Success());
    // The numbers 3 and 4 in the text are read as Rare and Epic, so "cap" appears under both and
    // "hood" under Rare alone.
    const EquipmentLooks* rare = config.GetLooks(EquipmentsType::Head, EquipmentsRarityType::Rare);
    ASSERT_NE(rare, nullptr);
    // Three looks of the text name rarity 3, but the second "cap" is dropped, which leaves "cap"
    // and "hood" in the order of the text.
    ASSERT_EQ(rare->Looks().size(), 2U);
    EXPECT_EQ(rare->Looks()[0]->View.address, "art/cap") << "the first look of an id wins";
    EXPECT_EQ(rare->Looks()[1]->Id, "hood");
    const EquipmentLooks* epic = config.GetLooks(EquipmentsType::Head, EquipmentsRarityType::Epic);
    ASSERT_NE(epic, nullptr);
    // The pointers are equal: the index refers to one look from both rarities and makes no copy
    // for each.
    EXPECT_EQ(epic->Find("cap"), rare->Find("cap")) << "one look listed for two rarities";
    // "mask" is the one look with rarity 1, and it comes from the third entry, so a config that
    // stopped at the first Head entry would give null here.
    EXPECT_NE(config.GetLooks(EquipmentsType::Head, EquipmentsRarityType::Common), nullptr)
        << "a later entry of the same type adds to it";
    // No look names this rarity, so there is no list at all. Callers have to check for null before
    // asking for looks.
    EXPECT_EQ(config.GetLooks(EquipmentsType::Head, EquipmentsRarityType::Legendary), nullptr);
    EXPECT_EQ(config.ViewsByType().count(EquipmentsType::Body), 0U) << "a type without looks";
    // Looks of a repeated type are joined, but its localize key stays that of the first entry.
    // "Equipments/SECOND_HEAD" is not used.
    EXPECT_EQ(config.GetTypeLocalizeKey(EquipmentsType::Head), "Equipments/HEAD");
    // A type that the text does not mention gives an empty key and no failure.
    EXPECT_EQ(config.GetTypeLocalizeKey(EquipmentsType::Range), "");
    ASSERT_EQ(config.RarityViewByType().count(EquipmentsRarityType::Epic), 1U);
    // Of the two rows for type 4 the first is kept: its border is red (r = 1), while the second
    // has r = 0.
    EXPECT_FLOAT_EQ(config.RarityViewByType().at(EquipmentsRarityType::Epic)->BorderColor.r, 1);
}

TEST_F(BattleConfigsTest, ANewLookGetsAFreshIdInTheKeyManifestsForm) {
    // Two objects are made side by side because the point is that their default ids differ. The
    // length of 36 and the hyphen at index 8 check the form.
    const EquimentViewInfo first;
    const EquimentViewInfo second;
    EXPECT_EQ(first.Id.size(), 36U);
    EXPECT_EQ(first.Id[8], '-');
    EXPECT_NE(first.Id, second.Id);
    EXPECT_TRUE(first.IsEnableRelatedBones);
}

// The order 2, 0, -1 is chosen so that it is neither ascending nor the order of the keys as
// strings. A sorted map in place of the list would put -1 first and fail both the reads and the
// written text.
TEST_F(BattleConfigsTest, HeroLevelDeltasKeepTheOrderOfTheTextAndMustBeWholeNumbers) {
    HeroConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"base_exp": 100, "levels": [
        {"delta_chances": {"2": 1, "0": 1, "-1": 0.5}}]})")
                    .Success());
    ASSERT_EQ(config.Levels.size(), 1U);
    const auto& deltas = config.Levels[0].DeltaChances;
    ASSERT_EQ(deltas.size(), 3U);
    // Each entry pairs the delta, parsed from the JSON key as a whole number, with its chance.
    EXPECT_EQ(deltas[0], (HeroLevelData::DeltaChance{2, 1.0f}));
    EXPECT_EQ(deltas[1], (HeroLevelData::DeltaChance{0, 1.0f}));
    EXPECT_EQ(deltas[2], (HeroLevelData::DeltaChance{-1, 0.5f}));
    // Writing turns the deltas back into string keys in the same order, and whole chances come out
    // as 1.0.
    EXPECT_EQ(Platform::Json::Serialize(config.Levels[0]),
              R"({"delta_chances":{"2":1.0,"0":1.0,"-1":0.5}})");
    // A key that is no number throws out of LoadFromJSON, so it is called directly here and not
    // through LoadAndInit.
    EXPECT_THROW(
        config.LoadFromJSON(std::string_view(R"({"levels": [{"delta_chances": {"one": 1}}]})")),
        Platform::JsonError);
}

// The texts of the adventure's two fixed keys, or none.
class Texts final : public ZazeZode::Core::IConfigsModule {
public:
    // Public and changeable, so the test can fill in the texts after the object has been made.
    // DefaultConfigs returns a copy of whatever is in it at the time of the call.
    std::vector<ZazeZode::Core::ConfigText> texts;
    std::vector<ZazeZode::Core::ConfigText> DefaultConfigs() const override { return texts; }
};

// Runs the real path: the registry makes the battle configs, and ConfigsManager matches texts to
// them by key. A text is given for the rarity chances and withheld for the hero levels, so one
// test shows both outcomes.
TEST_F(BattleConfigsTest, TheToolAndHeroTextsAreRequiredAndReplaceTheirDefaults) {
    ZazeZode::Core::Registry battle;
    // The configs must be registered before MakeConfigs, which builds the set from what the
    // registry holds.
    BattleDataRegistration::Register(battle);
    const ZazeZode::Core::ConfigSet configs = battle.MakeConfigs();
    // Four default levels against one in the text: if the text were merged into the list, the size
    // checked below would still be 4.
    configs.Get<RarityChanceConfig>()->LevelsRarityData.resize(4);  // to be replaced, not merged
    auto texts = std::make_shared<Texts>();
    texts->texts = {{"rarity_chance_config", R"({"levels_rarity_data": [{"price": 50,
        "upgrade_timer": 600, "rarity_datas": [{"rarity_type": 1, "chance": 0.8},
        {"rarity_type": 2, "chance": 0.2}]}], "currency_skip_amount": 10,
        "currency_skip_time": 300, "ads_skip_count": 3, "ads_skip_time": 900})"}};
    // Both groups of configs go in, those that need a text by key and the design-data ones. The
    // set keeps the objects, so they can be read through it after Init.
    ZazeZode::Core::ConfigsManager manager(texts, configs.Configs(), configs.JsonConfigs());
    // Init succeeds although the hero text is missing. The gap shows up in the log and not in the
    // result.
    ASSERT_TRUE(Run(manager.Init()).Success());

    const RarityChanceConfig& chances = *configs.Get<RarityChanceConfig>();
    // The one level of the text has taken the place of the four made above.
    ASSERT_EQ(chances.LevelsRarityData.size(), 1U);
    EXPECT_EQ(chances.LevelsRarityData[0].Price, 50);
    EXPECT_FLOAT_EQ(chances.LevelsRarityData[0].UpgradeTimer, 600);
    ASSERT_EQ(chances.LevelsRarityData[0].RarityDatas.size(), 2U);
    EXPECT_EQ(chances.LevelsRarityData[0].RarityDatas[1].RarityType,
              EquipmentsRarityType::Uncommon);
    EXPECT_EQ(chances.AdsSkipCount, 3);
    EXPECT_FLOAT_EQ(chances.CurrencySkipTime, 300);
    // An index past the end gives the last row. With one row loaded, 9 ends at row 0, and the
    // address shows it is the stored row itself.
    EXPECT_EQ(chances.GetLevel(9), &chances.LevelsRarityData[0]);

    // No hero text: logged, the defaults kept. The design-data assets have no such need.
    const std::vector<std::string> errors = log_.Texts(Platform::LogLevel::Error);
    // Stops the test unless there is exactly one error, so the read of errors[0] is valid and a
    // complaint about another config would be noticed.
    ASSERT_EQ(errors.size(), 1U) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[0],
              "[ConfigsManager] File with name hero_levels_config, does not exist in ConfigsState");
    EXPECT_TRUE(configs.Get<HeroConfig>()->Levels.empty());
}

// The saved index counts from 0, while the "Level" written in a row starts at 1: index 0 gives the
// row with Level 1.
TEST_F(BattleConfigsTest, TheLevelOfASavedIndexIsTheLastRowPastTheEnd) {
    BattleLevelsConfig config;
    // Asked before anything is loaded, since with no rows there is no last row to fall back to.
    EXPECT_EQ(config.GetLevel(0), nullptr) << "an empty campaign has no level";
    ASSERT_TRUE(LoadAndInit(config, R"({"AdsReward": {"ChestKey": {"value": "ads-chest"}},
        "Levels": [{"Level": 1, "UnitId": "a", "EnemyLevel": 1, "Reward": {"ChestKey":
            {"value": "chest"}}, "EnergyRewards": [{"EnergyKey": {"value": "energy"},
            "AmountInfo": {"$type": "ZazeZode.Game.FixedAmountRewardInfo, ZazeZode.Game",
                           "Amount": 10}}]},
        {"Level": 2, "UnitId": "b", "EnemyLevel": 3}]})")
                    .Success());
    // The ads reward belongs to the config as a whole, beside the list of levels.
    ASSERT_NE(config.AdsReward, nullptr);
    EXPECT_EQ(config.AdsReward->ChestKey.ToString(), "ads-chest");
    const struct {
        int index;
        // With two rows, 2 and 40 lie past the end and both give "b". A negative index goes to the
        // first row, so -1 gives "a".
        const char* unit;
    } cases[] = {{0, "a"}, {1, "b"}, {2, "b"}, {40, "b"}, {-1, "a"}};
    for (const auto& c : cases) {
        ASSERT_NE(config.GetLevel(c.index), nullptr) << c.index;
        EXPECT_EQ(config.GetLevel(c.index)->UnitId, c.unit) << c.index;
    }
    // The reward's AmountInfo is picked by its "$type", while the energy key is read from the
    // reward itself.
    ASSERT_EQ(config.Levels[0].EnergyRewards.size(), 1U);
    EXPECT_EQ(config.Levels[0].EnergyRewards[0]->EnergyKey.ToString(), "energy");
    // The second row has no "Reward" in its text, which leaves a null pointer that callers must
    // check.
    EXPECT_EQ(config.Levels[1].Reward, nullptr);
}

// The hero carries a view and one attack of three steps, the zombie a generated stat. Each
// component is chosen by its "$type" and found again by its C++ class through GetComponent.
TEST_F(BattleConfigsTest, UnitRowsCarryTheirViewAttacksAndGeneratedStats) {
    UnitsConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"config": {"HeroId": "hero"}, "data": [
        {"Id": "hero", "Prefix": "Unit/", "Title": "Hero", "components": [
            {"$type": "Tarnwell.Game.Data.Battle.ViewComponent, Tarnwell.Runtime",
             "SkeletonAsset": "skeletons/hero"},
            {"$type": "Tarnwell.Game.Data.Battle.ActionsComponent, Tarnwell.Runtime", "Actions": [
                {"Title": "Sword", "Actions": [
                    {"$type": "Tarnwell.Game.Data.Battle.MoveToTargetPart, Tarnwell.Runtime"},
                    {"$type": "Tarnwell.Game.Data.Battle.PlayAnimationPart, Tarnwell.Runtime",
                     "AnimationName": "attack", "EventName": "hit"},
                    {"$type": "Tarnwell.Game.Data.Battle.DealDamagePart, Tarnwell.Runtime"}]}]}]},
        {"Id": "zombie", "Prefix": "Enemy/", "Title": "Zombie", "components": [
            {"$type": "Tarnwell.Game.Data.Battle.GenerationInfoComponent, Tarnwell.Runtime",
             "Stats": [{"StatData": {"$type": "Tarnwell.Game.Data.Battle.DamageData, Tarnwell.Runtime",
                                     "Value": 5}, "Multiplier": 2}]}]}]})")
                    .Success());
    // Members of the text's "config" object land on the UnitsConfig itself, beside the rows from
    // "data".
    EXPECT_EQ(config.HeroId, "hero");
    EXPECT_FLOAT_EQ(config.delayBeforeActions, 0.5f) << "the default stays";
    // The addresses are compared: both accessors give the same list, so no second copy can drift
    // from the first.
    EXPECT_EQ(&config.ViewDataList(), &config.DataList());

    // The hero's row is found through the id in the config, so HeroId has to name an existing row.
    const UnitData* hero = config.GetDataById(config.HeroId);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->GetComponent<ViewComponent>(), nullptr);
    EXPECT_EQ(hero->GetComponent<ViewComponent>()->SkeletonAsset.address, "skeletons/hero");
    const auto* actions = hero->GetComponent<ActionsComponent>();
    ASSERT_NE(actions, nullptr);
    ASSERT_EQ(actions->Actions.size(), 1U);
    ASSERT_EQ(actions->Actions[0].Actions.size(), 3U);
    // Steps keep the order of the text, so index 1 is the animation between the move and the
    // damage.
    const auto* play = dynamic_cast<const PlayAnimationPart*>(actions->Actions[0].Actions[1].get());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->EventName, "hit");
    // The step gives no "SFX", and the unset reference reads as false.
    EXPECT_FALSE(play->SFX.Value()) << "no sound effect";

    const UnitData* zombie = config.GetDataById("zombie");
    ASSERT_NE(zombie, nullptr);
    const auto* generation = zombie->GetComponent<GenerationInfoComponent>();
    ASSERT_NE(generation, nullptr);
    ASSERT_EQ(generation->Stats.size(), 1U);
    // The stat is held through a base pointer, and the cast shows that the "$type" made a
    // DamageData.
    EXPECT_NE(dynamic_cast<const DamageData*>(generation->Stats[0].StatData.get()), nullptr);
    // A list missing from the text is empty, not an error.
    EXPECT_TRUE(generation->AdditionalStats.empty());

    // An unknown unit gives null and logs an error under the config's class name.
    EXPECT_EQ(config.GetDataById("ghost"), nullptr);
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Error, "[UnitsConfig] Data with id ghost not found"));
}

// Six attacks are loaded on one hero, and two of them meet both rules: an attack needs a hit or a
// projectile, and each projectile needs an animation of its own before it.
TEST_F(BattleConfigsTest, AttacksThatWouldHoldTheTurnForEverAreDroppedAtLoad) {
    // Text of one step that has nothing but its type. The kind goes between the namespace and the
    // assembly name to form the full "$type".
    auto part = [](const char* kind) {
        return std::string(R"({"$type": "Tarnwell.Game.Data.Battle.)") + kind +
               R"(, Tarnwell.Runtime"})";
    };
    // Text of one attack. The steps come already joined by commas, and an empty string gives an
    // attack with an empty step list.
    auto attack = [](const char* title, const std::string& parts) {
        return std::string(R"({"Title": ")") + title + R"(", "Actions": [)" + parts + "]}";
    };
    const std::string animation = part("PlayAnimationPart");
    const std::string hit = part("DealDamagePart");
    const std::string shot = part("SpawnProjectilePart");
    const std::string wait = part("WaitDamageAnimationPart");
    // Melee has a hit and no projectile, so the animation rule does not touch it. Idle only plays
    // and waits, and Empty has no steps. Volley puts an animation before each of its two shots.
    // Snap has an animation, but after the shot. Double has one animation for two shots, so the
    // second shot is left without its own.
    const std::string attacks =
        attack("Melee", animation + ", " + hit + ", " + wait) + ", " +
        attack("Idle", animation + ", " + wait) + ", " + attack("Empty", "") + ", " +
        attack("Volley", animation + ", " + shot + ", " + animation + ", " + shot) + ", " +
        attack("Snap", shot + ", " + animation) + ", " +
        attack("Double", animation + ", " + shot + ", " + shot);
    UnitsConfig config;
    ASSERT_TRUE(LoadAndInit(config, R"({"config": {"HeroId": "hero"}, "data": [
        {"Id": "hero", "Prefix": "Unit/", "Title": "Hero", "components": [
            {"$type": "Tarnwell.Game.Data.Battle.ActionsComponent, Tarnwell.Runtime",
             "Actions": [)" + attacks + "]}]}]}")
                    .Success());
    // Dropping attacks removes neither the component nor the unit, so both are still found after
    // loading.
    const auto* actions = config.GetDataById("hero")->GetComponent<ActionsComponent>();
    ASSERT_NE(actions, nullptr);
    std::vector<std::string> kept;
    for (const ActionInfo& info : actions->Actions) kept.push_back(info.Title);
    // The attacks that remain keep their order from the text, and "Volley" moves up from fourth
    // place to second.
    EXPECT_EQ(kept, (std::vector<std::string>{"Melee", "Volley"}));
    // These two break the first rule. The message names both the attack and the unit, so the row
    // can be found in the data.
    for (const char* title : {"Idle", "Empty"}) {
        EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                                  std::string("[UnitsConfig] The attack \"") + title +
                                      "\" of hero has no hit and no projectile: dropped"));
    }
    // These two do fire projectiles, so they pass the first rule and are dropped by the second
    // with a different message.
    for (const char* title : {"Snap", "Double"}) {
        EXPECT_TRUE(log_.Contains(
            Platform::LogLevel::Error,
            std::string("[UnitsConfig] The attack \"") + title +
                "\" of hero fires a projectile without an animation before it: dropped"));
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Data::Battle::Tests
