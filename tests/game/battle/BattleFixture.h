#pragma once
// The adventure's model in its own container, on a hand-driven loop: small design data of its
// own (one main stat of each base-value kind, a few rarities, a tool and hero levels), the
// adventure's types registered in the game's order, and recording stand-ins for the services
// it calls: the screen system, analytics, quests and the clock. The shared generator is seeded
// and can be scripted per test; each call of a stand-in and each event goes into one journal,
// in order.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "common/random/ScriptedRandomGenerator.h"
#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/battle/model/generation/EquipmentsGenerationManager.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/battle/model/tool/UpgradeGenerationState.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/battle/BattleDataRegistration.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/IGameAnalyticsManager.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "game/economy/feats/checkers/CompleteBattleLevelFeatChecker.h"
#include "game/economy/feats/checkers/GachaFeatChecker.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "tests/support/BattleHarness.h"
#include "tests/support/LoopFixture.h"

namespace Tarnwell::Game::Managers::Battle::Tests {

using Journal = std::vector<std::string>;
using Data::Equipments::EquipmentsRarityType;
using Data::Equipments::EquipmentsType;

// Writes one stat as a JSON object whose "$type" tells the loader which class to make. The fields
// are pasted in as they are, so they must already be valid JSON members, separated by commas.
inline std::string StatData(const char* cls, const std::string& fields) {
    return std::string(R"({"$type": "Tarnwell.Game.Data.Battle.)") + cls +
           R"(, Tarnwell.Runtime", )" + fields + "}";
}

// Damage V 10 (spread K 1), a crit main stat (no base value: skipped) and health V 40
// (K 0.5); Common ×1 with 10 experience and no additional stats, Rare ×1.5 with 40 experience
// and two additional stats of M 0.3, Epic ×2 with 80 experience and six. The random factor's
// range is set by each test.
inline std::string EquipmentsText(float minRandom, float maxRandom) {
    // The one factor serves both damage and health, so a rarity scales the two main stats alike.
    // Numbers go through std::to_string, which writes 1.5 as 1.500000, still valid JSON.
    auto rarity = [](int type, int exp, float factor, float m, int count) {
        return R"({"RarityType": )" + std::to_string(type) + R"(, "ExpProgress": )" +
               std::to_string(exp) + R"(, "StatMultiplier": [)" +
               StatData("DamageData", R"("Value": )" + std::to_string(factor)) + ", " +
               StatData("HealthData", R"("Value": )" + std::to_string(factor)) +
               R"(], "AdditionalStatsMultiplier": )" + std::to_string(m) +
               R"(, "AdditionalStatsCount": )" + std::to_string(count) + "}";
    };
    // Crit stands between the two stats that have a base value, so a generator that stopped at it
    // instead of skipping it would never reach health.
    return R"({"RarityEquipmentsData": [)" + rarity(1, 10, 1.0f, 0.0f, 0) + ", " +
           rarity(3, 40, 1.5f, 0.3f, 2) + ", " + rarity(4, 80, 2.0f, 0.3f, 6) +
           R"(], "GenerationStatsData": [
             {"StatData": )" +
           StatData("DamageData", R"("Value": 10)") + R"(, "Multiplier": 1},
             {"StatData": )" +
           StatData("CritData", R"("Chance": 0.1)") + R"(, "Multiplier": 1},
             {"StatData": )" +
           StatData("HealthData", R"("Value": 40)") + R"(, "Multiplier": 0.5}],
           "MinRandomValue": )" +
           std::to_string(minRandom) + R"(, "MaxRandomValue": )" + std::to_string(maxRandom) + "}";
}

// Four kinds: crit, combo, escape and an anti-crit.
inline const std::string AdditionalStatsText =
    R"({"AdditionalStatsData": [)" + StatData("CritData", R"("Chance": 0.1)") + ", " +
    StatData("ComboData", R"("BaseChance": 0.2)") + ", " +
    StatData("EscapeData", R"("BaseChance": 0.3)") + ", " +
    StatData("AntiCritStatData", R"("BaseChance": 0.4)") + "]}";

// Looks: "helm" for Common and Rare heads, "plate" for Rare bodies; feet have none.
inline const std::string ViewsText = R"({"views": [
    {"Type": 0, "LocalizeKey": "Equipments/HEAD", "Views": [
        {"Id": "helm", "RarityTypes": [1, 3], "View": "art/helm", "Title": "Equipments/HELM"}]},
    {"Type": 1, "LocalizeKey": "Equipments/BODY", "Views": [
        {"Id": "plate", "RarityTypes": [3], "View": "art/plate", "Title": "Equipments/PLATE"}]}],
    "rarityViews": []})";

// Three tool levels: all Common, then Common or Rare, then all Epic.
inline const std::string RarityChanceText = R"({"levels_rarity_data": [
    {"price": 50, "upgrade_timer": 600, "rarity_datas": [{"rarity_type": 1, "chance": 1}]},
    {"price": 80, "upgrade_timer": 0,
     "rarity_datas": [{"rarity_type": 1, "chance": 0.5}, {"rarity_type": 3, "chance": 0.5}]},
    {"price": 120, "upgrade_timer": 900, "rarity_datas": [{"rarity_type": 4, "chance": 1}]}],
    "currency_skip_amount": 10, "currency_skip_time": 300, "ads_skip_count": 3,
    "ads_skip_time": 900})";

// Four hero levels of BaseExp 100; level 0 always gives delta 0, the others 0 or 2.
inline const std::string HeroText = R"({"base_exp": 100, "levels": [
    {"delta_chances": {"0": 1}}, {"delta_chances": {"2": 1, "0": 3}},
    {"delta_chances": {"0": 1}}, {"delta_chances": {"0": 1}}]})";

// One object stands in for two services, so analytics calls and feat checks reach the journal in
// the order the model makes them.
class Neighbours final : public ZazeZode::Game::IGameAnalyticsManager,
                         public Board::IFeatsMilestoneCheckerService {
public:
    // Keeps a reference, not a copy: the journal must outlive this object, and clearing it in the
    // fixture clears it here as well.
    explicit Neighbours(Journal& journal) : journal_(journal) {}

    void SendAdventure(int level) override {
        journal_.push_back("analytics adventure " + std::to_string(level));
    }
    void SendHeroLevelup(int level) override {
        journal_.push_back("analytics hero_levelup " + std::to_string(level));
    }
    // These two calls leave no entry, so a test cannot see from the journal whether they were
    // made.
    void SendBuyUpgrade(const std::string&, int) override {}
    void SendUpgradeModule(int, const std::string&) override {}
    void CheckFeat(std::shared_ptr<Economy::IFeatChecker> checker) override {
        // Checkers are told apart by their dynamic type. A battle level checker is handled first
        // and returns, so each call writes exactly one entry.
        if (dynamic_cast<Economy::CompleteBattleLevelFeatChecker*>(checker.get())) {
            // The level the quests then read from the battle manager.
            const Data::Battle::MainLevelData* next = battles ? battles->LevelData() : nullptr;
            // Reads "feat level 0" both when no battle manager has been set and when the manager
            // has no level to give.
            journal_.push_back("feat level " + std::to_string(next != nullptr ? next->Level : 0));
            return;
        }
        journal_.push_back(dynamic_cast<Economy::GachaFeatChecker*>(checker.get()) ? "feat gacha"
                                                                                   : "feat other");
    }

    // Empty unless a suite sets it. Start makes a new Neighbours each time, so it has to be set
    // again for each start.
    std::shared_ptr<const Economy::IBattleManager> battles;

private:
    Journal& journal_;
};

using FakeScreenSystem = TestSupport::RecordingScreens;

class BattleTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        ZazeZode::Core::Registry registry;
        ZazeZode::Game::GameDataRegistration::Register(registry);
        Data::Battle::BattleDataRegistration::Register(battleData_);
        // SetRandom hands back the generator it replaces, which is kept for TearDown. The fixed
        // seed makes unscripted draws the same on each run.
        previousRandom_ = ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::RandomGenerator>(7));
        LoadConfigs(-1.0f, 1.0f);
    }
    // The generator is shared by the whole program, so without this the tests that follow would
    // draw from this one's seeded or scripted numbers.
    void TearDown() override { ZazeZode::Common::RandomUtils::SetRandom(previousRandom_); }

    // The fixture's design data with the random factor in [minRandom, maxRandom).
    void LoadConfigs(float minRandom, float maxRandom) {
        using namespace Data::Equipments;
        // Replaces the whole set. A container that is already running was built with the old
        // configs, so a new range takes effect from the next Start.
        configs_ = battleData_.MakeConfigs();
        Load(*configs_.Get<BattleEquipmentsConfig>(), EquipmentsText(minRandom, maxRandom));
        Load(*configs_.Get<Data::Battle::AdditionalStatsConfig>(), AdditionalStatsText);
        Load(*configs_.Get<EquipmentsViewConfig>(), ViewsText);
        Load(*configs_.Get<RarityChanceConfig>(), RarityChanceText);
        Load(*configs_.Get<HeroConfig>(), HeroText);
    }
    template <class Config>
    void Load(Config& config, const std::string& text) {
        config.LoadFromJSON(std::string_view(text));
        // Init is a task that completes on the hand-driven loop, so the loop is run until it is
        // done; reading the result earlier would be too soon. The ASSERT macros require this
        // method to return void.
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> init = config.Init();
        ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        ASSERT_TRUE(init.Result().Success());
    }

    // The shared generator hands out these numbers from here on; its draws are kept.
    ZazeZode::Common::ScriptedRandomGenerator& Script(std::vector<double> values) {
        // scripted_ shares ownership of the generator, so the returned reference stays good until
        // the next call of Script or the end of the test.
        scripted_ = std::make_shared<ZazeZode::Common::ScriptedRandomGenerator>(std::move(values));
        // The generator returned here is dropped on purpose: previousRandom_ must keep the one
        // from before SetUp, or TearDown would put back the wrong one.
        ZazeZode::Common::RandomUtils::SetRandom(scripted_);
        return *scripted_;
    }

    // A fresh container; the states are read from saved texts (by save key) as the save module
    // does, then the managers start as the game starts them.
    void Start(const std::map<std::string, std::string>& saved = {}) {
        journal.clear();
        // The handlers write to the journal through this fixture, so they are unhooked before
        // anything is rebuilt. The managers of an earlier start live on until the pointers below
        // are reassigned, and must not add entries meanwhile.
        subscriptions_.Clear();
        container_.reset();
        neighbours = std::make_shared<Neighbours>(journal);
        screens = std::make_shared<FakeScreenSystem>(journal);
        chronometer = std::make_shared<TestSupport::BattleClock>();
        // Copied once into the new clock, so a test sets offlineSeconds before Start; a later
        // change has no effect on the running clock.
        chronometer->offlineSeconds = offlineSeconds;
        Platform::ContainerBuilder builder;
        configs_.Register(builder);
        // Both interfaces lead to the same instance, which the fixture also holds as neighbours.
        builder.RegisterInstance(neighbours)
            .As<ZazeZode::Game::IGameAnalyticsManager, Board::IFeatsMilestoneCheckerService>();
        builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(chronometer).As<ZazeZode::Core::IChronometerManager>();
        // The game's order.
        builder.Register<BattleState>();
        builder.Register<EquipmentsManager>();
        builder.Register<EquipmentsGenerationManager>();
        builder.Register<EquipmentsState>();
        builder.Register<GenerationToolManager>();
        builder.Register<GenerationToolState>();
        builder.Register<UpgradeGenerationState>();
        // Also offered as a day updatable; it is still resolved by its own type further down.
        builder.Register<UpgradeGenerationManager>().As<Tarnwell::Game::Economy::IDayUpdatable>();
        builder.Register<HeroManager>();
        builder.Register<HeroState>();
        // Has to come before Build, so that a suite's own types are part of the same container.
        RegisterMore(builder);
        container_ = builder.Build();

        battleState = container_->Resolve<BattleState>();
        equipmentsState = container_->Resolve<EquipmentsState>();
        toolState = container_->Resolve<GenerationToolState>();
        upgradeState = container_->Resolve<UpgradeGenerationState>();
        heroState = container_->Resolve<HeroState>();
        // Each state gets its text before its Init and is finished before the next one begins. A
        // state whose key is not in the map goes straight to Init, as on a first launch, so the
        // default empty map starts a new game.
        for (ZazeZode::Core::BaseSavable* state : States()) {
            auto text = saved.find(state->SaveKey());
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        // Resolved only now, when the states hold their loaded values.
        equipments = container_->Resolve<EquipmentsManager>();
        generation = container_->Resolve<EquipmentsGenerationManager>();
        tool = container_->Resolve<GenerationToolManager>();
        upgrade = container_->Resolve<UpgradeGenerationManager>();
        hero = container_->Resolve<HeroManager>();
        const std::vector<ZazeZode::Core::IManager*> managers = {
            equipments.get(), generation.get(), tool.get(), upgrade.get(), hero.get()};
        // All managers finish Init before the first PostInit, so a PostInit can rely on what the
        // others set up. Each task is run to its end before the next is made, which keeps the
        // order of the list above.
        for (auto step : {&ZazeZode::Core::IManager::Init, &ZazeZode::Core::IManager::PostInit}) {
            for (ZazeZode::Core::IManager* manager : managers) {
                Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> done = (manager->*step)();
                ASSERT_TRUE(RunUntil([&] { return done.IsCompleted(); }));
                ASSERT_TRUE(done.Result().Success());
            }
        }
        Follow();
        journal.clear();
    }

    // A suite's own registrations beside the adventure's.
    virtual void RegisterMore(Platform::ContainerBuilder& /*builder*/) {}
    Platform::Container& Container() { return *container_; }

    // This order is the order of loading in Start; Save walks the same list, so a state added here
    // is both saved and restored.
    std::vector<ZazeZode::Core::BaseSavable*> States() const {
        return {battleState.get(), equipmentsState.get(), toolState.get(), upgradeState.get(),
                heroState.get()};
    }
    // Keyed by SaveKey, the same key Start looks up. The texts are copies, so they stay as they
    // were while the test plays on or starts again.
    std::map<std::string, std::string> Save() const {
        std::map<std::string, std::string> saved;
        for (ZazeZode::Core::BaseSavable* state : States()) {
            saved[state->SaveKey()] = state->Serialize();
        }
        return saved;
    }

    Journal journal;
    std::int64_t offlineSeconds = 0;
    std::shared_ptr<Neighbours> neighbours;
    std::shared_ptr<FakeScreenSystem> screens;
    std::shared_ptr<TestSupport::BattleClock> chronometer;
    std::shared_ptr<BattleState> battleState;
    std::shared_ptr<EquipmentsState> equipmentsState;
    std::shared_ptr<GenerationToolState> toolState;
    std::shared_ptr<UpgradeGenerationState> upgradeState;
    std::shared_ptr<HeroState> heroState;
    std::shared_ptr<EquipmentsManager> equipments;
    std::shared_ptr<EquipmentsGenerationManager> generation;
    std::shared_ptr<GenerationToolManager> tool;
    std::shared_ptr<UpgradeGenerationManager> upgrade;
    std::shared_ptr<HeroManager> hero;
    // The adventure's configs, a fresh set per LoadConfigs.
    ZazeZode::Core::Registry battleData_;
    ZazeZode::Core::ConfigSet configs_;
    Platform::LogCapture log_;

private:
    // The managers' events, in the journal.
    void Follow() {
        subscriptions_.Add(
            equipments->OnSetEquipment().Subscribe([this](const EquipmentInfo& info) {
                journal.push_back("set " +
                                  std::string(Data::Equipments::EquipmentsTypeName(info.type)));
            }));
        subscriptions_.Add(
            equipments->OnChangeTotalScore().Subscribe([this](const TotalScoreChangeInfo& change) {
                // The cast cuts the fraction off, so a score of 12.9 is written as 12, and a
                // change within the same whole number shows equal values on both sides.
                journal.push_back("score " + std::to_string(static_cast<int>(change.OldValue)) +
                                  " -> " + std::to_string(static_cast<int>(change.NewValue)));
            }));
        // The progress, level and upgrade entries carry no values; a test that needs them reads
        // the manager or state itself.
        subscriptions_.Add(
            hero->OnProgressChanged().Subscribe([this] { journal.push_back("hero progress"); }));
        subscriptions_.Add(
            tool->OnLevelChanged().Subscribe([this] { journal.push_back("tool level"); }));
        subscriptions_.Add(upgrade->OnUpgradeStarted().Subscribe(
            [this] { journal.push_back("upgrade started"); }));
    }

    std::shared_ptr<ZazeZode::Common::ScriptedRandomGenerator> scripted_;
    // The generator from before the test. SetUp alone writes it, however many scripts follow.
    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previousRandom_;
    Platform::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace Tarnwell::Game::Managers::Battle::Tests
