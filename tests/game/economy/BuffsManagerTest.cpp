// Buffs: every calculator's choice of buffs for a query, the formula (counts add, percentages
// add to one multiplier), the exact-type match of calculators, buffs held and dropped by
// identity, the filter records as values, and the descriptions' names.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/data/buffs/AllEnergyIncomeBuffData.h"
#include "game/data/buffs/BunkerEnergyIncomeBuffData.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/buffs/FreeSpawnBuffData.h"
#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/data/buffs/SpawnBuffData.h"
#include "game/data/buffs/TimeBuffData.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/economy/buffs/BuffLocalizeUtils.h"
#include "game/economy/buffs/infos/DamageBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/EnergyCapacityBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/EnergyIncomeBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/FeedEnergyBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/IncreaseSpawnCountAdditionalInfo.h"
#include "game/economy/buffs/infos/SpawnBuffAdditionalInfo.h"
#include "game/economy/buffs/infos/TimeBuffAdditionalInfo.h"
#include "tests/game/economy/EconomyFixture.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace ZazeZode::Game;
using Buffs = std::vector<std::shared_ptr<BaseBuffData>>;

// Sets the chain on the buff it is given and returns that same object, keeping its concrete type.
// This lets a row of the table build and aim a buff in one expression, and the identity test can
// still compare pointers.
template <class T>
std::shared_ptr<T> OfChain(const char* chain, std::shared_ptr<T> buff) {
    buff->ChainKey = ItemsChainKey(chain);
    return buff;
}
// The same in-place helper for buffs aimed at a single enemy.
template <class T>
std::shared_ptr<T> OfEnemy(const char* enemy, std::shared_ptr<T> buff) {
    buff->EnemyKey = ZazeZode::Game::EnemyKey(enemy);
    return buff;
}
// Appends to the buff's list, so one buff can match several enemies. The query needs to name only
// one of them.
std::shared_ptr<SpawnBuffData> OfEnemies(std::vector<std::string> enemies,
                                         std::shared_ptr<SpawnBuffData> buff) {
    for (const std::string& enemy : enemies) buff->EnemyKeys.emplace_back(enemy);
    return buff;
}
// A null item stands for "any item": IsAny is set and ItemId keeps its default. With a name, IsAny
// is false and the buff answers only to queries for that item.
std::shared_ptr<DamageBuffData> OfItem(const char* item, std::shared_ptr<DamageBuffData> buff) {
    buff->IsAny = item == nullptr;
    if (item) buff->ItemId = MergeItemKey(item);
    return buff;
}

// A buff of a kind derived from a calculator's own: no calculator takes it.
class LongerTimeBuffData final : public TimeBuffData {};

class BuffsManagerTest : public EconomyTest {};

// Each case starts afresh, adds its buffs and asks one question: a buff type, a base value and an
// optional record that says what the value is for.
TEST_F(BuffsManagerTest, EachCalculatorAppliesTheBuffsItsQuerySelects) {
    // The records are plain locals and the table below holds raw pointers to them, so they have to
    // be declared before it and live as long.
    const EnergyCapacityBuffAdditionalInfo capacityOfOne(EnergyKey(Data::One));
    const EnergyCapacityBuffAdditionalInfo capacityOfTwo(EnergyKey(Data::Two));
    const EnergyIncomeBuffAdditionalInfo incomeOfOne(EnergyKey(Data::One));
    const IncreaseSpawnCountAdditionalInfo countOfZombie(ZazeZode::Game::EnemyKey("zombie"));
    const SpawnBuffAdditionalInfo spawnOfZombie(ZazeZode::Game::EnemyKey("zombie"));
    const SpawnBuffAdditionalInfo spawnOfRaider(ZazeZode::Game::EnemyKey("raider"));
    const DamageBuffAdditionalInfo damageOfA1(MergeItemKey("a1"));
    // The expected values rest on the chains of the fixture: a1 to a3 answer to chain-a, a2 also
    // belongs to chain-b, b1 isn't in chain-a, and rock is in no chain.
    const TimeBuffAdditionalInfo timeOfA1(MergeItemKey("a1")), timeOfA2(MergeItemKey("a2")),
        timeOfA3(MergeItemKey("a3")), timeOfB1(MergeItemKey("b1")),
        timeOfRock(MergeItemKey("rock"));
    const FeedEnergyBuffAdditionalInfo feedOfB1(MergeItemKey("b1"));
    // Has no info object at all, so a calculator has to check for null before it reads a number
    // from it.
    auto infoless = std::make_shared<FeedBuffData>();
    // Carries the number 7, but in the base info, which is neither a count nor a percentage. The
    // case expects 10 + 1 = 11, so the 7 must not leak into either sum.
    auto plainInfo = std::make_shared<FeedBuffData>(std::make_shared<BaseBuffInfo>(7.0f));

    // A percentage applies to the base value and the counts are added after it: 10 * 1.5 + 5 = 20,
    // not (10 + 5) * 1.5 = 22.5. Several percentages are summed before multiplying, so 100 with
    // 0.1 and 0.2 gives 130 and not 132. For a2, the buff of chain-a alone counts, giving 10 - 2 =
    // 8, where applying both chains would give 3.
    const struct {
        const char* name;
        Buffs buffs;
        // Chooses the calculator. A buff of another type that is active at the same time has no
        // influence on the result.
        std::type_index type;
        float value;
        // Null asks without a target. A buff bound to one energy then doesn't apply, while a
        // damage buff for any item still does: 10 + 1 = 11, without the 2 that belongs to a1.
        const IBuffAdditionalInfo* record;
        float expected;
    } cases[] = {
        {"count and percentage",
         {CountBuff<FeedBuffData>(5), PercentBuff<FeedBuffData>(0.5f)},
         typeid(FeedBuffData),
         10,
         nullptr,
         20},
        {"percentages add",
         {PercentBuff<FreeSpawnBuffData>(0.1f), PercentBuff<FreeSpawnBuffData>(0.2f)},
         typeid(FreeSpawnBuffData),
         100,
         nullptr,
         130},
        {"a buff without info, or with a plain one",
         {infoless, plainInfo, CountBuff<FeedBuffData>(1)},
         typeid(FeedBuffData),
         10,
         nullptr,
         11},
        {"another type's buffs",
         {CountBuff<FeedBuffData>(5)},
         typeid(FreeSpawnBuffData),
         10,
         nullptr,
         10},
        {"all energies, the record ignored",
         {CountBuff<AllEnergyIncomeBuffData>(3)},
         typeid(AllEnergyIncomeBuffData),
         10,
         &capacityOfTwo,
         13},
        {"the bunker's income",
         {PercentBuff<BunkerEnergyIncomeBuffData>(1)},
         typeid(BunkerEnergyIncomeBuffData),
         4,
         nullptr,
         8},
        {"the capacity of the asked energy",
         {EnergyBuff(Data::One, CountBuff<EnergyCapacityBuffData>(5)),
          EnergyBuff(Data::Two, CountBuff<EnergyCapacityBuffData>(50))},
         typeid(EnergyCapacityBuffData),
         10,
         &capacityOfOne,
         15},
        {"the capacity without record",
         {EnergyBuff(Data::One, CountBuff<EnergyCapacityBuffData>(5))},
         typeid(EnergyCapacityBuffData),
         10,
         nullptr,
         10},
        {"the capacity with another type's record",
         {EnergyBuff(Data::One, CountBuff<EnergyCapacityBuffData>(5))},
         typeid(EnergyCapacityBuffData),
         10,
         &incomeOfOne,
         10},
        {"the income of the asked energy",
         {EnergyBuff(Data::One, CountBuff<EnergyIncomeBuffData>(2))},
         typeid(EnergyIncomeBuffData),
         10,
         &incomeOfOne,
         12},
        {"the count of the asked enemy",
         {OfEnemy("zombie", CountBuff<IncreaseSpawnCountBuffData>(1)),
          OfEnemy("raider", CountBuff<IncreaseSpawnCountBuffData>(4))},
         typeid(IncreaseSpawnCountBuffData),
         2,
         &countOfZombie,
         3},
        {"summoning of a listed enemy",
         {OfEnemies({"raider", "zombie"}, PercentBuff<SpawnBuffData>(0.5f)),
          OfEnemies({"raider"}, CountBuff<SpawnBuffData>(1))},
         typeid(SpawnBuffData),
         10,
         &spawnOfZombie,
         15},
        {"summoning of another enemy",
         {OfEnemies({"zombie"}, CountBuff<SpawnBuffData>(1))},
         typeid(SpawnBuffData),
         10,
         &spawnOfRaider,
         10},
        {"damage without record: only for any item",
         {OfItem(nullptr, CountBuff<DamageBuffData>(1)),
          OfItem("a1", CountBuff<DamageBuffData>(2))},
         typeid(DamageBuffData),
         10,
         nullptr,
         11},
        {"damage of an item",
         {OfItem(nullptr, CountBuff<DamageBuffData>(1)), OfItem("a1", CountBuff<DamageBuffData>(2)),
          OfItem("b1", CountBuff<DamageBuffData>(4))},
         typeid(DamageBuffData),
         10,
         &damageOfA1,
         13},
        {"a chain's first grade",
         {OfChain("chain-a", CountBuff<TimeBuffData>(-2))},
         typeid(TimeBuffData),
         10,
         &timeOfA1,
         8},
        {"a chain's last grade",
         {OfChain("chain-a", CountBuff<TimeBuffData>(-2))},
         typeid(TimeBuffData),
         10,
         &timeOfA3,
         8},
        {"the first chain holding a kind",
         {OfChain("chain-a", CountBuff<TimeBuffData>(-2)),
          OfChain("chain-b", CountBuff<TimeBuffData>(-5))},
         typeid(TimeBuffData),
         10,
         &timeOfA2,
         8},
        {"another chain",
         {OfChain("chain-a", CountBuff<TimeBuffData>(-2))},
         typeid(TimeBuffData),
         10,
         &timeOfB1,
         10},
        {"a kind in no chain",
         {OfChain("chain-a", CountBuff<TimeBuffData>(-2))},
         typeid(TimeBuffData),
         10,
         &timeOfRock,
         10},
        {"a chain's feeding energy",
         {OfChain("chain-b", PercentBuff<FeedEnergyBuffData>(1)),
          OfChain("chain-a", CountBuff<FeedEnergyBuffData>(9))},
         typeid(FeedEnergyBuffData),
         3,
         &feedOfB1,
         6},
        {"a chain buff asked with another record",
         {OfChain("chain-b", PercentBuff<FeedEnergyBuffData>(1))},
         typeid(FeedEnergyBuffData),
         3,
         &timeOfB1,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Started anew in each round, so that the buffs of one case don't add to the next.
        Start();
        buffs->AddBuffs(c.buffs, true);
        EXPECT_FLOAT_EQ(buffs->CalculateBuff(c.type, c.value, c.record), c.expected);
    }
    // The last case asks with a record of the wrong type, and even that is no error: the buff is
    // just left out.
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

// With no buff active, a calculation has to be an identity. The comparison is exact, not
// approximate, so even a rounding step on the way would be noticed; 12.5 has an exact binary form.
TEST_F(BuffsManagerTest, WithoutBuffsEveryCalculatorGivesTheValueBack) {
    Start();
    // The buff types that must have a calculator. A new type is covered here only once it is added
    // to this list.
    const std::type_index types[] = {typeid(AllEnergyCapacityBuffData),
                                     typeid(AllEnergyIncomeBuffData),
                                     typeid(BunkerEnergyIncomeBuffData),
                                     typeid(FeedBuffData),
                                     typeid(FreeSpawnBuffData),
                                     typeid(EnergyCapacityBuffData),
                                     typeid(EnergyIncomeBuffData),
                                     typeid(IncreaseSpawnCountBuffData),
                                     typeid(SpawnBuffData),
                                     typeid(TimeBuffData),
                                     typeid(FeedEnergyBuffData),
                                     typeid(DamageBuffData)};
    const TimeBuffAdditionalInfo timeOfA1(MergeItemKey("a1"));
    for (const std::type_index& type : types) {
        // A missing calculator ends the test at once and names the type, instead of letting the
        // value checks below run without one.
        ASSERT_NE(buffs->GetBuffCalculator(type), nullptr) << type.name();
        EXPECT_EQ(buffs->CalculateBuff(type, 12.5f), 12.5f) << type.name();
        // The record fits only the time buffs. The other eleven calculators have to cope with a
        // foreign record and still return the value unchanged.
        EXPECT_EQ(buffs->CalculateBuff(type, 12.5f, &timeOfA1), 12.5f) << type.name();
    }
}

// Calculators are found by type_index, which knows nothing of inheritance. A class derived from
// TimeBuffData therefore doesn't fall back to the calculator of its base.
TEST_F(BuffsManagerTest, OnlyTheExactTypeFindsItsCalculator) {
    Start();
    EXPECT_EQ(buffs->GetBuffCalculator(typeid(LongerTimeBuffData)), nullptr);
    EXPECT_EQ(buffs->GetBuffCalculator(typeid(BaseBuffData)), nullptr);
    auto derived = std::make_shared<LongerTimeBuffData>();
    // The buff gets a valid count and a chain that holds a1, so its class is the only reason left
    // for it to be ignored. Had it been taken, the result below would be 15.
    derived->Info = std::make_shared<CountBuffInfo>(5);
    derived->ChainKey = ItemsChainKey("chain-a");
    buffs->AddBuff(derived);
    const TimeBuffAdditionalInfo timeOfA1(MergeItemKey("a1"));
    // The query asks for the base type, to show that the derived buff wasn't filed under it
    // either.
    EXPECT_EQ(buffs->CalculateBuff<TimeBuffData>(10, &timeOfA1), 10);
    // Adding such a buff doesn't throw; the refusal is visible only as an error in the log.
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error, "[BuffsManager] No calculator for "));
}

TEST_F(BuffsManagerTest, BuffsAreHeldAndDroppedByIdentity) {
    Start();
    // Two equal rows (same kind, same target) and one row added twice, of a plain and of a
    // chain-indexed calculator.
    auto feedFirst = CountBuff<FeedBuffData>(5), feedSecond = CountBuff<FeedBuffData>(5);
    // The two rows have to be equal by IsEqualsBuff, or the test would prove nothing: removal by
    // equality and removal by identity would then look the same.
    ASSERT_TRUE(feedFirst->IsEqualsBuff(*feedSecond));
    auto timeFirst = OfChain("chain-a", CountBuff<TimeBuffData>(1));
    auto timeSecond = OfChain("chain-a", CountBuff<TimeBuffData>(1));
    ASSERT_TRUE(timeFirst->IsEqualsBuff(*timeSecond));
    const TimeBuffAdditionalInfo timeOfA1(MergeItemKey("a1"));
    // Asked with a base value of 0, the result is simply the sum of the active counts, so each
    // entry held can be counted: 5 for a feed buff and 1 for a time buff.
    auto feed = [&] { return buffs->CalculateBuff<FeedBuffData>(0); };
    auto time = [&] { return buffs->CalculateBuff<TimeBuffData>(0, &timeOfA1); };

    // Adding doesn't merge duplicates. Three entries of each kind are held, giving 3 * 5 = 15 and
    // 3 * 1 = 3, although two of them are the same object.
    buffs->AddBuffs({feedFirst, feedFirst, feedSecond, timeFirst, timeFirst, timeSecond});
    EXPECT_EQ(feed(), 15);
    EXPECT_EQ(time(), 3);
    // One removal takes out one entry, not every entry of that object: 15 falls to 10 and 3 to 2.
    buffs->RemoveBuffs({feedFirst, timeFirst});
    EXPECT_EQ(feed(), 10) << "one copy of the row added twice stays";
    EXPECT_EQ(time(), 2);
    buffs->RemoveBuffs({feedFirst, timeFirst});
    EXPECT_EQ(feed(), 5) << "the equal row stays";
    EXPECT_EQ(time(), 1);
    // The first objects are no longer held. Their equal twins are still active and must not be
    // removed in their place.
    buffs->RemoveBuffs({feedFirst, timeFirst});
    EXPECT_EQ(feed(), 5) << "a buff no longer active changes nothing";
    EXPECT_EQ(time(), 1);
    // Removing the last entries brings both sums back to zero, so nothing lingers in the plain
    // list or in the chain index.
    buffs->RemoveBuffs({feedSecond, timeSecond});
    EXPECT_EQ(feed(), 0);
    EXPECT_EQ(time(), 0);
}

// Two records are equal when both their type and their member match. The feeding and damage
// records below hold a1 just like the time record, yet they differ from it because they are of
// other types.
TEST(BuffAdditionalInfoTest, RecordsAreValuesOfTheirOwnTypeWithTheirMemberInTheirText) {
    const TimeBuffAdditionalInfo time(MergeItemKey("a1"));
    const struct {
        std::shared_ptr<IBuffAdditionalInfo> record;
        // The exact text, in which the name of the member differs between the types: MergeItemKey,
        // ItemKey and ItemId all hold an item here.
        const char* text;
        bool equalsTime;
    } cases[] = {
        {std::make_shared<TimeBuffAdditionalInfo>(MergeItemKey("a1")),
         "TimeBuffAdditionalInfo { MergeItemKey = a1 }", true},
        {std::make_shared<TimeBuffAdditionalInfo>(MergeItemKey("a2")),
         "TimeBuffAdditionalInfo { MergeItemKey = a2 }", false},
        {std::make_shared<FeedEnergyBuffAdditionalInfo>(MergeItemKey("a1")),
         "FeedEnergyBuffAdditionalInfo { ItemKey = a1 }", false},
        {std::make_shared<DamageBuffAdditionalInfo>(MergeItemKey("a1")),
         "DamageBuffAdditionalInfo { ItemId = a1 }", false},
        {std::make_shared<EnergyCapacityBuffAdditionalInfo>(ZazeZode::Game::EnergyKey("e")),
         "EnergyCapacityBuffAdditionalInfo { EnergyKey = e }", false},
        {std::make_shared<IncreaseSpawnCountAdditionalInfo>(ZazeZode::Game::EnemyKey("z")),
         "IncreaseSpawnCountAdditionalInfo { EnemyKey = z }", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.record->ToString(), c.text);
        // Compared in both directions, because each side's own type decides how the comparison
        // runs. A check made on one side only could accept a pair that the other side refuses.
        EXPECT_EQ(*c.record == time, c.equalsTime);
        EXPECT_EQ(time == *c.record, c.equalsTime);
    }
    const TimeBuffAdditionalInfo copy = time;
    EXPECT_TRUE(copy == time);
}

// Terms give their text with "{0}" filled in.
class TermTable final : public ZazeZode::Core::ILocalizationManager {
public:
    // An empty stream: the language stays the same throughout the test, so there is nothing to
    // announce.
    Platform::Observable<std::string> OnChangeLanguage() const override { return {}; }
    std::vector<std::string> GetActiveLanguageCodeList() const override { return {"en"}; }
    std::string CurrentLanguageCode() const override { return "en"; }
    std::string GetApplicationName(const std::string&) const override { return {}; }
    // Answers from the same table as Get, so a caller that asks first and then fetches gets
    // consistent answers.
    bool HasTranslation(const std::string& key) const override { return terms_.contains(key); }
    // The modification and the language are ignored. A key that isn't in the table gives nullopt
    // and not an empty text, so the caller can tell a missing term from a blank one.
    std::optional<std::string> Get(const std::string& key, ZazeZode::Core::TermModification,
                                   const std::optional<std::string>&,
                                   const std::vector<std::string>& parameters) const override {
        auto found = terms_.find(key);
        if (found == terms_.end()) return std::nullopt;
        std::string text = found->second;
        const std::size_t at = text.find("{0}");
        // Replaces the three characters of the first placeholder with the first parameter. An
        // empty parameter turns "Pools{0}" into "Pools", whereas an empty parameter list leaves
        // the placeholder standing in the text.
        if (at != std::string::npos && !parameters.empty()) text.replace(at, 3, parameters[0]);
        return text;
    }
    void SetLanguage(const std::string&) override {}

private:
    // Holds both the sentence of each buff and the names put into it. The sentences contain no
    // separator, so a ": " in the result has to arrive with the parameter.
    std::map<std::string, std::string> terms_ = {{"Upgrades/DAMAGE_BUFF", "Damage{0}"},
                                                 {"Upgrades/SPAWN_BUFF", "Summoning{0}"},
                                                 {"Upgrades/ENERGY_CAPACITY_BUFF", "Pool{0}"},
                                                 {"Upgrades/TIME_BUFF", "Charge{0}"},
                                                 {"Upgrades/ALL_ENERGY_CAPACITY_BUFF", "Pools{0}"},
                                                 {"Items/A1", "Axe"},
                                                 {"Items/B1", "Bow"},
                                                 {"Energies/energy-one", "Green"}};
};

// A name is found through several tables. For the enemy zombie, the progress items give the key
// a1, the merge config gives a1 the term Items/A1, and the term table gives "Axe".
TEST_F(BuffsManagerTest, ADescriptionNamesWhatTheBuffAimsAt) {
    auto merge = std::make_shared<MergeConfig>();
    merge->LoadFromJSON(R"({"config": {}, "data": [
        {"Id": "a1", "components": [{"$type": "ZazeZode.Game.DescriptionComponent, ZazeZode.Game",
                                     "Name": "Items/A1"}]},
        {"Id": "b1", "components": [{"$type": "ZazeZode.Game.DescriptionComponent, ZazeZode.Game",
                                     "Name": "Items/B1"}]}]})");
    // The JSON is only handed over by LoadFromJSON. Init must succeed before the config is used,
    // and the ASSERT keeps a broken config from showing up later as a missing name.
    ASSERT_TRUE(Run(merge->Init()).Success());
    // Links each enemy's id to the merge item whose name it carries.
    auto progressItems = std::make_shared<ProgressItemsConfig>();
    progressItems->LoadFromJSON(
        R"({"Items": [{"ItemId": "zombie", "KeyName": {"value": "a1"}},
                      {"ItemId": "raider", "KeyName": {"value": "b1"}}]})");
    ASSERT_TRUE(Run(progressItems->Init()).Success());
    auto terms = std::make_shared<TermTable>();
    // The terms are set through a static call and not through the container, so this has to happen
    // before the first Localize.
    ZazeZode::Modules::Localization::LocalizationUtils::Init(terms);
    // The callback registers the two configs built above, so that the names are looked up in them.
    Start({}, true, [&](Platform::ContainerBuilder& builder) {
        builder.RegisterInstance(merge);
        builder.RegisterInstance(progressItems);
    });

    const struct {
        const char* name;
        std::shared_ptr<BaseBuffData> buff;
        // The names follow the sentence after a colon and are joined by commas, in the order the
        // buff lists its targets. Where no name is found, as for the chain, the colon is left out
        // as well: "Charge" and not "Charge: ".
        const char* text;
    } cases[] = {
        {"any item", OfItem(nullptr, CountBuff<DamageBuffData>(1)), "Damage"},
        {"one item", OfItem("a1", CountBuff<DamageBuffData>(1)), "Damage: Axe"},
        {"two enemies", OfEnemies({"zombie", "raider"}, CountBuff<SpawnBuffData>(1)),
         "Summoning: Axe, Bow"},
        {"an energy", EnergyBuff(Data::One, CountBuff<EnergyCapacityBuffData>(1)), "Pool: Green"},
        {"a chain, which has no name here", OfChain("chain-a", CountBuff<TimeBuffData>(1)),
         "Charge"},
        {"no parameters", CountBuff<AllEnergyCapacityBuffData>(1), "Pools"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Localize gets a reference to the base class, so it has to tell from the object itself
        // which term and which targets apply.
        EXPECT_EQ(BuffLocalizeUtils::Localize(*c.buff), c.text);
    }
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
