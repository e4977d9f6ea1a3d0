// The stat rows of the shipped item kinds: every stat kind with and without the player's buffs
// (damage, bunker score and fed energy through their buffs, an enemy's health from its
// progress record), the kinds that show none, components that yield no row, and the rows'
// value equality.
#include <gtest/gtest.h>

#include <unordered_set>

#include "game/board/model/progress/EnemyProgressItemSaveData.h"
#include "game/board/model/progress/ProgressItemsState.h"
#include "game/data/buffs/CountBuffInfo.h"
#include "game/data/buffs/DamageBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/buffs/PercentageBuffInfo.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/keys/EnergyKeys.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/merge/components/FeedingRewardComponent.h"
#include "game/data/merge/components/TimerComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/ui/items/StatInfoFactory.h"
#include "tests/game/ui/UiWorld.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using Factories::Stats::StatInfo;
using Factories::Stats::StatInfoFactory;
using ZazeZode::Game::MergeItemKeys;
using ZazeZode::Game::StatsType;

// The first field of the reference stays empty; the expected art is told apart by its address
// alone.
Platform::AssetReference Art(const std::string& address) {
    return Platform::AssetReference{"", address};
}

const std::string kGreenName = "Energies/ENERGY_ONE_NAME";
const Platform::AssetReference kGreenIcon = Art("art/board/energy_one");

// A buff that adds a flat amount: Count(1.5f) turns a score of 3 into 4.5 before truncation.
template <class T>
std::shared_ptr<T> Count(float value) {
    auto buff = std::make_shared<T>();
    buff->Info = std::make_shared<ZazeZode::Game::CountBuffInfo>();
    buff->Info->Value = value;
    return buff;
}
// A buff that adds a share of the design value: 0.5 stands for half as much again, so a damage of
// 2 becomes 3.
template <class T>
std::shared_ptr<T> Percent(float value) {
    auto buff = std::make_shared<T>();
    buff->Info = std::make_shared<ZazeZode::Game::PercentageBuffInfo>(value);
    return buff;
}

// Starts a whole game for each test, so the factory and the buffs manager come from one container
// and a buff added through the manager reaches the rows the factory makes.
class StatInfoFactoryTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        StartGame();
        factory = Get<StatInfoFactory>();
        buffs = Get<Economy::BuffsManager>();
    }
    // Builds the rows anew on each call, so a test sees the buffs and progress records as they are
    // at that moment.
    std::vector<StatInfo> Stats(const ZazeZode::Game::MergeItemKey& key) {
        return factory->Create(key.ToString());
    }
    // Looks the chain up in the design data rather than naming it, so the buff tests hold when
    // chains are renamed. The first chain that lists the key wins.
    std::string ChainOf(const ZazeZode::Game::MergeItemKey& key) {
        for (const auto& chain : Get<ZazeZode::Game::ItemChainsConfig>()->ItemChains) {
            for (const auto& member : chain.Keys) {
                if (member == key) return chain.Id;
            }
        }
        return {};
    }

    std::shared_ptr<StatInfoFactory> factory;
    std::shared_ptr<Economy::BuffsManager> buffs;
};

TEST_F(StatInfoFactoryTest, EveryStatKindOfTheShippedKindsInComponentOrderWithoutBuffs) {
    // Damage is shown as a loss, so a design damage of 1 is expected as -1; a station's price
    // carries the same minus sign further down.
    const StatInfo damage1(Art("art/board/stat_damage"), -1, "Stats/DAMAGE", StatsType::Damage);
    const StatInfo score3(Art("art/board/stat_feed"), 3, "Stats/FEED", StatsType::Feed);
    const struct {
        const char* name;
        ZazeZode::Game::MergeItemKey key;
        std::vector<StatInfo> expected;
    } cases[] = {
        {"damage, production and score",
         MergeItemKeys::Item::Dog_1,
         {damage1, StatInfo(kGreenIcon, 1, kGreenName, StatsType::EnergyRestoration), score3}},
        {"damage and score",
         MergeItemKeys::Item::Farmer_1,
         {StatInfo(Art("art/board/stat_damage"), -2, "Stats/DAMAGE", StatsType::Damage), score3}},
        {"fed energy",
         MergeItemKeys::Energy::Green_mana_1,
         {StatInfo(kGreenIcon, 5, kGreenName, StatsType::Feed)}},
        {"fed currency",
         MergeItemKeys::Currency::Gold_item_1,
         {StatInfo(Art("art/currency/gold"), 5, "Currency/GOLD_NAME", StatsType::Feed)}},
        {"station price",
         MergeItemKeys::Station::FirstStation_1,
         {StatInfo(kGreenIcon, -1, kGreenName, StatsType::Price)}},
        {"enemy not on the board: its kind's health",
         MergeItemKeys::Enemy::Pig,
         {StatInfo(Art("art/board/stat_health"), 15, "Stats/HEALTH", StatsType::Health)}},
        {"only a timer", MergeItemKeys::Station::Radio_1, {}},
        {"no stat component", MergeItemKeys::Chest::VendingMachine, {}},
        {"not a kind", ZazeZode::Game::MergeItemKey("no-such-kind"), {}},
    };
    // The vectors are compared whole, so a missing row, an extra one or two rows in the wrong
    // order fail the case. The last three cases expect no rows, an unknown key included, rather
    // than an error.
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Stats(test.key), test.expected);
    }
}

TEST_F(StatInfoFactoryTest, BuffsRaiseDamageScoreAndFedEnergyTruncatedTowardZero) {
    // 2 x 1.5 + 1.5 = 4.5 damage shows -4; 3 + 1.5 = 4.5 score shows 4.
    buffs->AddBuffs({Percent<ZazeZode::Game::DamageBuffData>(0.5f),
                     Count<ZazeZode::Game::DamageBuffData>(1.5f),
                     Count<ZazeZode::Game::FeedBuffData>(1.5f)});
    // Truncation toward zero matters for the negative row: -4.5 must show as -4, where rounding
    // down would give -5.
    const std::vector<StatInfo> farmer = Stats(MergeItemKeys::Item::Farmer_1);
    ASSERT_EQ(farmer.size(), 2u);
    EXPECT_EQ(farmer[0].Value, -4);
    EXPECT_EQ(farmer[1].Value, 4);

    // Only the buff of the fed item's own chain counts: 5 x 1.3 = 6.5 shows 6.
    auto own = Percent<ZazeZode::Game::FeedEnergyBuffData>(0.3f);
    own->ChainKey = ZazeZode::Game::ItemsChainKey(ChainOf(MergeItemKeys::Energy::Green_mana_1));
    // This buff would at least double the value if it were applied, giving 10 or more from 5, so
    // the 6 below shows that the chain key was checked.
    auto other = Percent<ZazeZode::Game::FeedEnergyBuffData>(1.0f);
    other->ChainKey = ZazeZode::Game::ItemsChainKey(ChainOf(MergeItemKeys::Item::Farmer_1));
    buffs->AddBuffs({own, other});
    EXPECT_EQ(Stats(MergeItemKeys::Energy::Green_mana_1).at(0).Value, 6);

    // Rows that have no buffs keep their design values.
    EXPECT_EQ(Stats(MergeItemKeys::Currency::Gold_item_1).at(0).Value, 5);
    EXPECT_EQ(Stats(MergeItemKeys::Station::FirstStation_1).at(0).Value, -1);
    // Index 1 is Dog_1's energy production, between damage and score. The damage and score buffs
    // added above must leave it at 1.
    EXPECT_EQ(Stats(MergeItemKeys::Item::Dog_1).at(1).Value, 1);

    // A row is a snapshot: taking the buffs away changes only later rows.
    buffs->RemoveBuffs({own, other});
    // The damage and score buffs are still in place here, so the return to 5 also shows that they
    // don't touch fed energy.
    EXPECT_EQ(Stats(MergeItemKeys::Energy::Green_mana_1).at(0).Value, 5);
}

TEST_F(StatInfoFactoryTest, AnEnemyOnTheBoardShowsTheHealthItHasLeft) {
    auto state = Get<Board::ProgressItemsState>();
    auto record = std::make_shared<Board::EnemyProgressItemSaveData>(
        MergeItemKeys::Enemy::Pig.ToString(), 0.0f, 0);
    state->AddItem(record);
    // 9 differs from the kind's own health of 15, so the row can only have taken it from the
    // record.
    state->SetHealth(*record, 9);
    EXPECT_EQ(Stats(MergeItemKeys::Enemy::Pig).at(0).Value, 9);
}

// Calls the factory one component at a time, so a component can be given contents that the shipped
// kinds may not have. An empty optional means no row.
TEST_F(StatInfoFactoryTest, ComponentsThatShowNoRowAndTheFirstOfTwoRestorations) {
    const std::string dog = MergeItemKeys::Item::Dog_1.ToString();
    ZazeZode::Game::FeedingRewardComponent item;
    item.Reward = std::make_shared<ZazeZode::Game::ItemReward>();
    EXPECT_FALSE(factory->CreateSpecificStat(dog, item)) << "an item reward";
    EXPECT_FALSE(factory->CreateSpecificStat(dog, ZazeZode::Game::FeedingRewardComponent{}))
        << "no reward";
    EXPECT_FALSE(factory->CreateSpecificStat(dog, ZazeZode::Game::TimerComponent{}));

    ZazeZode::Game::EnergyRestorationComponent two;
    two.EnergyRestorationDatas.resize(2);
    // The first entry has the smaller count and is not EnergyOne, so picking the largest count or
    // looking for EnergyOne would give a different row from the expected one.
    two.EnergyRestorationDatas[0].Key = ZazeZode::Game::EnergyKeys::EnergyTwo;
    two.EnergyRestorationDatas[0].Count = 4;
    two.EnergyRestorationDatas[1].Key = ZazeZode::Game::EnergyKeys::EnergyOne;
    two.EnergyRestorationDatas[1].Count = 9;
    const std::optional<StatInfo> first = factory->CreateSpecificStat(dog, two);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, StatInfo(Art("art/board/energy_two"), 4, "Energies/ENERGY_TWO_NAME",
                               StatsType::EnergyRestoration));
    // Without an entry there is nothing to take the icon or the count from, so the result is empty
    // instead of a row of zero.
    EXPECT_FALSE(factory->CreateSpecificStat(dog, ZazeZode::Game::EnergyRestorationComponent{}))
        << "no entry";
}

TEST(StatInfoTest, RowsAreEqualExactlyWhenIconValueTitleAndKindAre) {
    const StatInfo row(Art("art/a"), 3, "T", StatsType::Feed);
    const StatInfo same(Art("art/a"), 3, "T", StatsType::Feed);
    EXPECT_EQ(row, same);
    EXPECT_EQ(std::hash<StatInfo>{}(row), std::hash<StatInfo>{}(same));
    // Each of these differs from the row in exactly one field, so an equality that forgets a field
    // fails on its entry. Their hashes are not compared, since unequal values may share a hash.
    for (const StatInfo& other : {StatInfo(Art("art/b"), 3, "T", StatsType::Feed),
                                  StatInfo(Art("art/a"), 4, "T", StatsType::Feed),
                                  StatInfo(Art("art/a"), 3, "U", StatsType::Feed),
                                  StatInfo(Art("art/a"), 3, "T", StatsType::Health)}) {
        EXPECT_NE(row, other);
    }
    // The set needs the hash and the equality to agree: two equal rows must land in the same
    // bucket and collapse into one.
    const std::unordered_set<StatInfo> rows{row, same};
    EXPECT_EQ(rows.size(), 1u);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
