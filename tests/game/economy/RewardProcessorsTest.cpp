// The economy's own processors behind the real rewards and prices managers: each grants and
// takes what its record says through the manager that owns it, the random ones draw as their
// rules say (the draws scripted), and a draw with nothing to draw grants nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/random/RandomUtils.h"
#include "common/random/ScriptedRandomGenerator.h"
#include "core/currency/CurrencyManager.h"
#include "core/currency/CurrencyState.h"
#include "core/economy/PricesManager.h"
#include "core/economy/RewardsManager.h"
#include "game/board/model/progression/IProgressionManager.h"
#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/rewards/BoostReward.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/EnergyReward.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/OpenConditionReward.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/data/rewards/PercentageAmountRewardInfo.h"
#include "game/data/rewards/RandomPeaceEquipmentReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/data/rewards/RandomRewardByLevel.h"
#include "game/data/rewards/SubscriptionReward.h"
#include "game/economy/CurrencyTakeResult.h"
#include "game/economy/EnergyTakeResult.h"
#include "game/economy/KrakenScoreTakeResult.h"
#include "game/economy/PeaceEquipmentTakeResult.h"
#include "game/economy/PeaceEquipmentsTakeResult.h"
#include "game/economy/SourceRewardTakeParams.h"
#include "game/economy/processors/BoostRewardProcessor.h"
#include "game/economy/processors/CurrencyPriceProcessor.h"
#include "game/economy/processors/CurrencyRewardProcessor.h"
#include "game/economy/processors/EnergyRewardProcessor.h"
#include "game/economy/processors/KrakenScoreRewardProcessor.h"
#include "game/economy/processors/OpenConditionRewardProcessor.h"
#include "game/economy/processors/PeaceEquipmentRewardProcessor.h"
#include "game/economy/processors/RandomPeaceEquipmentRewardProcessor.h"
#include "game/economy/processors/RandomRewardByLevelProcessor.h"
#include "game/economy/processors/RandomRewardProcessor.h"
#include "game/economy/processors/SubscriptionRewardProcessor.h"
#include "tests/game/economy/MetaFixture.h"
#include "tests/support/ServiceDoubles.h"

namespace Tarnwell::Game::Economy::Tests {
namespace {

using namespace Meta;
using ZazeZode::Core::CurrencyKey;
using ZazeZode::Game::CurrencyKeys;
using RewardPtr = std::shared_ptr<Contracts::IReward>;
using ResultPtr = std::shared_ptr<Contracts::ITakeResult>;

// The bunker's level as the test sets it, and every score addition.
class Bunker final : public Board::IProgressionManager {
public:
    int level = 1;
    std::vector<int> added;

    int Level() const override { return level; }
    // Keeps each addition as its own element, so a test sees how often the score was raised as
    // well as by how much.
    void AddScore(int count) override { added.push_back(count); }
};

std::shared_ptr<ZazeZode::Game::Currency> Coins(const CurrencyKey& key, double amount) {
    return std::make_shared<ZazeZode::Game::Currency>(key, amount);
}

// Puts the reward and price processors under test behind real managers in the meta fixture's
// container. A test calls StartProcessors first, then sets up buffs, the bunker's level or
// scripted draws, and goes through Take or Pay. StartProcessors may run many times in one test:
// each run replaces the wallet, the analytics and the resolved managers, while the bunker and the
// installed random generator carry over.
class RewardProcessorsTest : public MetaTest {
protected:
    void SetUp() override {
        MetaTest::SetUp();
        // The random generator is global to the program. SetRandom hands back the one it replaces,
        // which is kept here so that TearDown can put it back; otherwise a scripted generator
        // would stay in place for the tests that run afterwards.
        previousRandom_ = ZazeZode::Common::RandomUtils::SetRandom(nullptr);
    }
    void TearDown() override { ZazeZode::Common::RandomUtils::SetRandom(previousRandom_); }

    // Returns void because the ASSERT macros inside can only be used in a function without a
    // result.
    void StartProcessors() {
        // The wallet and the analytics are made here and registered as instances, so the test
        // reads the same objects that the managers write to. They must exist before StartMeta runs
        // the callback that registers them.
        wallet = std::make_shared<ZazeZode::Modules::Currency::CurrencyState>();
        analytics = std::make_shared<TestSupport::RecordingAnalytics>();
        StartMeta({}, true, [this](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(wallet);
            builder.Register<ZazeZode::Modules::Currency::CurrencyManager>()
                .As<ZazeZode::Core::ICurrencyManager>();
            builder.RegisterInstance(analytics).As<ZazeZode::Core::IAnalyticsManager>();
            builder.RegisterInstance(bunker).As<Board::IProgressionManager>();
            builder.Register<ZazeZode::Modules::Economy::RewardsManager>()
                .As<Contracts::IRewardsManager>();
            builder.Register<ZazeZode::Modules::Economy::PricesManager>();
            // The reward processors all register under one interface and the price processor under
            // its own. A new processor has to be added to this list before the tests can reach it
            // through Take or Pay.
            builder.Register<BoostRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<RandomRewardByLevelProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<CurrencyPriceProcessor>().As<Contracts::IPriceProcessor>();
            builder.Register<CurrencyRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<EnergyRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<KrakenScoreRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<OpenConditionRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<PeaceEquipmentRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<RandomPeaceEquipmentRewardProcessor>()
                .As<Contracts::IRewardProcessor>();
            builder.Register<RandomRewardProcessor>().As<Contracts::IRewardProcessor>();
            builder.Register<SubscriptionRewardProcessor>().As<Contracts::IRewardProcessor>();
        });
        // Balances start at zero, so after a single reward the balance equals what was granted.
        // The key spelled "gold" is the one that Wallet reads and the lotteries pay out.
        for (const CurrencyKey& key : {CurrencyKeys::Gold, CurrencyKeys::Hard,
                                       CurrencyKeys::RuneGreen, CurrencyKey("gold")}) {
            wallet->SetCurrency(key, 0);
        }
        rewardsManager = Resolve<Contracts::IRewardsManager>();
        ASSERT_TRUE(Run(rewardsManager->Init()).Success());
        prices = Resolve<ZazeZode::Modules::Economy::PricesManager>();
        ASSERT_TRUE(Run(prices->Init()).Success());
        currencies = Resolve<ZazeZode::Core::ICurrencyManager>();
    }

    // Drives the asynchronous grant to its end before reading the result. The result may be null
    // even when the grant worked: features, subscriptions and boosts hand nothing back, so those
    // tests look at the owning manager instead.
    ResultPtr Take(RewardPtr reward, Contracts::TakeParamsList params = {}) {
        Platform::Task<ResultPtr> task = rewardsManager->TakeReward(std::move(reward), params);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // Pays a list of one price and tells whether it was paid. The place is the text that the
    // spending event carries.
    bool Pay(std::shared_ptr<Contracts::IPrice> price, const std::string& place) {
        Platform::Task<bool> task = prices->PayPrices({std::move(price)}, place);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }
    // The draws the next random rules get.
    std::shared_ptr<ZazeZode::Common::ScriptedRandomGenerator> Script(std::vector<double> values) {
        // The generator is shared: the global slot uses it for the draws while the test keeps the
        // returned pointer to ask which draws were made and how many values are left. Calling
        // Script again replaces the earlier script along with its unused values.
        auto script = std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(values);
        ZazeZode::Common::RandomUtils::SetRandom(script);
        return script;
    }
    std::string Wallet() const {
        // The cast drops any fraction, so this text suits only the whole amounts that the gold
        // tests use.
        return std::to_string(static_cast<int>(currencies->GetAmount(CurrencyKey("gold")))) +
               " gold";
    }

    // Made once for each test and not by StartProcessors, so a level or a recorded score outlives
    // a restart inside a loop.
    std::shared_ptr<Bunker> bunker = std::make_shared<Bunker>();
    std::shared_ptr<ZazeZode::Modules::Currency::CurrencyState> wallet;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics;
    std::shared_ptr<Contracts::IRewardsManager> rewardsManager;
    std::shared_ptr<ZazeZode::Modules::Economy::PricesManager> prices;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencies;

private:
    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previousRandom_;
};

TEST_F(RewardProcessorsTest, ACurrencyRewardAddsItsAmountAndCountsItCutTowardZero) {
    StartProcessors();
    const RewardPtr reward = Coins(CurrencyKeys::Hard, 12.9);
    // The worth keeps its fraction; only the count in the take result is cut.
    EXPECT_DOUBLE_EQ(rewardsManager->CalculateReward(reward), 12.9);
    // Caching hands back the very same object, since a plain currency reward has nothing left to
    // settle.
    EXPECT_EQ(rewardsManager->CacheReward(reward), reward);

    // The cast gives null both for a missing result and for one of another class, so the next
    // check covers the two cases.
    const auto result = std::dynamic_pointer_cast<ZazeZode::Game::CurrencyTakeResult>(Take(reward));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->CurrencyKey, CurrencyKeys::Hard);
    // 12.9 is reported as 12 while the wallet receives the full 12.9, so the result's count must
    // not be used to work out the balance.
    EXPECT_EQ(result->Count, 12);
    EXPECT_DOUBLE_EQ(currencies->GetAmount(CurrencyKeys::Hard), 12.9);
}

TEST_F(RewardProcessorsTest, ACurrencyPriceIsPaidWhenAffordableAndSoftAndHardSpendingIsReported) {
    const struct {
        const char* name;
        CurrencyKey key;
        double held;
        double price;
        bool paid;
        const char* event;  // empty: none
    } cases[] = {
        {"gold, exactly what is held", CurrencyKeys::Gold, 30, 30, true, "spend_gold"},
        {"hard currency", CurrencyKeys::Hard, 50, 20, true, "spend_hard"},
        {"a rune: paid, not reported", CurrencyKeys::RuneGreen, 5, 5, true, ""},
        {"short of gold: nothing paid", CurrencyKeys::Gold, 29, 30, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case leaves the analytics empty, which the count of exactly one
        // event below depends on.
        StartProcessors();
        currencies->SetCurrency(c.key, c.held);
        // The check has to come before the payment: in the first case paying 30 of 30 leaves
        // nothing, and the same question would then get the opposite answer.
        EXPECT_EQ(prices->CheckCanPayPrice(Coins(c.key, c.price)), c.paid);
        EXPECT_EQ(Pay(Coins(c.key, c.price), "buy_station"), c.paid);
        // For the hard currency 50 - 20 leaves 30. A refused price takes nothing at all: the 29
        // gold stay 29 and are not spent in part.
        EXPECT_DOUBLE_EQ(currencies->GetAmount(c.key), c.paid ? c.held - c.price : c.held);
        if (*c.event) {
            ASSERT_EQ(analytics->events.size(), 1u);
            EXPECT_EQ(analytics->events[0].name, c.event);
            // Compares the text of the parameters, so the order of the keys counts. The price goes
            // through the same JSON writer, so the test does not fix by hand how a double is
            // printed.
            EXPECT_EQ(
                analytics->events[0].parameters.dump(),
                R"({"place":"buy_station","value":)" + Platform::JsonValue(c.price).dump() + "}");
        } else {
            EXPECT_TRUE(analytics->events.empty());
        }
    }
}

TEST_F(RewardProcessorsTest, AnEnergyRewardGrantsAFixedAmountOrAFractionOfTheBuffedPool) {
    // Builds an amount given as a share of the pool, where 0.5 means half.
    auto fraction = [](float percentage) {
        auto info = std::make_shared<ZazeZode::Game::PercentageAmountRewardInfo>();
        info->Percentage = percentage;
        return info;
    };
    const struct {
        const char* name;
        std::shared_ptr<ZazeZode::Game::BaseAmountRewardInfo> amount;
        std::string fedItem;  // empty: not fed
        double worth;
        int granted;
    } cases[] = {
        // The second energy's pool of 60 is raised to 75 by a capacity buff.
        {"half of the pool, cut", fraction(0.5f), "", 37.5, 37},
        {"a fixed amount", std::make_shared<ZazeZode::Game::FixedAmountRewardInfo>(5), "", 5, 5},
        {"fed from the buffed chain: 37.5 raised by half, then cut", fraction(0.5f), "a2", 37.5,
         56},
        {"fed from another chain", fraction(0.5f), "b1", 37.5, 37},
        {"no amount", nullptr, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartProcessors();
        // The pool's size is taken with its buffs: 60 + 15 = 75, and half of that is 37.5. Without
        // this buff the same reward would be worth 30.
        buffs->AddBuffs(
            {EnergyBuff(Data::Two, CountBuff<ZazeZode::Game::EnergyCapacityBuffData>(15))});
        // This buff holds only for items of one chain. With the source a2 the grant is 37.5 * 1.5
        // = 56.25, cut to 56. Cutting first would give 37 * 1.5 = 55.5 and so 55, which is how
        // this case pins the order of the two steps.
        auto feedEnergy = PercentBuff<ZazeZode::Game::FeedEnergyBuffData>(0.5f);
        feedEnergy->ChainKey = ZazeZode::Game::ItemsChainKey("chain-a");
        buffs->AddBuffs({feedEnergy});
        // Adding the negative of the present amount empties the pool, so the amount at the end is
        // exactly what the reward granted.
        energies->AddEnergy(EnergyKey(Data::Two), -energies->GetEnergyAmount(EnergyKey(Data::Two)));

        const RewardPtr reward =
            std::make_shared<ZazeZode::Game::EnergyReward>(EnergyKey(Data::Two), c.amount);
        // The worth is asked without a source item, so it stays 37.5 even in the case where
        // feeding raises the grant to 56.
        EXPECT_DOUBLE_EQ(rewardsManager->CalculateReward(reward), c.worth);
        Contracts::TakeParamsList params;
        // The item that was fed reaches the processor only through this parameter; without it the
        // feeding buff leaves the grant alone.
        if (!c.fedItem.empty()) {
            params.push_back(std::make_shared<Contracts::SourceRewardTakeParams>(
                ZazeZode::Game::MergeItemKey(c.fedItem)));
        }
        const auto result =
            std::dynamic_pointer_cast<ZazeZode::Game::EnergyTakeResult>(Take(reward, params));
        // A reward without an amount still hands back a result, with a count of 0, rather than
        // null.
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->Count, c.granted);
        EXPECT_EQ(energies->GetEnergyAmount(EnergyKey(Data::Two)), c.granted);
    }
}

TEST_F(RewardProcessorsTest, FeaturesSubscriptionsBoostsAndEquipmentReachTheirManagers) {
    StartProcessors();
    // Opening a feature has no take result, so the null is expected and the proof of the grant is
    // the open feature below.
    EXPECT_EQ(Take(std::make_shared<ZazeZode::Game::OpenConditionReward>(
                  ZazeZode::Game::OpenConditionKey(Data::OpenTwo))),
              nullptr);
    EXPECT_TRUE(availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey(Data::OpenTwo)));

    // The weekly subscription starts and pays its start rewards through the same manager.
    EXPECT_EQ(Take(std::make_shared<Contracts::SubscriptionReward>(
                  ZazeZode::Game::SubscriptionKey(Weekly))),
              nullptr);
    EXPECT_TRUE(subscription->IsHaveSubscription());
    EXPECT_EQ(subscriptionState->SubscriptionId(), Weekly);
    EXPECT_EQ(Wallet(), "100 gold");

    // The energy boost: +20 pool and +0.5 feeding.
    const RewardPtr boost =
        std::make_shared<Contracts::BoostReward>(ZazeZode::Game::BoostKey(EnergyBoost));
    // The worth of a boost is the plain sum of its buff values, 20 + 0.5, although one is a number
    // of units and the other a share.
    EXPECT_DOUBLE_EQ(rewardsManager->CalculateReward(boost), 20.5);
    EXPECT_EQ(Take(boost), nullptr);
    EXPECT_EQ(boosts->Boosts(), std::vector<std::string>{EnergyBoost});
    // Shows that the boost's buffs are at work and not merely listed: 10 fed becomes 10 * 1.5 =
    // 15.
    EXPECT_FLOAT_EQ(FeedValue(10), 15);

    const RewardPtr pieces = std::make_shared<ZazeZode::Game::PeaceEquipmentReward>(GenRare, 2);
    EXPECT_DOUBLE_EQ(rewardsManager->CalculateReward(pieces), 2);
    const auto granted =
        std::dynamic_pointer_cast<ZazeZode::Game::PeaceEquipmentTakeResult>(Take(pieces));
    ASSERT_NE(granted, nullptr);
    EXPECT_EQ(granted->DataId, GenRare);
    EXPECT_EQ(granted->Count, 2);
    // The last check of this test reads the list again through this reference, so it relies on the
    // reference following the manager's own list and not a copy.
    const auto& owned = peace->Equipments().at(ZazeZode::Game::PeaceEquipmentType::Generator);
    // Two pieces of one kind make one entry with a count of 2, not two entries.
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0]->DataId, GenRare);
    EXPECT_EQ(owned[0]->Count, 2);
    EXPECT_EQ(owned[0]->Level, 1);

    // A kind the design data lacks: nothing owned, no result.
    EXPECT_EQ(Take(std::make_shared<ZazeZode::Game::PeaceEquipmentReward>("gone", 1)), nullptr);
    EXPECT_EQ(owned.size(), 1u);
}

TEST_F(RewardProcessorsTest, BunkerScoreIsRaisedByTheFeedBuffsAndCutToAWholeNumber) {
    StartProcessors();
    buffs->AddBuffs({PercentBuff<ZazeZode::Game::FeedBuffData>(0.25f)});
    const RewardPtr reward = std::make_shared<ZazeZode::Game::KrakenScoreReward>(7);
    // Unlike currency and energy, the score is already cut when its worth is calculated: 7 * 1.25
    // = 8.75 becomes 8, the same number that the take grants.
    EXPECT_DOUBLE_EQ(rewardsManager->CalculateReward(reward), 8);  // 8.75
    const auto result =
        std::dynamic_pointer_cast<ZazeZode::Game::KrakenScoreTakeResult>(Take(reward));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Count, 8);
    // A single element shows that the bunker got the raised score in one addition, not 7 and then
    // the bonus.
    EXPECT_EQ(bunker->added, std::vector<int>{8});
}

// Builds a random reward from rows of gold amount, weight and the feature the entry waits for. The
// rows keep their order, which matters because the draw walks through them in turn.
std::shared_ptr<ZazeZode::Game::RandomReward> Lottery(
    const std::vector<std::tuple<double, float, std::string>>& entries) {
    auto reward = std::make_shared<ZazeZode::Game::RandomReward>();
    for (const auto& [gold, chance, condition] : entries) {
        ZazeZode::Game::RandomRewardData entry;
        entry.RandomReward = Coins(CurrencyKey("gold"), gold);
        entry.Chance = chance;
        entry.ConditionKey = ZazeZode::Game::OpenConditionKey(condition);
        reward->RandomRewards.push_back(entry);
    }
    return reward;
}

TEST_F(RewardProcessorsTest, ARandomRewardDrawsAmongItsAvailableEntriesByWeight) {
    // Weights 2, 3 and 0 (behind an open feature); 4 behind a closed one is no candidate.
    const auto entries = std::vector<std::tuple<double, float, std::string>>{
        {10, 2, ""}, {40, 4, Data::OpenThree}, {20, 3, ""}, {30, 0, Data::OpenOne}};
    // The candidates' weights add up to 2, 5 and 5, and the first entry whose sum reaches the draw
    // wins. A draw of 2 therefore still gives 10 gold, 3 is the first to give 20, and 5 stops at
    // the 20 before the entry of weight 0 gets a turn.
    const struct {
        int draw;
        std::string drawn;
    } cases[] = {{0, "10 gold"}, {2, "10 gold"}, {3, "20 gold"}, {5, "20 gold"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        StartProcessors();
        // Opens only the feature of the weight 0 entry, which makes it a candidate without
        // changing the total. The entry of weight 4 stays closed; were it counted, the upper bound
        // checked below would be 10 and not 6.
        availability->OpenFeature(ZazeZode::Game::OpenConditionKey(Data::OpenOne));
        const auto script = Script({static_cast<double>(c.draw)});
        const auto result =
            std::dynamic_pointer_cast<ZazeZode::Game::CurrencyTakeResult>(Take(Lottery(entries)));
        // The draw is from 0 to the total weight, both included.
        EXPECT_EQ(script->Draws(), std::vector<std::string>{"Next(0, 6)"});
        ASSERT_NE(result, nullptr) << "the drawn entry's own result";
        EXPECT_EQ(Wallet(), c.drawn);
    }
}

TEST_F(RewardProcessorsTest,
       ARandomRewardWithoutWeightsGivesItsFirstEntryAndOneWithoutEntriesNothing) {
    StartProcessors();
    // With a total weight of 0 the draw can only be 0, and the first entry's sum of 0 already
    // reaches it.
    Script({0});
    Take(Lottery({{10, 0, ""}, {20, 0, ""}}));
    EXPECT_EQ(Wallet(), "10 gold");

    // Every entry waits for a closed feature: no draw, nothing granted.
    const auto script = Script({});
    // No restart happens in between, so the wallet still holds the 10 gold from above and any
    // further grant would show.
    EXPECT_EQ(Take(Lottery({{10, 1, Data::OpenThree}})), nullptr);
    EXPECT_TRUE(script->Draws().empty());
    EXPECT_EQ(Wallet(), "10 gold");
    EXPECT_TRUE(
        log_.Contains(Platform::LogLevel::Warning,
                      "[RandomRewardProcessor] No entry of the random reward is available"));
}

TEST_F(RewardProcessorsTest, ARandomRewardByLevelDrawsFromTheRowOfTheBunkersLevel) {
    auto byLevel = std::make_shared<Contracts::RandomRewardByLevel>();
    // The rows have gaps between their levels on purpose: a level without a row of its own falls
    // back to the nearest row below it.
    for (const auto& [level, golds] : std::vector<std::pair<int, std::vector<double>>>{
             {1, {1}}, {5, {5, 50}}, {10, {10}}, {12, {}}}) {
        Contracts::RandomRewardsByLevelData row;
        row.Level = level;
        for (double gold : golds) row.Rewards.push_back(Coins(CurrencyKey("gold"), gold));
        byLevel->Levels.push_back(row);
    }
    const struct {
        int level;
        int pick;
        // A pick of -1 marks a case in which no draw is expected. Level 12 finds its own empty row
        // and grants nothing; it does not fall back to the row of level 10.
        std::string granted;
    } cases[] = {
        {7, 1, "50 gold"},                      // the last row below
        {5, 0, "5 gold"},                       // its own row
        {10, 0, "10 gold"}, {0, -1, "0 gold"},  // no row at or below: nothing
        {12, -1, "0 gold"},                     // a row without rewards: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartProcessors();
        // Set after the start and before the take, because the row is chosen when the reward is
        // taken.
        bunker->level = c.level;
        const auto script = Script(c.pick < 0 ? std::vector<double>{}
                                              : std::vector<double>{static_cast<double>(c.pick)});
        EXPECT_EQ(Take(byLevel), nullptr) << "its pick's result is not handed back";
        // No scripted value may be left over, so a row with a single reward, such as that of level
        // 10, makes its draw as well.
        EXPECT_EQ(script->Remaining(), 0u);
        EXPECT_EQ(Wallet(), c.granted);
    }
}

TEST_F(RewardProcessorsTest, ARandomEquipmentRewardGrantsEveryRowItsOneDrawReaches) {
    StartProcessors();
    using Rarity = ZazeZode::Game::PeaceEquipmentRarityType;
    auto reward = std::make_shared<ZazeZode::Game::RandomPeaceEquipmentReward>(
        std::vector<ZazeZode::Game::GenerateEquipmentInfo>{
            {Rarity::Rare, 3, 1.0f}, {Rarity::Common, 1, 0.5f}, {Rarity::Epic, 1, 0.1f}});
    // The draw 0.3 reaches the first two rows; the common row picks the second of its kinds.
    Script({0.3, 0, 0, 0, 1});
    const auto result =
        std::dynamic_pointer_cast<ZazeZode::Game::PeaceEquipmentsTakeResult>(Take(reward));
    ASSERT_NE(result, nullptr);
    std::vector<std::string> granted;
    for (const auto& piece : result->Results) {
        granted.push_back(piece->DataId + " x" + std::to_string(piece->Count));
    }
    // The three rare picks fell on the same kind and come back as one result with a count of 3.
    EXPECT_EQ(granted, (std::vector<std::string>{GenRare + " x3", DroneCommon + " x1"}));

    // A rarity no kind has grants nothing for its row; the others still grant.
    auto unknown = std::make_shared<ZazeZode::Game::RandomPeaceEquipmentReward>(
        std::vector<ZazeZode::Game::GenerateEquipmentInfo>{{static_cast<Rarity>(9), 2, 1.0f},
                                                           {Rarity::Epic, 1, 1.0f}});
    // 0.9 reaches both rows. The unknown rarity has no kinds to pick from and uses up no value, so
    // the 0 goes to the epic row.
    Script({0.9, 0});
    const auto partial =
        std::dynamic_pointer_cast<ZazeZode::Game::PeaceEquipmentsTakeResult>(Take(unknown));
    ASSERT_NE(partial, nullptr);
    // The results hold only what this take granted, not the pieces from the take before, and the
    // row that found no kind leaves no empty entry.
    ASSERT_EQ(partial->Results.size(), 1u);
    EXPECT_EQ(partial->Results[0]->DataId, GenEpic);
}

}  // namespace
}  // namespace Tarnwell::Game::Economy::Tests
