// The game's model on the shipped design data, registered and started as the game does, played
// by a script: spawns from the first station, merges up the farmers' chain, a save and a
// restart, feeding the bunker to its next level, and the first quest tier completed and paid.
// The framework around it is doubles: a hand clock, recording screens and analytics, and the
// rewards manager with one processor that grants what the run meets as the game's processors
// do (items onto the board, a random reward's first entry, bunker score) and records the rest.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/random/RandomGenerator.h"
#include "common/random/RandomUtils.h"
#include "core/composition/ConfigSet.h"
#include "core/composition/Registry.h"
#include "core/configs/ConfigsFolder.h"
#include "core/configs/ConfigsManager.h"
#include "core/contracts/RuntimeClassName.h"
#include "core/contracts/economy/IRewardProcessor.h"
#include "core/economy/RewardsManager.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/stations/StationManager.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/KrakenScoreReward.h"
#include "game/data/rewards/RandomReward.h"
#include "game/economy/SourceSlotTakeParams.h"
#include "game/economy/TargetSlotTakeParams.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/start/GameComposition.h"
#include "platform/di/Container.h"
#include "platform/log/LogCapture.h"
#include "tests/support/HandChronometer.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tests/support/ServiceDoubles.h"
#include "tests/support/Support.h"

namespace Tarnwell {
namespace {

namespace Rewards = ZazeZode::Adapters::Modules::Economy;
using Game::Board::SlotId;
using Lines = std::vector<std::string>;
using Saved = std::map<std::string, std::string>;

// Stands in for the reward processors that SetUp leaves out. Items and bunker score change the
// real board model, so later steps of the script can use them, while other rewards are only noted
// down for the test to compare.
class RunRewards final : public Rewards::IRewardProcessor {
public:
    explicit RunRewards(Platform::IObjectResolver& resolver)
        : factory_(resolver.ResolveLazy<Game::Board::ItemsFactory>()),
          slots_(resolver.ResolveLazy<Game::Board::SlotsManager>()),
          progression_(resolver.ResolveLazy<Game::Board::ProgressionManager>()) {}

    // What was granted that the board does not take: "Currency <key> <amount>" or the kind.
    Lines recorded;

    bool IsCompatible(const std::shared_ptr<Rewards::IReward>& reward) const override {
        // Any non-null reward is accepted, whatever its kind, since the kinds are told apart later
        // in TakeReward.
        return reward != nullptr;
    }
    bool CheckCanTakeReward(const std::shared_ptr<Rewards::IReward>& reward) const override {
        const auto* items = dynamic_cast<const ZazeZode::Game::ItemReward*>(reward.get());
        if (!items) return true;
        // Each item needs a free slot of its own: a reward of 3 items is refused with 2 free slots
        // and accepted with 3. Rewards that are not items are always accepted, as they take no
        // room.
        const auto free = std::ranges::count_if(slots_->FieldSlots(),
                                                [](const auto& slot) { return slot.IsEmpty(); });
        return free >= items->Count;
    }
    double CalculateReward(const std::shared_ptr<Rewards::IReward>&) const override { return 0; }
    std::shared_ptr<Rewards::IEconomyEntity> CacheEntity(
        std::shared_ptr<Rewards::IEconomyEntity>) override {
        return nullptr;
    }
    Platform::Task<std::shared_ptr<Rewards::ITakeResult>> TakeReward(
        std::shared_ptr<Rewards::IReward> reward, Rewards::TakeParamsList params) override {
        if (const auto* random = dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get())) {
            // Taking the first entry keeps the run repeatable without a draw. The params are
            // passed on so that an item inside still learns its source slot, and the recursion
            // also handles a random reward nested in another.
            co_return co_await TakeReward(random->RandomRewards.at(0).RandomReward, params);
        }
        if (const auto* items = dynamic_cast<const ZazeZode::Game::ItemReward*>(reward.get())) {
            // Stays empty when no param names a slot; if several do, the last one wins.
            std::optional<SlotId> source;
            for (const auto& param : params) {
                if (auto* from =
                        dynamic_cast<const ZazeZode::Game::SourceSlotTakeParams*>(param.get())) {
                    source = from->SlotId;
                }
            }
            // One call per item, all with the same source: a Count of 2 creates two items from
            // that slot.
            for (int i = 0; i < items->Count; ++i) {
                factory_->CreateItem(items->MergeItemKey.ToString(), std::nullopt, source, nullptr);
            }
        } else if (const auto* score =
                       dynamic_cast<const ZazeZode::Game::KrakenScoreReward*>(reward.get())) {
            // Score goes straight into the progression and is not recorded, so the size of
            // recorded counts neither score nor items.
            progression_->AddScore(score->Count);
        } else if (const auto* money =
                       dynamic_cast<const ZazeZode::Game::Currency*>(reward.get())) {
            recorded.push_back(money->ToString());
        } else {
            // The class name is enough to recognise a reward without knowing its fields; the
            // tier's chest shows up as "ChestReward".
            recorded.push_back(ZazeZode::Core::RuntimeClassNameOf(*reward));
        }
        co_return nullptr;
    }

private:
    Platform::Lazy<Game::Board::ItemsFactory> factory_;
    Platform::Lazy<Game::Board::SlotsManager> slots_;
    Platform::Lazy<Game::Board::ProgressionManager> progression_;
};

// SetUp loads the design data once, and StartGame can then be called repeatedly, each time
// building a new container over the same configs. The remaining helpers act on slots by index or
// turn the model's state into short lines of text, so a failed comparison prints readable boards
// and feats.
class GameModelRunTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        // The game's folders as the program registers them, without the price and reward
        // processors (the run's own stands in for them) and the start-up's screens and layers.
        for (const GameComposition::Folder& folder : GameComposition::Folders()) {
            const std::string_view name = folder.Name;
            if (name.starts_with("game/") && name != "game/economy/processors" &&
                name != "game/start") {
                folder.Register(game_);
            }
        }
        // The set outlives the loader and is registered into each container that StartGame builds,
        // so a restart does not read the files again.
        configs_ = game_.MakeConfigs();
        ZazeZode::Core::ConfigsManager loader(
            std::make_shared<ZazeZode::Core::ConfigsFolder>(TestSupport::SourcePath("content")),
            configs_.Configs(), configs_.JsonConfigs());
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> loaded = loader.Init();
        ASSERT_TRUE(RunUntil([&] { return loaded.IsCompleted(); }));
        // Completion and success are checked apart: a load that ends with an error passes the line
        // above and fails here with its text.
        ASSERT_TRUE(loaded.Result().Success()) << loaded.Result().ToString();
        // A generator with a fixed argument gives the same draws on every run. SetRandom returns
        // the one it replaces, which is kept for TearDown.
        previousRandom_ = ZazeZode::Common::RandomUtils::SetRandom(
            std::make_shared<ZazeZode::Common::RandomGenerator>(11));
    }
    // The generator is shared state outside the fixture, so the earlier one is put back for other
    // tests in the same process.
    void TearDown() override { ZazeZode::Common::RandomUtils::SetRandom(previousRandom_); }

    // A fresh container of the game's types over the saved texts, started as the game starts:
    // the states, then every manager's Init, then every PostInit, in registration order.
    void StartGame(const Saved& saved, bool firstLaunch) {
        // The fixture lets go of the old container before the new one is built, so a restart
        // begins without the old game's types behind it.
        container_.reset();
        // The doubles are new at each start, so screens and analytics list only what happened
        // since the last one.
        clock = std::make_shared<TestSupport::HandChronometer>();
        clock->firstLaunch = firstLaunch;
        screens = std::make_shared<TestSupport::RecordingScreenSystem>();
        analytics = std::make_shared<TestSupport::RecordingAnalytics>();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(clock).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(analytics).As<ZazeZode::Core::IAnalyticsManager>();
        // The real rewards manager is also registered as IManager, which takes it through the same
        // Init and PostInit loops as the game's managers.
        builder.Register<ZazeZode::Modules::Economy::RewardsManager>()
            .As<Rewards::IRewardsManager, ZazeZode::Core::IManager>();
        builder.Register<RunRewards>().As<Rewards::IRewardProcessor>();
        configs_.Register(builder);
        game_.RegisterTypes(builder);
        container_ = builder.Build();

        for (const auto& state : container_->ResolveAll<ZazeZode::Core::ISavable>()) {
            auto text = saved.find(state->SaveKey());
            // The text has to be in place before the state's Init. A state without a saved text
            // skips this and is still initialised, which is how every state starts in a new game,
            // where the map is empty.
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            ASSERT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        // Resolved once and used for both loops, so PostInit sees the same managers in the same
        // order, and none begins before every Init has succeeded.
        const auto managers = container_->ResolveAll<ZazeZode::Core::IManager>();
        for (const auto& manager : managers) ASSERT_TRUE(Run(manager->Init())) << Name(*manager);
        for (const auto& manager : managers)
            ASSERT_TRUE(Run(manager->PostInit())) << Name(*manager);
        // The handles from an earlier start point into the old game, so all of them are fetched
        // again.
        slots = Get<Game::Board::SlotsManager>();
        storage = Get<Game::Board::ItemStorageService>();
        stations = Get<Game::Board::StationManager>();
        interactions = Get<Game::Board::ItemsInteractionsManager>();
        progression = Get<Game::Board::ProgressionManager>();
        feats = Get<Game::Economy::FeatsMilestoneManager>();
        granted = Get<RunRewards>();
    }
    Saved Save() {
        Saved saved;
        for (const auto& state : container_->ResolveAll<ZazeZode::Core::ISavable>()) {
            // The texts are keyed as StartGame looks them up, so the pair makes a full round trip
            // in memory. Two states with the same key would overwrite each other.
            saved[state->SaveKey()] = state->Serialize();
        }
        return saved;
    }

    template <class T>
    std::shared_ptr<T> Get() {
        return container_->Resolve<T>();
    }
    static std::string Name(const ZazeZode::Core::IManager& manager) {
        return ZazeZode::Core::RuntimeClassNameOf(manager);
    }
    bool Run(Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task) {
        // False both for a task that does not finish and for one that finishes with a failure; the
        // result is not read unless the task has completed.
        return RunUntil([&] { return task.IsCompleted(); }) && task.Result().Success();
    }

    // The board's kinds by slot, "-" for a free slot, up to the last item.
    Lines Board() const {
        Lines kinds;
        for (const auto& slot : slots->FieldSlots()) {
            // Position in the list is the slot index, so a free slot in the middle must keep its
            // "-". Slots 0, 2 and 4 filled give five entries, and the free slots after the last
            // item are dropped.
            kinds.push_back(slot.IsEmpty() ? "-" : Title(storage->GetItem(slot.ItemId())->DataId));
        }
        while (!kinds.empty() && kinds.back() == "-") kinds.pop_back();
        return kinds;
    }
    std::string Title(const std::string& kind) const {
        const auto* row = storage->GetItemData(kind);
        // A kind without a data row is shown by its raw key, so it still appears in a failed
        // comparison.
        return row ? row->Title() : kind;
    }
    // Ids are read from the slot at each call, because a merge or a feeding changes which item is
    // there. An index outside the field throws.
    std::string IdIn(int index) const { return slots->FieldSlots().at(index).ItemId(); }
    // Each feat of the tier as "<kind of its goal> <progress>", then " done", " received".
    Lines Feats() const {
        // Indexed by the numeric value of the feat's type, so the order has to match that enum; a
        // value inserted in its middle would shift the names after it.
        static const char* kinds[] = {"bunker level", "station",   "create",         "feed",
                                      "merge",        "win enemy", "open chest",     "research",
                                      "summon",       "battle",    "wishes",         "fight",
                                      "bonus",        "storage",   "enemy summoning"};
        Lines lines;
        for (const auto& feat : feats->Feats()) {
            // A feat without data prints "?" in place of its kind, so the mismatch shows in the
            // comparison.
            const auto* data = feats->GetData(feat);
            std::ostringstream line;
            line << (data ? kinds[static_cast<int>(data->MilestoneFeatData->Type())] : "?") << " "
                 << feat.Progress << (feat.Completed ? " done" : "")
                 << (feat.IsReceived ? " received" : "");
            lines.push_back(line.str());
        }
        return lines;
    }
    Lines ScreensShown() const {
        Lines keys;
        for (const auto& shown : screens->shown) {
            // Screens with other keys are left out of the list, so showing one does not upset the
            // expected lines.
            if (shown.key.Equals(ZazeZode::Game::ScreenKeys::AlertOrder::LevelUp)) {
                keys.push_back("level up");
            } else if (shown.key.Equals(
                           ZazeZode::Game::ScreenKeys::AlertOrder::MilestoneTierComplete)) {
                keys.push_back("tier complete");
            }
        }
        return keys;
    }
    // One spawn of the first station, in slot 0.
    void Spawn(int times = 1) {
        // Needs the station in slot 0, where it stays throughout the script. The assertion ends
        // this helper at the first failed spawn, and the test's next check then shows the board.
        for (int i = 0; i < times; ++i) ASSERT_TRUE(stations->TrySpawnItem(IdIn(0)));
    }
    void Drop(int dragged, int target) {
        // Both arguments are slot indexes. The merged item ends up in the target's slot and the
        // dragged one's slot becomes free.
        ASSERT_TRUE(interactions->TryItemsInteraction(IdIn(dragged), IdIn(target)))
            << dragged << " on " << target;
    }
    void Feed(int index) { ASSERT_TRUE(interactions->TryFeedItem(IdIn(index))); }

    std::shared_ptr<TestSupport::HandChronometer> clock;
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics;
    std::shared_ptr<Game::Board::SlotsManager> slots;
    std::shared_ptr<Game::Board::ItemStorageService> storage;
    std::shared_ptr<Game::Board::StationManager> stations;
    std::shared_ptr<Game::Board::ItemsInteractionsManager> interactions;
    std::shared_ptr<Game::Board::ProgressionManager> progression;
    std::shared_ptr<Game::Economy::FeatsMilestoneManager> feats;
    std::shared_ptr<RunRewards> granted;
    // Not replaced by StartGame, so the check at the end of the test covers errors from all the
    // starts.
    Platform::LogCapture log_;

private:
    ZazeZode::Core::Registry game_;
    ZazeZode::Core::ConfigSet configs_;
    std::shared_ptr<ZazeZode::Common::IRandomGenerator> previousRandom_;
    // Declared last and so destroyed first, before the configs and the registry its types came
    // from.
    std::shared_ptr<Platform::Container> container_;
};

TEST_F(GameModelRunTest, ANewGamePlaysThroughItsFirstQuestTierAcrossARestart) {
    const std::string station = "FirstStation_1", part = "Farmer_component_1",
                      pair = "Farmer_component_2", farmer = "Farmer_1";

    StartGame({}, true);
    EXPECT_EQ(Board(), Lines{station}) << "a new game";
    EXPECT_EQ(Feats(), (Lines{"create 0", "merge 0", "feed 0"}));

    Spawn(4);
    EXPECT_EQ(Board(), (Lines{station, part, part, part, part}));
    EXPECT_EQ(Feats(), (Lines{"create 0", "merge 0", "feed 0"})) << "the feat is for a farmer";

    // Two pairs are made from four parts, in slots 2 and 4, and each merge counts once. The third
    // merge below joins them into the farmer, which completes the merge and create feats together.
    Drop(1, 2);
    Drop(3, 4);
    EXPECT_EQ(Board(), (Lines{station, "-", pair, "-", pair}));
    EXPECT_EQ(Feats(), (Lines{"create 0", "merge 2", "feed 0"}));
    Drop(2, 4);
    EXPECT_EQ(Board(), (Lines{station, "-", "-", "-", farmer}));
    EXPECT_EQ(Feats(), (Lines{"create 1 done", "merge 3 done", "feed 0"}));

    // Save() is evaluated before StartGame's body runs, so the texts are taken from the old
    // container while it is still held.
    StartGame(Save(), false);
    EXPECT_EQ(Board(), (Lines{station, "-", "-", "-", farmer})) << "after the restart";
    EXPECT_EQ(Feats(), (Lines{"create 1 done", "merge 3 done", "feed 0"}));

    Feed(4);
    EXPECT_EQ(progression->Score(), 3) << "a farmer feeds 3";
    // The feat counts feedings, not score: the farmer adds 3 to the score but 1 here.
    EXPECT_EQ(Feats(), (Lines{"create 1 done", "merge 3 done", "feed 1"}));
    // Seven parts of 1 each: the feeding feat is done at the second, the level at the seventh.
    for (int i = 0; i < 7; ++i) {
        Spawn();
        Feed(1);
        // The farmer's 3 and six parts make 9, still level 1; the seventh makes 10 and gives level
        // 2. Each spawned part lands in slot 1, the first free one, and feeding empties it again
        // for the next round.
        EXPECT_EQ(progression->Level(), i < 6 ? 1 : 2) << "part " << i + 1;
    }
    // Reaching the level uses up the whole 10, so nothing carries over.
    EXPECT_EQ(progression->Score(), 0);
    EXPECT_EQ(Board(), Lines{station});
    EXPECT_EQ(Feats(), (Lines{"create 1 done", "merge 3 done", "feed 3 done"}));
    EXPECT_EQ(ScreensShown(), Lines{"level up"});

    feats->TakeFeatReward(feats->Feats().at(0));
    feats->TakeFeatReward(feats->Feats().at(1));
    // Two of three rewards do not move the tier on, although all three feats are done; taking the
    // last one does.
    EXPECT_EQ(feats->NumberTier(), 1);
    EXPECT_EQ(Feats(), (Lines{"create 1 done received", "merge 3 done received", "feed 3 done"}));
    feats->TakeFeatReward(feats->Feats().at(2));
    EXPECT_EQ(granted->recorded.size(), 4U) << "three currencies, then the tier's chest";
    EXPECT_EQ(granted->recorded.back(), "ChestReward");
    EXPECT_EQ(feats->NumberTier(), 2);
    EXPECT_EQ(ScreensShown(), (Lines{"level up", "tier complete"}));
    // The level feat is done with a progress of 0, so its completion comes from the bunker's
    // current level and not from counted events.
    EXPECT_EQ(Feats(), (Lines{"bunker level 0 done", "create 0", "feed 0"}))
        << "the bunker is at the second tier's level already";
    Lines quests;
    for (const auto& event : analytics->events) {
        if (event.name == "quest_completed") quests.push_back(event.parameters.dump());
    }
    // The analytics double dates from the restart, when the first two feats were already done, so
    // all four events were sent after that. The parameters are compared as dumped text.
    ASSERT_EQ(quests.size(), 4U);
    EXPECT_NE(quests[2].find(R"({"tier":{"1":{)"), std::string::npos) << quests[2];
    // The index counts from zero: the third feat, taken at position 2, is reported as "2".
    EXPECT_NE(quests[2].find(R"("quest_index":"2")"), std::string::npos) << quests[2];
    EXPECT_NE(quests[3].find(R"("quest_index":"")"), std::string::npos) << quests[3];

    // The second tier feeds the farmers' chain, whose parts count.
    Spawn();
    Feed(1);
    EXPECT_EQ(Feats(), (Lines{"bunker level 0 done", "create 0", "feed 1"}));

    // The second restart happens with a tier partly done, so it checks that the tier number, the
    // feeding count and the bunker's level all come back from the saved texts.
    StartGame(Save(), false);
    EXPECT_EQ(feats->NumberTier(), 2);
    EXPECT_EQ(Feats(), (Lines{"bunker level 0 done", "create 0", "feed 1"}));
    EXPECT_EQ(progression->Level(), 2);
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty())
        << ::testing::PrintToString(log_.Texts(Platform::LogLevel::Error));
}

}  // namespace
}  // namespace Tarnwell
