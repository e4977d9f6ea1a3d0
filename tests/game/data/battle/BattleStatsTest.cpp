// The seventeen battle stats: how each kind combines with its own class and its anti class,
// how the descriptions generate them, and their saved form.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/data/battle/stats/AntiComboData.h"
#include "game/data/battle/stats/AntiComboInfo.h"
#include "game/data/battle/stats/AntiCritInfo.h"
#include "game/data/battle/stats/AntiEscapeInfo.h"
#include "game/data/battle/stats/AntiLifeStealInfo.h"
#include "game/data/battle/stats/AntiPoisonInfo.h"
#include "game/data/battle/stats/AntiRegenInfo.h"
#include "game/data/battle/stats/AntiStunInfo.h"
#include "game/data/battle/stats/ComboStatInfo.h"
#include "game/data/battle/stats/CritData.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "game/data/battle/stats/DamageData.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/EscapeStatInfo.h"
#include "game/data/battle/stats/HealthData.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "game/data/battle/stats/LifeStealStatInfo.h"
#include "game/data/battle/stats/PoisonData.h"
#include "game/data/battle/stats/PoisonStatInfo.h"
#include "game/data/battle/stats/RegenStatInfo.h"
#include "game/data/battle/stats/SpeedStatInfo.h"
#include "game/data/battle/stats/StatInfoListJson.h"
#include "game/data/battle/stats/StunStatInfo.h"
#include "platform/json/Json.h"
#include "platform/json/JsonError.h"
#include "tests/game/data/DataTestSupport.h"

namespace Tarnwell::Game::Managers::Battle::Tests {
namespace {

using Make = std::function<std::shared_ptr<StatInfo>(float)>;

// Wraps a stat class that is built from one float into a Make, so that factories of unrelated
// classes fit in one column of the table. The object is made as T but handed out as the base
// pointer, which is why the tests reach it only through virtual calls such as AddValue and Clone.
template <class T>
Make Maker() {
    return [](float number) -> std::shared_ptr<StatInfo> { return std::make_shared<T>(number); };
}

// Every kind with its number, its anti class (none for the kinds an anti does not lower) and
// a class that has nothing to do with it.
struct Kind {
    // Printed by SCOPED_TRACE, so a failure inside the shared loop names the row it came from.
    const char* name;
    // Checked twice: against what the made stat reports, and, as a number, against the row's
    // position in the table.
    BattleStatType type;
    Make make;
    // A nullptr in the table becomes an empty std::function, which tests as false. It must be
    // checked before the call, because calling an empty one throws std::bad_function_call.
    Make anti;
    // Set in every row and called without a check, so a new row must fill it too.
    Make unrelated;
};

// Fixes the crit's second number at 2, so that a crit fits the one-number Make. The chance is the
// part that varies, and it is also what GetValue gives back for this kind.
Make CritMaker() {
    return [](float chance) -> std::shared_ptr<StatInfo> {
        return std::make_shared<CritStatInfo>(chance, 2);
    };
}

// The table is built on the first call and then shared, so the references that callers take into
// it stay valid. The rows stand in the order of BattleStatType, because the test compares each
// row's index with the enum's number; a new kind has to go in at the position of its enum value.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"Health", BattleStatType::Health, Maker<HealthStatInfo>(), nullptr,
         Maker<DamageStatInfo>()},
        {"Damage", BattleStatType::Damage, Maker<DamageStatInfo>(), nullptr,
         Maker<HealthStatInfo>()},
        {"Crit", BattleStatType::Crit, CritMaker(), Maker<AntiCritInfo>(), Maker<AntiComboInfo>()},
        {"Combo", BattleStatType::Combo, Maker<ComboStatInfo>(), Maker<AntiComboInfo>(),
         Maker<AntiStunInfo>()},
        {"LifeSteal", BattleStatType::LifeSteal, Maker<LifeStealStatInfo>(),
         Maker<AntiLifeStealInfo>(), Maker<RegenStatInfo>()},
        {"Speed", BattleStatType::Speed, Maker<SpeedStatInfo>(), nullptr, Maker<AntiEscapeInfo>()},
        {"Stun", BattleStatType::Stun, Maker<StunStatInfo>(), Maker<AntiStunInfo>(),
         Maker<AntiPoisonInfo>()},
        {"Poison", BattleStatType::Poison, Maker<PoisonStatInfo>(), Maker<AntiPoisonInfo>(),
         Maker<StunStatInfo>()},
        {"Escape", BattleStatType::Escape, Maker<EscapeStatInfo>(), Maker<AntiEscapeInfo>(),
         Maker<AntiRegenInfo>()},
        {"Regen", BattleStatType::Regen, Maker<RegenStatInfo>(), Maker<AntiRegenInfo>(),
         Maker<LifeStealStatInfo>()},
        {"AntiCrit", BattleStatType::AntiCrit, Maker<AntiCritInfo>(), nullptr, CritMaker()},
        {"AntiStun", BattleStatType::AntiStun, Maker<AntiStunInfo>(), nullptr,
         Maker<StunStatInfo>()},
        {"AntiPoison", BattleStatType::AntiPoison, Maker<AntiPoisonInfo>(), nullptr,
         Maker<AntiStunInfo>()},
        {"AntiLifeSteal", BattleStatType::AntiLifeSteal, Maker<AntiLifeStealInfo>(), nullptr,
         Maker<LifeStealStatInfo>()},
        {"AntiCombo", BattleStatType::AntiCombo, Maker<AntiComboInfo>(), nullptr,
         Maker<ComboStatInfo>()},
        {"AntiEscape", BattleStatType::AntiEscape, Maker<AntiEscapeInfo>(), nullptr,
         Maker<EscapeStatInfo>()},
        {"AntiRegen", BattleStatType::AntiRegen, Maker<AntiRegenInfo>(), nullptr,
         Maker<RegenStatInfo>()},
    };
    return kinds;
}

TEST(BattleStatsTest, EachKindAddsItsOwnClassLosesItsAntiAndIgnoresTheRest) {
    // Stops here if a row was added or lost, before the index comparison below reports a long run
    // of shifted rows.
    ASSERT_EQ(Kinds().size(), 17U);
    for (std::size_t i = 0; i < Kinds().size(); ++i) {
        const Kind& kind = Kinds()[i];
        SCOPED_TRACE(kind.name);
        std::shared_ptr<StatInfo> stat = kind.make(0.25f);
        // Pins the enum's numbers as well as its names: Health has to be 0 and AntiRegen 16.
        // Inserting a value in the middle of the enum fails every row after it.
        EXPECT_EQ(static_cast<std::size_t>(stat->StatType()), i);
        EXPECT_EQ(stat->StatType(), kind.type);
        // The added stat is a temporary that dies at the end of this statement, so AddValue can
        // use the raw pointer only during the call. The sum 0.25 + 0.5 = 0.75 is exact in binary.
        stat->AddValue(kind.make(0.5f).get());
        EXPECT_FLOAT_EQ(stat->GetValue(), 0.75f);
        // Ten is far larger than the sum so far, so a stat that wrongly took it in would show
        // 10.75, or -9.25 if it subtracted it. The null on the next line has to be accepted and
        // change nothing.
        stat->AddValue(kind.unrelated(10.0f).get());
        stat->AddValue(nullptr);
        EXPECT_FLOAT_EQ(stat->GetValue(), 0.75f);
        if (kind.anti) {
            // No lower bound.
            stat->AddValue(kind.anti(1.0f).get());
            // 0.75 - 1.0 = -0.25: the anti stat subtracts its full number and the result is not
            // clamped at zero.
            EXPECT_FLOAT_EQ(stat->GetValue(), -0.25f);
        }
        const std::shared_ptr<StatInfo> copy = stat->Clone();
        // typeid of a dereferenced polymorphic object gives its runtime class, so this fails if
        // Clone hands back a base or a sibling instead of the same kind.
        EXPECT_EQ(typeid(*copy), typeid(*stat));
        EXPECT_FLOAT_EQ(copy->GetValue(), stat->GetValue());
        // Only the copy grows by 1, for example from -0.25 to 0.75. If both pointers led to one
        // object, the two values would still be equal.
        copy->AddValue(kind.make(1.0f).get());
        EXPECT_NE(copy->GetValue(), stat->GetValue()) << "a clone is a separate object";
    }
}

// A crit carries two numbers, which the table test can't see because GetValue shows only one of
// them. Here the fields are read directly.
TEST(BattleStatsTest, CritSumsOnlyItsChanceAndItsCloneKeepsBothNumbers) {
    CritStatInfo crit(0.1f, 2);
    const CritStatInfo more(0.05f, 3);
    // The chances add up to 0.1 + 0.05 = 0.15, while the factor stays at the receiver's 2; the 3
    // of the added crit is neither summed nor taken over.
    crit.AddValue(&more);
    EXPECT_FLOAT_EQ(crit.Chance, 0.15f);
    EXPECT_FLOAT_EQ(crit.Value, 2);
    // Clone returns the base pointer, so the cast is needed to reach both fields. It gives null
    // for any other class, hence the ASSERT before the copy is used.
    const auto copy = std::dynamic_pointer_cast<CritStatInfo>(crit.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->Chance, 0.15f);
    EXPECT_FLOAT_EQ(copy->Value, 2);

    RegenStatInfo regen(0.02f);
    const AntiRegenInfo anti(0.05f);
    regen.AddValue(&anti);
    // 0.02 - 0.05 = -0.03, the same unbounded subtraction with small fractions.
    EXPECT_FLOAT_EQ(regen.Value, -0.03f);
}

// Each description is asked for its stat under a multiplier, and the kind it reports must match
// the kind of the stat it generates.
TEST(BattleStatsTest, DescriptionsGenerateTheirKindScaledByTheMultiplier) {
    using namespace Data::Battle;
    DamageData damage;
    // Seven is odd, so halves appear: 7 * 1.5 = 10.5 is cut to 10 for damage and kept for health.
    // With -0.5 the product is -3.5 and damage gives -3, where rounding down would give -4.
    damage.Value = 7;
    HealthData health;
    health.Value = 7;
    AntiComboData antiCombo;
    antiCombo.BaseChance = 0.2f;
    CritData crit;
    crit.Chance = 0.1f;
    crit.Value = 2.5f;
    PoisonData poison;
    poison.BaseChance = 0.4f;
    poison.Count = 3;
    const struct {
        const char* name;
        // A reference, not a copy, so the virtual calls reach the derived description. The objects
        // declared above have to outlive the table.
        const BaseStatData& data;
        float multiplier;
        BattleStatType type;
        float value;
    } cases[] = {
        {"damage is cut to a whole number", damage, 1.5f, BattleStatType::Damage, 10},
        {"toward zero", damage, -0.5f, BattleStatType::Damage, -3},
        {"health keeps its fraction", health, 1.5f, BattleStatType::Health, 10.5f},
        {"anti-combo", antiCombo, 0.5f, BattleStatType::AntiCombo, 0.1f},
        {"crit scales its chance", crit, 2, BattleStatType::Crit, 0.2f},
        {"poison", poison, 0.5f, BattleStatType::Poison, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.data.StatType(), c.type);
        const std::shared_ptr<StatInfo> stat = c.data.GenerateStatInfo(c.multiplier);
        ASSERT_NE(stat, nullptr);
        EXPECT_EQ(stat->StatType(), c.type);
        EXPECT_FLOAT_EQ(stat->GetValue(), c.value);
    }
    // With a multiplier of 2 the chance of 0.1 doubles, but the factor stays 2.5 instead of
    // becoming 5.
    EXPECT_FLOAT_EQ(crit.GenerateStat(2)->Value, 2.5f) << "the damage factor is copied";
    // The base-value form builds the stat from the given number.
    EXPECT_FLOAT_EQ(damage.GenerateStatWithValue(10.9f)->GetValue(), 10);
    // The same rule as with a multiplier: health keeps 10.9 where damage drops to 10.
    EXPECT_FLOAT_EQ(health.GenerateStatWithValue(10.9f)->GetValue(), 10.9f);
}

class StatListTest : public ZazeZode::Game::Tests::DataTest {};

// A record with one saved stat list, as the saved states hold them.
struct Holder {
    StatInfoList stats;
    void VisitFields(Platform::JsonFields& fields) {
        // One VisitFields serves both Serialize and Populate. The reader passed here builds the
        // elements on the way in, since a list of base pointers doesn't tell which class to make.
        fields.Custom("stats", stats, &StatInfoListJson::Read);
    }
};

// The text is compared character by character, so it pins the position of "$type", the order of
// the members and the decimal point on whole numbers such as 14.0.
TEST_F(StatListTest, ASavedListNamesEachClassFirstAndReadsBackAsThoseClassesInOrder) {
    Holder holder{{std::make_shared<DamageStatInfo>(14), std::make_shared<CritStatInfo>(0.02f, 2)}};
    const std::string text = Platform::Json::Serialize(holder);
    EXPECT_EQ(text, R"({"stats":[{"$type":"Tarnwell.Game.Managers.Battle.DamageStatInfo, )"
                    R"(Tarnwell.Runtime","value":14.0},{"$type":"Tarnwell.Game.Managers.Battle.)"
                    R"(CritStatInfo, Tarnwell.Runtime","chance":0.02,"value":2.0}]})");
    // A fresh holder, so both elements found below can only have come from the text.
    Holder read;
    Platform::Json::Populate(read, text);
    ASSERT_EQ(read.stats.size(), 2U);
    EXPECT_NE(dynamic_cast<const DamageStatInfo*>(read.stats[0].get()), nullptr);
    const auto* crit = dynamic_cast<const CritStatInfo*>(read.stats[1].get());
    ASSERT_NE(crit, nullptr);
    EXPECT_FLOAT_EQ(crit->Chance, 0.02f);
    EXPECT_FLOAT_EQ(crit->Value, 2);
}

TEST_F(StatListTest, AnElementOfAnotherClassIsDroppedNeverMade) {
    // A class the registries know, but not as a stat: still refused.
    Holder read;
    Platform::Json::Populate(read, R"({"stats": [
        {"$type": "Tarnwell.Game.Data.Battle.DamageData, Tarnwell.Runtime", "Value": 5},
        {"$type": "Tarnwell.Game.Managers.Battle.StunStatInfo, Tarnwell.Runtime", "chance": 0.5}]})");
    // Only the stun is left, and it has moved up to position 0 of the list. The logged index still
    // counts positions in the saved array, so the two need not agree once something is dropped.
    ASSERT_EQ(read.stats.size(), 1U);
    EXPECT_EQ(read.stats[0]->StatType(), BattleStatType::Stun);
    EXPECT_TRUE(log_.Contains(Platform::LogLevel::Error,
                              "[StatInfo] Dropped an element of the unknown type "
                              "Tarnwell.Game.Data.Battle.DamageData, Tarnwell.Runtime at index 0"));
    // A known element with a bad number fails the read as any bad member does.
    EXPECT_THROW(Platform::Json::Populate(read, R"({"stats": [
        {"$type": "Tarnwell.Game.Managers.Battle.StunStatInfo, Tarnwell.Runtime", "chance": "x"}]})"),
                 Platform::JsonError);
    EXPECT_EQ(read.stats.size(), 1U) << "a failed read keeps the list it had";
}

}  // namespace
}  // namespace Tarnwell::Game::Managers::Battle::Tests
