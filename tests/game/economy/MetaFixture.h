/*
 * Starts a working economy with four more managers, so that tests can act on them and read the
 * effects back as buff values, recorded grants and report lines. SetUp loads the configs from
 * texts put together by the helper functions. A test then calls StartMeta, which registers the
 * services, restores and initialises the states, and goes on to the managers, whose Init and
 * PostInit run in a fixed order. SaveMeta returns texts that a later StartMeta accepts, which is
 * how a restart is played. The configs and the store double outlive a restart, while the reward
 * and report doubles are made anew.
 */
#pragma once
// Boosts, the subscription, bunker equipment and research upgrades on top of the economy
// fixture: small design data of their own, and recording doubles of the rewards, the store,
// the quests and the analytics. Their states are read from the saved texts and their managers
// started among the fixture's, before the post-initialisation pass.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/boosts/BoostsConfig.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/data/buffs/FreeSpawnBuffData.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "game/economy/boosts/BoostsManager.h"
#include "game/economy/boosts/BoostsState.h"
#include "game/economy/feats/checkers/BuyStorageFeatChecker.h"
#include "game/economy/feats/checkers/ResearchUpgradeFeatChecker.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/economy/peace/PeaceEquipmentsState.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/economy/subscription/SubscriptionState.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "game/economy/upgrades/UpgradesState.h"
#include "platform/async/CompletionSource.h"
#include "services/purchasing/IPurchasingManager.h"
#include "tests/game/economy/EconomyFixture.h"

namespace Tarnwell::Game::Economy::Tests {

namespace Contracts = ZazeZode::Adapters::Modules::Economy;
using Journal = std::vector<std::string>;

namespace Meta {
// The ids are inline because this header can be included by several test sources, and they must be
// the same in the configs and in the tests that look them up.
inline const std::string EnergyBoost = "boost-energy", FeedBoost = "boost-feed";
inline const std::string Weekly = "sub-weekly", Monthly = "sub-monthly";
inline const std::string GenCommon = "gen-common", GenRare = "gen-rare", GenEpic = "gen-epic",
                         GenLegend = "gen-legend", DroneCommon = "drone-common";
inline const std::string Feed = "up-feed", Spawn = "up-spawn", Storage = "up-storage";
}  // namespace Meta

// kind names the buff's class and info the class that says how Value applies. more is pasted
// behind the closed Info object, so it must be empty or begin with a comma.
inline std::string Buff(const std::string& kind, const std::string& info, float value,
                        const std::string& more = "") {
    return R"({"$type": "ZazeZode.Game.)" + kind +
           R"(, ZazeZode.Game", "Info": {"$type": "ZazeZode.Game.)" + info +
           R"(, ZazeZode.Game", "Value": )" + std::to_string(value) + "}" + more + "}";
}
// Meant for the last argument of Buff, hence the leading comma; it ties a capacity buff to one
// energy.
inline std::string OfEnergyOne() {
    return R"(, "EnergyKey": {"value": ")" + Data::One + R"("})";
}

// The energy boost raises the first energy's pool by 20 and feeding by half; the feed boost
// adds 3 to feeding.
inline std::string BoostsConfigText() {
    using namespace Meta;
    // The energy boost carries two buffs of different kinds, so a single boost shows that its
    // whole list is applied. Feeding is raised by a percentage in one boost and by a count in the
    // other, which lets both forms act on one value.
    return R"({"Boosts": [{"Id": ")" + EnergyBoost + R"(", "Name": "Energy", "BuffsData": [)" +
           Buff("EnergyCapacityBuffData", "CountBuffInfo", 20, OfEnergyOne()) + ", " +
           Buff("FeedBuffData", "PercentageBuffInfo", 0.5f) + R"(]}, {"Id": ")" + FeedBoost +
           R"(", "Name": "Feed", "BuffsData": [)" + Buff("FeedBuffData", "CountBuffInfo", 3) +
           "]}]}";
}

// Serves for rewards and for prices, as both are written as the same currency object.
inline std::string Gold(double amount) {
    return R"({"$type": "ZazeZode.Game.Currency, ZazeZode.Game", "CurrencyKey": {"value": "gold"},
               "Amount": )" +
           std::to_string(amount) + "}";
}

// The weekly subscription starts with 100 gold and pays 7 a day; the monthly one 300 and 30.
inline std::string SubscriptionsConfigText() {
    using namespace Meta;
    // The four amounts differ, so a recorded grant tells both which subscription paid and whether
    // it was the start reward or the daily one.
    return R"({"Subscriptions": [{"Id": ")" + Weekly + R"(", "Name": "Weekly", "Rewards": [)" +
           Gold(100) + R"(], "DailyRewards": [)" + Gold(7) + R"(]}, {"Id": ")" + Monthly +
           R"(", "Name": "Monthly", "Rewards": [)" + Gold(300) + R"(], "DailyRewards": [)" +
           Gold(30) + "]}]}";
}

// Levels need BaseExp * level * ExpLevelMultiplier: 100 per level for the common rarity; the
// legendary rarity needs nothing at all. Common pieces feed 5 + 1.5 per level above the first.
inline std::string PeaceEquipmentsConfigText() {
    using namespace Meta;
    // Five numbers follow maxLevel by position, so a swapped pair would still compile. For the
    // common rarity, a base of 10 and a multiplier of 10 ask for 10 * 1 * 10 = 100 at level 1 and
    // 10 * 2 * 10 = 200 at level 2.
    auto rarity = [](int type, const std::string& buffs, int maxLevel, float baseExp,
                     float expMultiplier, float mergeMultiplier, float baseBuff,
                     float buffMultiplier) {
        // The buff value grows from the first level on: with a base of 5 and a multiplier of 1.5,
        // a common piece at level 3 gives 5 + 1.5 * 2 = 8.
        return R"({"RarityType": )" + std::to_string(type) + R"(, "Buffs": [)" + buffs +
               R"(], "MaxLevel": )" + std::to_string(maxLevel) + R"(, "BaseExp": )" +
               std::to_string(baseExp) + R"(, "ExpLevelMultiplier": )" +
               std::to_string(expMultiplier) + R"(, "MergeExpLevelMultiplier": )" +
               std::to_string(mergeMultiplier) + R"(, "BaseBuffValue": )" +
               std::to_string(baseBuff) + R"(, "BuffLevelMultiplier": )" +
               std::to_string(buffMultiplier) + "}";
    };
    // rarity must equal the type number of one of the rarities in the config part, as that number
    // is the link between a piece and its levels. isOverride marks a piece whose own buff values
    // are to count.
    auto kind = [](const std::string& id, int type, int rarity, bool isOverride,
                   const std::string& buffs) {
        return R"({"Id": ")" + id + R"(", "Title": ")" + id + R"(", "components": [
            {"$type": "ZazeZode.Game.PeaceEquipmentInfo, ZazeZode.Game", "Type": )" +
               std::to_string(type) + R"(, "RarityType": )" + std::to_string(rarity) +
               R"(, "IsOverrideBuffValues": )" + (isOverride ? "true" : "false") +
               R"(, "Buffs": [)" + buffs + "]}]}";
    };
    // These belong to the rarity and not to a piece, so both common pieces, the generator and the
    // drone, refer to them through rarity 0.
    const std::string commonBuffs =
        Buff("FreeSpawnBuffData", "PercentageBuffInfo", 0.1f) + ", " +
        Buff("EnergyCapacityBuffData", "CountBuffInfo", 10, OfEnergyOne());
    // The common generator's own spawn value of 9 is far from its rarity's 0.1, so a result shows
    // at once which of the two was applied; the rare one is marked as overriding, with 0.3. The
    // legendary rarity has a base of 0, which makes each level's need 0 * level * 1 = 0, and a
    // buff multiplier of 0, which keeps its buff at 1 on each of its three levels.
    return R"({"config": {"RarityInfos": [)" + rarity(0, commonBuffs, 5, 10, 10, 3, 5, 1.5f) +
           ", " + rarity(1, "", 5, 10, 20, 5, 0.2f, 0.1f) + ", " +
           rarity(2, "", 5, 10, 30, 6, 0.3f, 0.1f) + ", " + rarity(3, "", 3, 0, 1, 1, 1, 0) +
           R"(]}, "data": [)" +
           kind(GenCommon, 0, 0, false, Buff("FreeSpawnBuffData", "PercentageBuffInfo", 9)) + ", " +
           kind(GenRare, 0, 1, true, Buff("FreeSpawnBuffData", "PercentageBuffInfo", 0.3f)) + ", " +
           kind(GenEpic, 0, 2, false, "") + ", " + kind(GenLegend, 0, 3, false, "") + ", " +
           kind(DroneCommon, 1, 0, false,
                Buff("EnergyCapacityBuffData", "CountBuffInfo", 1, OfEnergyOne())) +
           "]}";
}

// Tier 1 opens with the second energy's feature and holds the feed upgrade (feeding +1, +2,
// +4 at 10, 20 and 40 gold) and the spawn upgrade; the storage upgrade stands apart.
inline std::string UpgradesConfigText() {
    using namespace Meta;
    // The price is a list with a single entry, so a grade here costs gold alone.
    auto grade = [](const std::string& buff, double price) {
        return R"({"BuffData": )" + buff + R"(, "Prices": [)" + Gold(price) + "]}";
    };
    // The order of the grades is the order in which they are bought. The id doubles as KeyName.
    auto upgrade = [](const std::string& id, const std::string& grades) {
        return R"({"Id": ")" + id + R"(", "KeyName": ")" + id + R"(", "GradesInfo": [)" + grades +
               "]}";
    };
    // The steps 1, 2 and 4 tell replacing from adding: if each grade replaces the last, feeding
    // rises by 1, 2, 4; if they added up, it would rise by 1, 3, 7.
    const std::string feed =
        upgrade(Feed, grade(Buff("FeedBuffData", "CountBuffInfo", 1), 10) + ", " +
                          grade(Buff("FeedBuffData", "CountBuffInfo", 2), 20) + ", " +
                          grade(Buff("FeedBuffData", "CountBuffInfo", 4), 40));
    // No two grades in this config share a price, so the gold spent by one purchase identifies the
    // grade that was bought.
    const std::string spawn =
        upgrade(Spawn, grade(Buff("FreeSpawnBuffData", "PercentageBuffInfo", 0.1f), 5) + ", " +
                           grade(Buff("FreeSpawnBuffData", "PercentageBuffInfo", 0.2f), 15) + ", " +
                           grade(Buff("FreeSpawnBuffData", "PercentageBuffInfo", 0.3f), 25));
    const std::string storage =
        upgrade(Storage, grade(Buff("FeedEnergyBuffData", "CountBuffInfo", 1), 50) + ", " +
                             grade(Buff("FeedEnergyBuffData", "CountBuffInfo", 2), 60));
    // The feature key sits on the tier, so it concerns the two upgrades inside; the storage
    // upgrade has neither a tier nor a key in this text.
    return R"({"UpgradesTiers": [{"Level": 1, "FeatureKey": {"value": ")" + Data::OpenTwo +
           R"("}, "Upgrades": [)" + feed + ", " + spawn + R"(]}], "StorageUpgrades": [)" + storage +
           "]}";
}

// Grants are recorded by their rewards' texts; a held grant waits for Release, a failing one
// throws once it runs on.
class RecordingRewards final : public Contracts::IRewardsManager {
public:
    // One entry for each TakeRewards call, with several rewards of a call joined by ", ", so a
    // test can tell one grant of two rewards from two grants.
    Journal grants;
    bool hold = false;
    bool fail = false;
    // No reward can be taken.
    bool refuse = false;

    void Release() {
        // The list is moved out before the loop because finishing a grant may run code that asks
        // for another one. That grant lands in the emptied held_ and waits for the next Release,
        // instead of growing the vector under the loop.
        std::vector<Platform::CompletionSource<>> held = std::move(held_);
        for (Platform::CompletionSource<>& grant : held) grant.TrySetResult();
    }

    Platform::Observable<Contracts::TakeResultList> OnTakeRewards() const override {
        return taken_.AsObservable();
    }
    // A null reward is turned down whatever the flag says. The flag is answered here and not
    // looked at by the two taking methods, so a refusal works only on callers that ask first.
    bool CheckCanTakeReward(const std::shared_ptr<Contracts::IReward>& reward) const override {
        return reward && !refuse;
    }
    double CalculateReward(const std::shared_ptr<Contracts::IReward>&) const override { return 0; }
    // Goes through TakeRewards, so a single reward is recorded, held and made to fail in the same
    // way as a list. The result is null, so a caller can't draw anything from it.
    Platform::Task<std::shared_ptr<Contracts::ITakeResult>> TakeReward(
        std::shared_ptr<Contracts::IReward> reward, Contracts::TakeParamsList) override {
        std::vector<std::shared_ptr<Contracts::IReward>> one;
        one.push_back(std::move(reward));
        Platform::Task<Contracts::TakeResultList> taking = TakeRewards(std::move(one));
        co_await taking;
        co_return nullptr;
    }
    // The rewards come by value, so they stay alive in the coroutine while a held grant is
    // suspended. The take parameters are not recorded.
    Platform::Task<Contracts::TakeResultList> TakeRewards(
        std::vector<std::shared_ptr<Contracts::IReward>> rewards,
        Contracts::TakeParamsList = {}) override {
        std::string text;
        for (const std::shared_ptr<Contracts::IReward>& reward : rewards) {
            // Each reward is dereferenced for its text, so the list must hold no null.
            text += (text.empty() ? "" : ", ") + reward->ToString();
        }
        // Recorded before the wait and before the failure, so a test can see that a grant was
        // asked for while it is still held, and also when it fails.
        grants.push_back(text);
        if (hold) {
            held_.emplace_back();
            // The task is taken out before waiting, because held_ may grow or be emptied while
            // this grant is suspended, and a reference into it would then dangle.
            Platform::Task<> waiting = held_.back().GetTask();
            co_await waiting;
        }
        // The flag is read after the wait, so a test can hold a grant, set fail and call Release
        // to make a pending grant break.
        if (fail) throw std::runtime_error("the store of gold is closed");
        co_return Contracts::TakeResultList{};
    }
    std::shared_ptr<Contracts::IReward> CacheReward(
        std::shared_ptr<Contracts::IReward> reward) override {
        // Hands back the same reward and keeps nothing.
        return reward;
    }

private:
    std::vector<Platform::CompletionSource<>> held_;
    Platform::Subject<Contracts::TakeResultList> taken_;
};

// The store's answer about owned subscriptions, as the test sets it.
class StoreSubscriptions final : public ZazeZode::Modules::Purchasing::IPurchasingManager {
public:
    // With both defaults the store has already answered and owns nothing. Setting this to false
    // plays the time before the answer, when an empty list does not yet mean that there is no
    // subscription.
    bool checked = true;
    std::vector<std::string> active;

    Platform::Observable<std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>>
    OnPurchaseSucceeded() const override {
        return purchases_.AsObservable();
    }
    // The subject never fires in this double: a test changes active or checked directly, and the
    // code under test notices when it next reads them.
    Platform::Observable<void> OnActiveSubscriptionsChanged() const override {
        return changed_.AsObservable();
    }
    // Returns the live list, so a caller that keeps the reference sees later changes by the test.
    const std::vector<std::string>& ActiveSubscriptions() const override { return active; }
    bool ActiveSubscriptionsChecked() const override { return checked; }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> UpdateProductsMetadata() override {
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PurchaseItem(
        std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>) override {
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> RestorePurchases() override {
        co_return ZazeZode::Common::Utils::AsyncResult<>();
    }
    void DeclineDelivery(std::string) override {}

private:
    Platform::Subject<std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>> purchases_;
    Platform::Subject<void> changed_;
};

// The quests' and the analytics' side: every report as a line.
class Reports final : public Board::IFeatsMilestoneCheckerService,
                      public ZazeZode::Game::IGameAnalyticsManager {
public:
    // Both interfaces write to the same journal, so a test can check the order of a feat against
    // an analytics event as well as their contents.
    Journal lines;

    // Writes "feat" and the feat type's number, followed by the upgrade id when the checker
    // carries one.
    void CheckFeat(std::shared_ptr<IFeatChecker> checker) override {
        std::string line = "feat " + std::to_string(static_cast<int>(checker->FeatType()));
        // The id is a member of the two concrete checkers, so they are told apart by a cast; a
        // checker of another kind leaves the line at its number.
        if (auto* research = dynamic_cast<ResearchUpgradeFeatChecker*>(checker.get())) {
            line += " " + research->UpgradeId;
        } else if (auto* storage = dynamic_cast<BuyStorageFeatChecker*>(checker.get())) {
            line += " " + storage->UpgradeId;
        }
        lines.push_back(line);
    }
    // Hero level-ups and adventures leave no line, so they can't disturb a comparison of the whole
    // journal.
    void SendHeroLevelup(int) override {}
    void SendAdventure(int) override {}
    void SendBuyUpgrade(const std::string& upgradeId, int level) override {
        lines.push_back("buy_upgrade " + upgradeId + " " + std::to_string(level));
    }
    // The level comes first in this call and second in SendBuyUpgrade, but both lines are written
    // as event, id, level: an upgrade of gen-rare to level 2 reads "upgrade_module gen-rare 2".
    void SendUpgradeModule(int level, const std::string& dataId) override {
        lines.push_back("upgrade_module " + dataId + " " + std::to_string(level));
    }
};

// SetUp loads the configs but starts nothing: each test calls StartMeta itself, with the saved
// texts it wants. Until then the doubles, states and managers below are null, apart from the
// store.
class MetaTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        // The configs are handled through their common base, so loading, initialising and checking
        // are written once; ClassName in the message tells which text was bad.
        for (const auto& [config, text] :
             std::vector<std::pair<std::shared_ptr<ZazeZode::Core::BaseConfig>, std::string>>{
                 {boostsConfig, BoostsConfigText()},
                 {subscriptionsConfig, SubscriptionsConfigText()},
                 {peaceConfig, PeaceEquipmentsConfigText()},
                 {upgradesConfig, UpgradesConfigText()}}) {
            config->LoadFromJSON(text);
            ASSERT_TRUE(Run(config->Init()).Success()) << config->ClassName();
        }
    }

    // As Start, with these states and managers started among the fixture's. more registers
    // further services after them, so a service it registers again is the one resolved.
    void StartMeta(const SavedStates& saved = {}, bool postInit = true,
                   const std::function<void(Platform::ContainerBuilder&)>& more = {}) {
        // New doubles for each start leave the journals empty after a restart. Flags such as hold
        // and fail must therefore be set after StartMeta, while the store's answer can be prepared
        // before it.
        rewards = std::make_shared<RecordingRewards>();
        reports = std::make_shared<Reports>();
        // Post-initialisation is switched off here, whatever postInit says, because the four
        // managers registered below have to go through theirs first; the fixture's own follows at
        // the end.
        Start(saved, false, [&](Platform::ContainerBuilder& builder) {
            builder.RegisterInstance(boostsConfig);
            builder.RegisterInstance(subscriptionsConfig);
            builder.RegisterInstance(peaceConfig);
            builder.RegisterInstance(upgradesConfig);
            builder.RegisterInstance(rewards).As<Contracts::IRewardsManager>();
            builder.RegisterInstance(store).As<ZazeZode::Modules::Purchasing::IPurchasingManager>();
            builder.RegisterInstance(reports)
                .As<Board::IFeatsMilestoneCheckerService, ZazeZode::Game::IGameAnalyticsManager>();
            builder.Register<UpgradesManager>();
            builder.Register<UpgradesState>();
            builder.Register<SubscriptionState>();
            builder.Register<SubscriptionManager>().As<IDayUpdatable>();
            builder.Register<PeaceEquipmentsManager>();
            builder.Register<PeaceEquipmentsState>();
            builder.Register<BoostsManager>();
            builder.Register<BoostsState>();
            if (more) more(builder);
            // Runs last, so a suite's override wins even over a service that more has registered.
            MoreMeta(builder);
        });
        upgradesState = Resolve<UpgradesState>();
        subscriptionState = Resolve<SubscriptionState>();
        peaceState = Resolve<PeaceEquipmentsState>();
        boostsState = Resolve<BoostsState>();
        for (ZazeZode::Core::BaseSavable* state : MetaStates()) {
            // A state without a saved text is left as built, as in a first launch. Init follows in
            // both cases, and it follows Deserialize so that it works on the restored values.
            auto text = saved.find(state->SaveKey());
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        // The managers are fetched after the states have been restored and initialised, so that
        // their Init finds the saved values.
        upgrades = Resolve<UpgradesManager>();
        subscription = Resolve<SubscriptionManager>();
        peace = Resolve<PeaceEquipmentsManager>();
        boosts = Resolve<BoostsManager>();
        for (ZazeZode::Core::IManager* manager : MetaManagers()) {
            ASSERT_TRUE(Run(manager->Init()).Success());
        }
        // Passing false stops between the two phases, so a test can look at or change things
        // before post-initialisation runs.
        if (postInit) {
            for (ZazeZode::Core::IManager* manager : MetaManagers()) {
                ASSERT_TRUE(Run(manager->PostInit()).Success());
            }
            PostInit();
        }
    }

    // A suite's further registrations, after the fixture's (a service registered again here
    // is the one the managers get).
    virtual void MoreMeta(Platform::ContainerBuilder& /*builder*/) {}

    // Adds the four states to the fixture's own texts under the same keys that StartMeta looks up,
    // so the result can be passed straight back in.
    SavedStates SaveMeta() const {
        SavedStates saved = Save();
        for (ZazeZode::Core::BaseSavable* state : MetaStates()) {
            saved[state->SaveKey()] = state->Serialize();
        }
        return saved;
    }

    // Sends a value through the buffs active now. On the default of 10 the forms are easy to tell
    // apart: a count of 3 adds 3, a percentage of 0.5 is worth 5.
    float FeedValue(float value = 10) const {
        return buffs->CalculateBuff<ZazeZode::Game::FeedBuffData>(value);
    }
    // On the default of 100 a percentage of 0.1 is worth 10.
    float FreeSpawnValue(float value = 100) const {
        return buffs->CalculateBuff<ZazeZode::Game::FreeSpawnBuffData>(value);
    }

    // Made once and registered again at each start, so restarts share the same loaded data.
    std::shared_ptr<ZazeZode::Game::BoostsConfig> boostsConfig =
        std::make_shared<ZazeZode::Game::BoostsConfig>();
    std::shared_ptr<ZazeZode::Game::SubscriptionsConfig> subscriptionsConfig =
        std::make_shared<ZazeZode::Game::SubscriptionsConfig>();
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> peaceConfig =
        std::make_shared<ZazeZode::Game::PeaceEquipmentsConfig>();
    std::shared_ptr<ZazeZode::Game::UpgradesConfig> upgradesConfig =
        std::make_shared<ZazeZode::Game::UpgradesConfig>();
    // Kept across restarts, unlike the two doubles below.
    std::shared_ptr<StoreSubscriptions> store = std::make_shared<StoreSubscriptions>();
    std::shared_ptr<RecordingRewards> rewards;
    std::shared_ptr<Reports> reports;
    std::shared_ptr<UpgradesState> upgradesState;
    std::shared_ptr<SubscriptionState> subscriptionState;
    std::shared_ptr<PeaceEquipmentsState> peaceState;
    std::shared_ptr<BoostsState> boostsState;
    std::shared_ptr<UpgradesManager> upgrades;
    std::shared_ptr<SubscriptionManager> subscription;
    std::shared_ptr<PeaceEquipmentsManager> peace;
    std::shared_ptr<BoostsManager> boosts;

private:
    // The pointers are borrowed from the shared pointers above and are replaced by the next
    // StartMeta, so they are fetched anew for each use. StartMeta dereferences each, so the states
    // must be resolved first.
    std::vector<ZazeZode::Core::BaseSavable*> MetaStates() const {
        return {upgradesState.get(), subscriptionState.get(), peaceState.get(), boostsState.get()};
    }
    // This order is the order of Init and of PostInit, so moving an entry changes which manager
    // sees the others ready.
    std::vector<ZazeZode::Core::IManager*> MetaManagers() const {
        return {upgrades.get(), subscription.get(), peace.get(), boosts.get()};
    }
};

}  // namespace Tarnwell::Game::Economy::Tests
