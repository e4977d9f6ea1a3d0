// The economy's start-up on large saves, over the built-in design data with larger boosts,
// upgrades and offers of its own: 100 owned boosts of 10 buffs each (1,000 buffs restored at
// start), 30 upgrade tiers of 5 upgrades all bought, 50 offers spread over their three lists,
// and 200 stacks of bunker equipment. Every state's Init and every manager's Init and PostInit
// (with an hour away) should stay under 5 ms; serialising every economy state and restoring
// each into a fresh one, under 2 ms.
#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/EconomyServices.h"
#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "core/currency/CurrencyState.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/boosts/BoostsConfig.h"
#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/data/keys/CurrencyKeys.h"
#include "game/data/offers/OffersConfig.h"
#include "game/data/store/StoreConfig.h"
#include "game/data/upgrades/UpgradesConfig.h"
#include "game/economy/boosts/BoostsManager.h"
#include "game/economy/boosts/BoostsState.h"
#include "game/economy/daytimer/DayTimerManager.h"
#include "game/economy/daytimer/DayTimerState.h"
#include "game/economy/milestones/MilestoneState.h"
#include "game/economy/offers/BunkerLevelTriggerInfo.h"
#include "game/economy/offers/OffersManager.h"
#include "game/economy/offers/OffersState.h"
#include "game/economy/offers/StorageTriggerInfo.h"
#include "game/economy/peace/PeaceEquipmentsManager.h"
#include "game/economy/peace/PeaceEquipmentsState.h"
#include "game/economy/restoration/EnergyAdsRestorationState.h"
#include "game/economy/restoration/EnergyRestorationState.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/store/StoreState.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/economy/subscription/SubscriptionState.h"
#include "game/economy/upgrades/UpgradesManager.h"
#include "game/economy/upgrades/UpgradesState.h"
#include "platform/async/MainLoop.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/NoQuests.h"
#include "tests/support/RecordingRewardsManager.h"

using namespace ZazeZode;
using namespace Tarnwell::Game;
using Saved = std::map<std::string, std::string>;

namespace {

// These counts shape both the generated design data and the save filled from it, so the texts and
// the filling loops must keep using the same names. They give 1,000 buffs on boosts and 150
// upgrades.
constexpr int kBoosts = 100, kBuffsPerBoost = 10, kTiers = 30, kUpgradesPerTier = 5, kOffers = 50,
              kStacks = 200;

// Returns one buff as a complete JSON object, of the feed type for an odd index and the free-spawn
// type for an even one. Ten buffs on a boost are therefore five of each, all with the value 0.01.
std::string Buff(int index) {
    return R"({"$type": "ZazeZode.Game.)" +
           std::string(index % 2 ? "FeedBuffData" : "FreeSpawnBuffData") +
           R"(, ZazeZode.Game", "Info": {"$type": "ZazeZode.Game.PercentageBuffInfo, ZazeZode.Game", "Value": 0.01}})";
}

// Joins make(0) to make(count - 1) with commas, putting the separator before each element but the
// first, so no trailing comma breaks the JSON. A count of 0 gives an empty string. make has to
// return a std::string, since the separator is a plain character pointer.
template <class Make>
std::string Join(int count, Make make) {
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + make(i);
    return text;
}

// Ids run from boost-0 to boost-99; the filling step adds boosts by exactly these ids.
std::string BoostsText() {
    return R"({"Boosts": [)" +
           Join(kBoosts,
                [](int b) {
                    return R"({"Id": "boost-)" + std::to_string(b) + R"(", "BuffsData": [)" +
                           Join(kBuffsPerBoost, Buff) + "]}";
                }) +
           "]}";
}

std::string UpgradesText() {
    return R"({"UpgradesTiers": [)" +
           Join(kTiers,
                [](int tier) {
                    // Levels count from 1 while ids count from 0: the first tier has level 1 and
                    // holds up-0-0 to up-0-4, the last has level 30 and ends with up-29-4.
                    return R"({"Level": )" + std::to_string(tier + 1) +
                           R"(, "FeatureKey": {"value": ""}, "Upgrades": [)" +
                           Join(kUpgradesPerTier,
                                [tier](int u) {
                                    return R"({"Id": "up-)" + std::to_string(tier) + "-" +
                                           std::to_string(u) + R"(", "GradesInfo": [)" +
                                           Join(3,
                                                [](int grade) {
                                                    return R"({"BuffData": )" + Buff(grade) +
                                                           R"(, "Prices": []})";
                                                }) +
                                           "]}";
                                }) +
                           "]}";
                }) +
           R"(], "StorageUpgrades": []})";
}

std::string OffersText() {
    return R"({"Offers": [)" +
           Join(
               kOffers,
               [](int o) {
                   // The one id also serves as name and as the tail of the purchase key, so all
                   // three are unique to each offer.
                   const std::string id = "offer-" + std::to_string(o);
                   return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "iap": "iap.)" + id +
                          R"(", "Duration": 3600, "IsRepeat": true, "RepeatCooldown": 7200,
                      "Triggers": [{"$type": "ZazeZode.Game.StorageTrigger, ZazeZode.Game", "bunker_level": )" +
                          std::to_string(o % 3) +
                          R"(}, {"$type": "ZazeZode.Game.BunkerLevelTrigger, ZazeZode.Game", "level": 1}],
                      "OfferRewards": [{"$type": "ZazeZode.Game.Currency, ZazeZode.Game",
                                        "CurrencyKey": {"value": "gold"}, "Amount": 5}]})";
               }) +
           "]}";
}

// The economy of one start: its states and managers in a container of their own.
class EconomyStart {
public:
    // Builds the container and resolves every state and manager, but starts nothing. offline goes
    // into a hand-set clock, so the time away is the same on each run: 0 when filling the save,
    // 3600 when timing a start.
    EconomyStart(const Core::ConfigSet& configs, std::int64_t offline) {
        Platform::ContainerBuilder builder;
        // The configs must already hold the bench's own texts at this point, because they are
        // registered as they stand now.
        configs.Register(builder);
        auto clock = std::make_shared<TestSupport::HandChronometer>();
        clock->offlineTime = offline;
        builder.RegisterInstance(clock).As<Core::IChronometerManager>();
        builder.RegisterInstance(std::make_shared<TestSupport::RecordingRewardsManager>())
            .As<Adapters::Modules::Economy::IRewardsManager>();
        TestSupport::RegisterNoQuests(builder);
        builder.Register<Economy::UpgradesManager>();
        builder.Register<Economy::UpgradesState>();
        builder.Register<Economy::SubscriptionState>();
        // This manager and the store's are also registered as day-updatable, so they belong to the
        // set that the daily reset runs over.
        builder.Register<Economy::SubscriptionManager>().As<Economy::IDayUpdatable>();
        builder.Register<Economy::StoreState>();
        builder.Register<Economy::StoreManager>().As<Economy::IDayUpdatable>();
        builder.Register<Economy::PeaceEquipmentsManager>();
        builder.Register<Economy::PeaceEquipmentsState>();
        builder.Register<Economy::OffersManager>();
        builder.Register<Economy::OffersState>();
        BenchSupport::RegisterEconomyServices(builder);
        builder.Register<Economy::DayTimerManager>();
        builder.Register<Economy::DayTimerState>();
        builder.Register<Economy::BoostsManager>();
        builder.Register<Economy::BoostsState>();
        container_ = builder.Build();
        // The order matters twice: Start initialises the states in it, and the list of factories
        // in the save-and-restore benchmark is matched to it by index.
        states = {Get<Economy::UpgradesState>(),     Get<Economy::SubscriptionState>(),
                  Get<Economy::StoreState>(),        Get<Economy::PeaceEquipmentsState>(),
                  Get<Economy::OffersState>(),       Get<Economy::EnergyState>(),
                  Get<Economy::AvailabilityState>(), Get<Economy::DayTimerState>(),
                  Get<Economy::BoostsState>()};
        // Start walks this list from front to back, once for each of its two steps.
        managers = {Get<Economy::UpgradesManager>(), Get<Economy::SubscriptionManager>(),
                    Get<Economy::StoreManager>(),    Get<Economy::PeaceEquipmentsManager>(),
                    Get<Economy::OffersManager>(),   Get<Economy::EnergyManager>(),
                    Get<Economy::DayTimerManager>(), Get<Economy::BuffsManager>(),
                    Get<Economy::BoostsManager>(),   Get<Economy::AvailabilityManager>()};
    }

    // Callers count on getting the same object each time: Fill changes states and managers through
    // Get, while Save reads the pointers stored at construction.
    template <class T>
    std::shared_ptr<T> Get() {
        return container_->Resolve<T>();
    }

    // Call it before Start, so that the managers initialise over the restored data. A state with
    // no text under its key keeps its fresh values, and a text whose key matches no state is
    // ignored.
    void Read(const Saved& saved) {
        for (const auto& state : states) {
            auto text = saved.find(state->SaveKey());
            if (text != saved.end()) state->Deserialize(text->second);
        }
    }
    // Every state's Init, then every manager's Init, then every PostInit; false on a failure.
    bool Start(Platform::MainLoop& loop) {
        for (const auto& state : states) {
            Platform::Task<> init = state->Init();
            // Each Init is driven to its end before the next begins. One that doesn't complete
            // within the run makes the start fail and doesn't hang it. A state's task carries no
            // result, so completion is all there is to test.
            if (!loop.RunUntil([&] { return init.IsCompleted(); }, 0.0, 100)) return false;
        }
        // The steps are member pointers, so one loop body serves both. The step is the outer loop,
        // which is what keeps every PostInit behind the last manager's Init.
        for (auto step : {&Core::IManager::Init, &Core::IManager::PostInit}) {
            for (const auto& manager : managers) {
                // The parentheses around the member access are required, since a call binds
                // tighter than the member-pointer operator. The call is still dispatched virtually
                // to the concrete manager.
                Platform::Task<Common::Utils::AsyncResult<>> task = (*manager.*step)();
                // Completion is tested first, so the result is read only from a finished task.
                if (!loop.RunUntil([&] { return task.IsCompleted(); }, 0.0, 100) ||
                    !task.Result().Success()) {
                    return false;
                }
            }
        }
        return true;
    }
    // Texts are stored by save key, the same key Read looks them up by. Two states sharing a key
    // would leave only the later one's text.
    Saved Save() const {
        Saved saved;
        for (const auto& state : states) saved[state->SaveKey()] = state->Serialize();
        return saved;
    }

    std::vector<std::shared_ptr<Core::BaseSavable>> states;
    std::vector<std::shared_ptr<Core::IManager>> managers;

private:
    std::shared_ptr<Platform::Container> container_;
};

// Prepares what both benchmarks need: configs with the bench's own boosts, upgrades and offers, a
// save made from them, and the loop that drives every start. Callers must check loaded before
// using the rest.
class LargeSave {
public:
    LargeSave() : configs(DesignData()), scope_(loop_) {
        Core::ConfigsManager manager(std::make_shared<Core::ConfigsFolder>(BUNKER_CONTENT_DIR),
                                     configs.Configs(), configs.JsonConfigs());
        Platform::Task<Common::Utils::AsyncResult<>> init = manager.Init();
        loop_.RunUntil([&] { return init.IsCompleted(); }, 0.0, 5000);
        // The chain stops at the first failure and leaves loaded false. Its order is needed: the
        // content is loaded first, then the three texts replace their configs, and Fill comes last
        // because its ids exist only in those texts.
        loaded = init.IsCompleted() && init.Result().Success() &&
                 Load<Game::BoostsConfig>(BoostsText()) &&
                 Load<Game::UpgradesConfig>(UpgradesText()) &&
                 Load<Game::OffersConfig>(OffersText()) && Fill();
    }

    // Every EconomyStart gets these same configs, so the ids in the save still resolve when it is
    // restored.
    Core::ConfigSet configs;
    bool loaded = false;
    Saved saved;
    Platform::MainLoop loop_{2};

private:
    // A fresh object of each config of the design data, with its "$type" tags registered.
    static Core::ConfigSet DesignData() {
        Core::Registry designData;
        Game::GameDataRegistration::Register(designData);
        return designData.MakeConfigs();
    }

    // The bench's own text in place of the shipped one.
    template <class Config>
    bool Load(const std::string& text) {
        // The text goes into a fresh object, so entries of the shipped config don't mix with the
        // bench's. It replaces the old one only after its Init has succeeded; a failure leaves the
        // set as it was.
        auto config = std::make_shared<Config>();
        config->LoadFromJSON(text);
        Platform::Task<Common::Utils::AsyncResult<>> init = config->Init();
        if (!loop_.RunUntil([&] { return init.IsCompleted(); }, 0.0, 100) ||
            !init.Result().Success()) {
            return false;
        }
        return configs.Replace(std::move(config));
    }

    // A first start, then the large save made through the managers.
    bool Fill() {
        // A start with no time away and nothing read, so the save holds only what is added below.
        EconomyStart economy(configs, 0);
        if (!economy.Start(loop_)) return false;
        for (int b = 0; b < kBoosts; ++b)
            economy.Get<Economy::BoostsManager>()->AddBoost("boost-" + std::to_string(b));
        auto upgrades = economy.Get<Economy::UpgradesState>();
        for (int t = 0; t < kTiers; ++t) {
            for (int u = 0; u < kUpgradesPerTier; ++u) {
                // Writes straight to the state, without going through UpgradesManager. The ids are
                // the ones UpgradesText builds, 150 in all, each with the value 2.
                upgrades->AddUpgrade("up-" + std::to_string(t) + "-" + std::to_string(u), 2);
            }
        }
        auto peace = economy.Get<Economy::PeaceEquipmentsManager>();
        const auto& kinds = configs.Get<Game::PeaceEquipmentsConfig>()->Equipments();
        for (int s = 0; s < kStacks; ++s) {
            // Equipment kinds come from the shipped config, which must hold at least one for the
            // remainder to be defined. Kinds repeat in rounds and the third argument grows by one
            // each round, so no pair of kind and number occurs twice: with 30 kinds, stack 65
            // would be kind 5 with the number 3.
            const auto& kind = kinds[static_cast<std::size_t>(s) % kinds.size()];
            peace->AddEquipment(kind.EntityData()->Id(), 1, 1 + s / static_cast<int>(kinds.size()),
                                0);
        }
        // Two thirds of the offers start; a third of those run out into their cooldown.
        auto offers = economy.Get<Economy::OffersManager>();
        offers->TryActivateOffer(Economy::StorageTriggerInfo(1));
        offers->TryActivateOffer(Economy::BunkerLevelTriggerInfo(1));
        // 3600 is the Duration every offer has in OffersText and half its RepeatCooldown of 7200,
        // so offers started above run out here while their cooldown is not yet over. The triggers
        // are then fired a second time.
        offers->Tick(3600);
        offers->TryActivateOffer(Economy::StorageTriggerInfo(1));
        offers->TryActivateOffer(Economy::BunkerLevelTriggerInfo(1));
        // Only the texts are kept; the economy that produced them is destroyed on return.
        saved = economy.Save();
        return true;
    }

    // Declared after loop_ on purpose: members are built in order of declaration and destroyed in
    // reverse, so the scope always refers to a living loop.
    Platform::MainLoop::Scope scope_;
};

// Times Start alone. Building the container, reading the save and tearing everything down happen
// while the timer is paused.
void BM_EconomyStartOfALargeSave(benchmark::State& state) {
    LargeSave save;
    if (!save.loaded) {
        state.SkipWithError("the content or the large save did not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration needs an economy that hasn't been started yet. It is held by pointer so
        // that it can be destroyed at a chosen moment, inside the paused part; a local object
        // would be destroyed after timing resumes.
        auto economy = std::make_unique<EconomyStart>(save.configs, 3600);
        economy->Read(save.saved);
        state.ResumeTiming();
        if (!economy->Start(save.loop_)) {
            state.SkipWithError("a start failed");
            return;
        }
        state.PauseTiming();
        economy.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EconomyStartOfALargeSave)->Unit(benchmark::kMillisecond);

// Every economy state written, and read back into a fresh one of its class.
void BM_SaveAndRestoreEveryEconomyState(benchmark::State& state) {
    LargeSave save;
    if (!save.loaded) {
        state.SkipWithError("the content or the large save did not load");
        return;
    }
    // Restored and started once, outside the timed loop, so the states being written are those of
    // a running economy with the large save in it.
    EconomyStart economy(save.configs, 0);
    economy.Read(save.saved);
    if (!economy.Start(save.loop_)) {
        state.SkipWithError("the start failed");
        return;
    }
    // The wallet and the three states added below aren't part of EconomyStart, so they are made
    // here directly.
    auto wallet = std::make_shared<Modules::Currency::CurrencyState>();
    for (const Core::CurrencyKey& key :
         {Game::CurrencyKeys::Gold, Game::CurrencyKeys::Hard, Game::CurrencyKeys::RuneGreen,
          Game::CurrencyKeys::RuneBlue, Game::CurrencyKeys::RuneRed, Game::CurrencyKeys::RuneYellow,
          Game::CurrencyKeys::RuneDark, Game::CurrencyKeys::Rocket, Game::CurrencyKeys::AdsSkip}) {
        wallet->SetCurrency(key, 1000);
    }
    // A copy of the list, so the additions don't change the economy's own. The state objects
    // themselves are shared.
    std::vector<std::shared_ptr<Core::BaseSavable>> states = economy.states;
    states.push_back(wallet);
    states.push_back(std::make_shared<Economy::EnergyRestorationState>());
    states.push_back(std::make_shared<Economy::EnergyAdsRestorationState>());
    states.push_back(std::make_shared<Economy::MilestoneState>());
    // Entry i must build the class of states[i]: the nine of EconomyStart in its order, then the
    // four added above. A state added to one list needs its factory at the same index in the
    // other, or a text would be read into the wrong class or the index would run past the end.
    const std::vector<std::function<std::shared_ptr<Core::BaseSavable>()>> fresh = {
        [] { return std::make_shared<Economy::UpgradesState>(); },
        [] { return std::make_shared<Economy::SubscriptionState>(); },
        [&save] {
            // The store state is the one that takes a config here. The capture by reference is
            // sound because save lives until the function returns.
            return std::make_shared<Economy::StoreState>(save.configs.Get<Game::StoreConfig>());
        },
        [] { return std::make_shared<Economy::PeaceEquipmentsState>(); },
        [] { return std::make_shared<Economy::OffersState>(); },
        [] { return std::make_shared<Economy::EnergyState>(); },
        [] { return std::make_shared<Economy::AvailabilityState>(); },
        [] { return std::make_shared<Economy::DayTimerState>(); },
        [] { return std::make_shared<Economy::BoostsState>(); },
        [] { return std::make_shared<Modules::Currency::CurrencyState>(); },
        [] { return std::make_shared<Economy::EnergyRestorationState>(); },
        [] { return std::make_shared<Economy::EnergyAdsRestorationState>(); },
        [] { return std::make_shared<Economy::MilestoneState>(); },
    };
    for (auto _ : state) {
        for (std::size_t i = 0; i < states.size(); ++i) {
            const std::string text = states[i]->Serialize();
            // Making and destroying the fresh object is timed along with writing and reading. A
            // new one each round means no restore starts from values left by the last.
            std::shared_ptr<Core::BaseSavable> restored = fresh[i]();
            restored->Deserialize(text);
            benchmark::DoNotOptimize(restored);
        }
    }
}
BENCHMARK(BM_SaveAndRestoreEveryEconomyState)->Unit(benchmark::kMillisecond);

}  // namespace
