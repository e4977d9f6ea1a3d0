#pragma once
// A board model in its own container, on a hand-driven loop: small design data of its own
// (the fields of the content folder), the board's types registered as the game registers
// them, and recording stand-ins for every service the board calls. Each call of a stand-in
// and each event of the slots and the merges goes into one journal, in order.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/tutorial/ITutorialManager.h"
#include "game/board/model/chests/IChestsManager.h"
#include "game/board/model/items/ChestItemCreator.h"
#include "game/board/model/items/EnemyItemCreator.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemStorageState.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/items/MergeItemCreator.h"
#include "game/board/model/items/StationItemCreator.h"
#include "game/board/model/items/StorageItemCreator.h"
#include "game/board/model/merge/MergeManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/board/model/progress/IProgressItemsManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/model/slots/SlotsState.h"
#include "game/board/model/stations/IOpenedItemsManager.h"
#include "game/board/model/stations/IOpenedStationChainsManager.h"
#include "game/board/model/timers/IItemsTimeManager.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/fields/FieldsConfig.h"
#include "game/data/keys/FieldKeys.h"
#include "game/data/merge/MergeConfig.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/energy/IEnergyManager.h"
#include "game/economy/feats/checkers/CreateItemsFeatChecker.h"
#include "game/economy/feats/checkers/MergeItemsFeatChecker.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace Tarnwell::Game::Board::Tests {

using Economy::BuffList;
using Economy::IAvailabilityManager;
using Economy::IBuffsManager;
using Economy::IEnergyManager;
using Journal = std::vector<std::string>;

// The kinds of the fixture's design data. A chain's first key shows no grade, as the
// components of the game's chains do.
namespace Kinds {
// ChainsConfigText spells these ids out again as plain text, and so does the reward of Rewarding,
// so a changed value here has to be changed there too.
inline const std::string A1 = "a1", A2 = "a2", A3 = "a3", ATop = "a-top";  // top behind "open-a"
inline const std::string F1 = "f1", F2 = "f2", FTop = "f-top";             // top without condition
inline const std::string G1 = "g1", G2 = "g2";                             // generators
inline const std::string Rock = "rock";                                    // mergeable, in no chain
inline const std::string Station = "station", Station2 = "station-2";
inline const std::string Chest = "chest", Storage = "storage", Enemy = "enemy";
// Both are merge items with one extra component: Buffed holds a single buff with the value 0.25,
// Rewarding a single reward of one rock.
inline const std::string Buffed = "buffed", Rewarding = "rewarding";
inline const std::string NoInfo = "no-info";  // a row without item info: no creator
}  // namespace Kinds

// Builds the component that gives a row its item info. The argument is the bare type name, such as
// "MergeItemInfo"; the namespace before it and the assembly after it are added here, so passing a
// qualified name would double them.
inline std::string InfoComponent(const char* info) {
    return std::string(R"({"$type": "ZazeZode.Game.ItemInfoComponent, ZazeZode.Game",
        "ItemInfo": {"$type": "ZazeZode.Game.)") +
           info + R"(, ZazeZode.Game"}})";
}
inline const std::string ShowLevel =
    R"({"$type": "ZazeZode.Game.ShowLevelComponent, ZazeZode.Game"})";

// Components are pasted in as finished JSON and the id is inserted without escaping, so an id must
// not contain quotes or backslashes. The id serves as the title too.
inline std::string Row(const std::string& id, const std::vector<std::string>& components) {
    std::string text =
        R"({"Id": ")" + id + R"(", "Prefix": "Item/", "Title": ")" + id + R"(", "components": [)";
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The separator goes before every component but the first, which keeps a trailing comma
        // out of the array; with no components the result is an empty array.
        text += (i ? ", " : "") + components[i];
    }
    return text + "]}";
}

// Rows stand in a different order from the chains: the two stations sit between a1 and a2. Code
// that took neighbouring rows for neighbouring grades would therefore give wrong answers on this
// data; the order of a chain comes from its Keys. G1 and Station open their chains and still carry
// ShowLevel, unlike A1 and F1.
inline std::string MergeConfigText() {
    using namespace Kinds;
    const std::string merge = InfoComponent("MergeItemInfo");
    const std::vector<std::string> rows = {
        Row(A1, {merge}),
        Row(Station, {InfoComponent("StationItemInfo"), ShowLevel}),
        Row(Station2, {InfoComponent("StationItemInfo"), ShowLevel}),
        Row(A2, {merge, ShowLevel}),
        Row(A3, {merge, ShowLevel}),
        Row(ATop, {merge, ShowLevel}),
        Row(F1, {merge}),
        Row(F2, {merge, ShowLevel}),
        Row(FTop, {merge}),
        Row(G1, {merge, ShowLevel}),
        Row(G2, {merge, ShowLevel}),
        Row(Rock, {merge}),
        Row(Chest, {InfoComponent("ChestItemInfo")}),
        Row(Storage, {InfoComponent("StorageItemInfo")}),
        Row(Enemy, {InfoComponent("EnemyItemInfo")}),
        Row(Buffed, {merge, R"({"$type": "ZazeZode.Game.BuffsComponent, ZazeZode.Game",
            "Buffs": [{"$type": "ZazeZode.Game.FeedBuffData, ZazeZode.Game",
                       "Info": {"$type": "ZazeZode.Game.PercentageBuffInfo, ZazeZode.Game",
                                "Value": 0.25}}]})"}),
        Row(Rewarding, {merge, R"({"$type": "ZazeZode.Game.SpawnRewardComponent, ZazeZode.Game",
            "Rewards": [{"$type": "ZazeZode.Game.ItemReward, ZazeZode.Game",
                         "MergeItemKey": {"value": "rock"}, "Count": 1}]})"}),
        Row(NoInfo, {ShowLevel}),
    };
    std::string text = R"({"config": {}, "data": [)";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? ", " : "") + rows[i];
    return text + "]}";
}

// A chain's top item stands apart from its Keys, in MaxItemInChain: a3 is the last key of chain A,
// and a-top is reached through the separate entry with its condition. Chains G and Stations have
// no such entry, so they end with their last key.
inline std::string ChainsConfigText() {
    auto keys = [](std::initializer_list<const char*> ids) {
        std::string text = "[";
        for (const char* id : ids) {
            // The text starts as "[", one character long, so a size above 1 means that an id has
            // been written and a comma is due. The ids g1 and g2 give [{"value": "g1"}, {"value":
            // "g2"}].
            text += std::string(text.size() > 1 ? ", " : "") + R"({"value": ")" + id + R"("})";
        }
        return text + "]";
    };
    return R"({"ItemChains": [
      {"Name": "A", "Id": "chain-a", "Keys": )" +
           keys({"a1", "a2", "a3"}) + R"(,
       "MaxItemInChain": {"ItemKey": {"value": "a-top"}, "ConditionKey": {"value": "open-a"}}},
      {"Name": "F", "Id": "chain-f", "Keys": )" +
           keys({"f1", "f2"}) + R"(,
       "MaxItemInChain": {"ItemKey": {"value": "f-top"}, "ConditionKey": {"value": ""}}},
      {"Name": "G", "Id": "chain-g", "Keys": )" +
           keys({"g1", "g2"}) + R"(},
      {"Name": "Stations", "Id": "chain-s", "Keys": )" +
           keys({"station", "station-2"}) + R"(}
    ]})";
}

// A file that can't be opened raises no error here: nothing is copied and the result is an empty
// string, which then goes to the caller's parser.
inline std::string ReadContent(const char* name) {
    std::ifstream file(TestSupport::SourcePath("content") / "configs" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The field rows of the content folder, by size.
inline std::string FieldId(const std::string& title) {
    using ZazeZode::Game::FieldKeys;
    // Titles are width and height in the form of the keys below, such as "4x5". A size that is not
    // listed makes at() throw std::out_of_range, so a mistyped title stops the test instead of
    // yielding an empty id.
    const std::map<std::string, std::string> ids = {
        {"3x4", FieldKeys::Field_3x4.ToString()}, {"3x5", FieldKeys::Field_3x5.ToString()},
        {"4x5", FieldKeys::Field_4x5.ToString()}, {"4x6", FieldKeys::Field_4x6.ToString()},
        {"5x6", FieldKeys::Field_5x6.ToString()}, {"5x7", FieldKeys::Field_5x7.ToString()}};
    return ids.at(title);
}

// Every service of other parts that the board calls, writing each call to the journal.
class Neighbours final : public Economy::IAvailabilityManager,
                         public Economy::IEnergyManager,
                         public Economy::IBuffsManager,
                         public IFeatsMilestoneCheckerService,
                         public IFeatsMilestoneManager,
                         public IProgressItemsManager,
                         public IItemsTimeManager,
                         public IOpenedItemsManager,
                         public IOpenedStationChainsManager,
                         public IChestsManager {
public:
    // The journal is held by reference, so it must outlive this object. The fixture declares its
    // journal ahead of the other members and clears it in place, which keeps the reference valid
    // over restarts.
    explicit Neighbours(Journal& journal) : journal_(journal) {}

    // Holds the text form of the open condition keys, for example "open-a" for the top of chain A.
    // Start makes a new Neighbours, so fill the set after Start. Inserting a key changes what
    // IsFeatureOpen answers but emits nothing; a test that needs the event must also push the key
    // into featureOpened.
    std::set<std::string> openFeatures;
    // Buff objects in force, by identity, with their count.
    std::map<const ZazeZode::Game::BaseBuffData*, int> buffs;
    // The merge info each timer started with.
    std::map<std::string, std::optional<MergeInfo>> timers;
    Platform::Subject<void> tierChanged;
    Platform::Subject<ZazeZode::Game::OpenConditionKey> featureOpened;

    bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& key) const override {
        return openFeatures.contains(key.ToString());
    }
    Platform::Observable<ZazeZode::Game::OpenConditionKey> OnOpenFeature() const override {
        return featureOpened;
    }
    void TryOpenEnergy(const ZazeZode::Game::MergeItemKey& key) override {
        journal_.push_back("energy " + key.ToString());
    }
    // Energy is granted whatever the key and amount, and this call leaves no journal entry, so a
    // test can't see from the journal that energy was spent.
    bool TryTakeEnergy(const ZazeZode::Game::EnergyKey&, int, const std::string&) override {
        return true;
    }
    void AddBuffs(const Economy::BuffList& list, bool isInitBuff) override {
        // Counting by address keeps two equal buffs from separate objects apart, while the same
        // object added twice has a count of 2 and needs two removals.
        for (const auto& buff : list) ++buffs[buff.get()];
        journal_.push_back(isInitBuff ? "buffs at start" : "buffs added");
    }
    void RemoveBuffs(const Economy::BuffList& list) override {
        for (const auto& buff : list) {
            // The entry is erased when its count returns to 0, so an empty map means that adds and
            // removals balanced. Removing a buff that was not added creates an entry at 0 and
            // takes it to -1, where it stays visible to the test.
            if (--buffs[buff.get()] == 0) buffs.erase(buff.get());
        }
        journal_.push_back("buffs removed");
    }
    // Values come back unchanged even while buffs are in force, so amounts in tests stay plain and
    // the effect of a buff item is checked through the buffs map.
    float CalculateBuff(std::type_index, float value,
                        const Economy::IBuffAdditionalInfo*) const override {
        return value;
    }
    // The concrete checker type decides the entry. A checker of another type, or a null one,
    // matches neither cast and writes nothing.
    void CheckFeat(std::shared_ptr<Economy::IFeatChecker> checker) override {
        if (auto* created = dynamic_cast<Economy::CreateItemsFeatChecker*>(checker.get())) {
            journal_.push_back("feat created " + created->ItemId +
                               (created->IsAlreadyOnBoard ? " (on board)" : ""));
        } else if (auto* merged = dynamic_cast<Economy::MergeItemsFeatChecker*>(checker.get())) {
            journal_.push_back("feat merged " + merged->ItemId);
        }
    }
    Platform::Observable<void> OnTierChanged() const override { return tierChanged; }
    int NumberTier() const override { return 1; }
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> TierReward() const override {
        return nullptr;
    }
    void SetTier(int) override {}
    void TrySetProgress(const ZazeZode::Game::MergeItemKey& key) override {
        journal_.push_back("progress " + key.ToString());
    }
    // The merge info is copied, so the entry stays valid after the caller's object is gone. An
    // empty optional means a timer started without merge info, whereas a missing key means that
    // none was started. A second call for the same item overwrites the first. The journal entry
    // carries no id, so look the item up in timers.
    void AddItem(const std::string& itemId, const MergeInfo* mergeInfo) override {
        timers[itemId] = mergeInfo ? std::optional<MergeInfo>(*mergeInfo) : std::nullopt;
        journal_.push_back("timer");
    }
    void OpenItem(const std::string& dataId) override { journal_.push_back("opened " + dataId); }
    void TryOpenChain(const ZazeZode::Game::MergeItemData& data) override {
        journal_.push_back("chain " + data.Id());
    }
    void AddChestItem(const std::string& itemId) override {
        journal_.push_back("chest counter " + itemId);
    }
    Platform::Task<std::optional<
        std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>>>>
    OpenChest(std::string chestId) override {
        journal_.push_back("chest opened " + chestId);
        co_return std::nullopt;
    }

private:
    Journal& journal_;
};

// Reports tutorials as disabled and as completed, so board code that asks sees a player past all
// of them. Of its methods, AddConditionParams alone writes to the journal.
class RecordingTutorial final : public ZazeZode::Core::ITutorialManager {
public:
    explicit RecordingTutorial(Journal& journal) : journal_(journal) {}
    void AddConditionParams() override { journal_.push_back("tutorial"); }
    Platform::Observable<ZazeZode::Core::TutorialKey> OnTutorialCompleted() const override {
        return {};
    }
    bool IsEnabled() const override { return false; }
    std::string TutorialInProgress() const override { return {}; }
    bool IsFirstTutorialCompleted() const override { return true; }
    bool IsTutorialCompleted(const ZazeZode::Core::TutorialKey&) const override { return true; }

private:
    Journal& journal_;
};

// Accepts every reward and grants nothing. The journal gets an entry from TakeRewards alone, with
// the length of the list and not its content: a list of one reward gives "rewards 1".
class RecordingRewards final : public ZazeZode::Adapters::Modules::Economy::IRewardsManager {
public:
    using IReward = ZazeZode::Adapters::Modules::Economy::IReward;
    using ITakeResult = ZazeZode::Adapters::Modules::Economy::ITakeResult;
    using TakeParamsList = ZazeZode::Adapters::Modules::Economy::TakeParamsList;
    using TakeResultList = ZazeZode::Adapters::Modules::Economy::TakeResultList;

    explicit RecordingRewards(Journal& journal) : journal_(journal) {}

    Platform::Observable<TakeResultList> OnTakeRewards() const override { return taken_; }
    bool CheckCanTakeReward(const std::shared_ptr<IReward>&) const override { return true; }
    double CalculateReward(const std::shared_ptr<IReward>&) const override { return 0; }
    // Completes with a null result and no journal entry, unlike the list version below.
    Platform::Task<std::shared_ptr<ITakeResult>> TakeReward(std::shared_ptr<IReward>,
                                                            TakeParamsList) override {
        co_return nullptr;
    }
    Platform::Task<TakeResultList> TakeRewards(std::vector<std::shared_ptr<IReward>> rewards,
                                               TakeParamsList) override {
        journal_.push_back("rewards " + std::to_string(rewards.size()));
        co_return TakeResultList{};
    }
    // Hands back the same object, so a reward keeps its identity through caching and can be
    // compared by pointer.
    std::shared_ptr<IReward> CacheReward(std::shared_ptr<IReward> reward) override {
        return reward;
    }

private:
    Journal& journal_;
    Platform::Subject<TakeResultList> taken_;
};

// A clock for the board: the first-launch flag, the time the game was closed, and unscaled
// frames the test passes.
class FixedChronometer final : public ZazeZode::Core::IChronometerManager {
public:
    explicit FixedChronometer(bool firstLaunch) : firstLaunch_(firstLaunch) {}

    // Start creates the clock with 0 here and runs the managers' Init before it returns, so a
    // value set afterwards is seen by later calls of OfflineTime, not by that start-up.
    std::int64_t offlineTime = 0;

    // Emits one frame of the given length to the subscribers of OnUnscaledTick. Nothing is added
    // up: the time getters keep their fixed values however many frames pass.
    void Pass(float seconds) { unscaled_.OnNext(seconds); }

    ZazeZode::Common::PLong ActualTime() const override { return 0; }
    ZazeZode::Common::DateTime ActualDate() const override { return {}; }
    ZazeZode::Common::PLong TotalTime() const override { return 0; }
    ZazeZode::Common::PLong PlayingTime() const override { return 0; }
    ZazeZode::Common::PLong SessionTime() const override { return 0; }
    ZazeZode::Common::PLong OfflineTime() const override { return offlineTime; }
    ZazeZode::Common::PLong SessionCount() const override { return 1; }
    float DeltaTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0; }
    float UnscaledDeltaTime() const override { return 0; }
    float TimeScale() const override { return 1; }
    bool IsFirstLaunch() const override { return firstLaunch_; }
    Platform::Observable<void> OnSecondPassed() const override { return none_; }
    // Shares one subject with OnFixedTick and OnChangeTimeScale. Nothing in this class emits on
    // it, so of all the streams here OnUnscaledTick is the one that moves.
    Platform::Observable<float> OnTick() const override { return ticks_; }
    Platform::Observable<float> OnFixedTick() const override { return ticks_; }
    Platform::Observable<float> OnUnscaledTick() const override { return unscaled_; }
    Platform::Observable<float> OnChangeTimeScale() const override { return ticks_; }
    void SetTimeScale(float) override {}
    void Tick() override {}
    void FixedTick() override {}

private:
    bool firstLaunch_;
    Platform::Subject<void> none_;
    Platform::Subject<float> ticks_;
    Platform::Subject<float> unscaled_;
};

// Saved texts of the board's states, by save key.
using SavedBoard = std::map<std::string, std::string>;

// A test calls Start before it touches any board object, and may call it again to relaunch.
// Googletest makes a new fixture for each test, so design data, journal and board are not shared
// between tests.
class BoardTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        ZazeZode::Core::Registry designData;
        // The registry is local and ends with SetUp. The three configs loaded below are the
        // fixture's own objects, not ones resolved from it.
        ZazeZode::Game::GameDataRegistration::Register(designData);
        merge_->LoadFromJSON(MergeConfigText());
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs on design
        // data that failed to load.
        ASSERT_TRUE(Run(merge_->Init()).Success());
        chains_->LoadFromJSON(ChainsConfigText());
        ASSERT_TRUE(Run(chains_->Init()).Success());
        fields_->LoadFromJSON(ReadContent("FieldsConfig.json"));
        ASSERT_TRUE(Run(fields_->Init()).Success());
    }

    // Turns the loop by hand until the task is done, which lets a test use asynchronous code in
    // straight lines. The task is taken by value, so this frame keeps it alive while the loop
    // runs.
    ZazeZode::Common::Utils::AsyncResult<> Run(
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A fresh container, its states read from the saved texts as the save module does, then
    // started as the game starts its managers. With the tutorial and rewards services unless
    // told otherwise.
    void Start(const SavedBoard& saved = {}, bool firstLaunch = true, bool withRewards = true) {
        journal.clear();
        // The old slots and merge manager live on through the fixture's pointers until they are
        // replaced further down. Dropping the subscriptions first keeps their events out of the
        // new run's journal.
        subscriptions_.Clear();
        container_.reset();
        neighbours = std::make_shared<Neighbours>(journal);
        Platform::ContainerBuilder builder;
        // The configs are the same objects in every Start. A relaunch therefore changes the states
        // and services but not the design data.
        builder.RegisterInstance(merge_);
        builder.RegisterInstance(chains_);
        builder.RegisterInstance(fields_);
        // One object answers for all ten interfaces, so calls to different services land in the
        // journal in their true order, and a test can inspect them through one pointer.
        builder.RegisterInstance(neighbours)
            .As<Economy::IAvailabilityManager, Economy::IEnergyManager, Economy::IBuffsManager,
                IFeatsMilestoneCheckerService, IFeatsMilestoneManager, IProgressItemsManager,
                IItemsTimeManager, IOpenedItemsManager, IOpenedStationChainsManager,
                IChestsManager>();
        builder.RegisterInstance(std::make_shared<FixedChronometer>(firstLaunch))
            .As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(std::make_shared<RecordingTutorial>(journal))
            .As<ZazeZode::Core::ITutorialManager>();
        if (withRewards) {
            builder.RegisterInstance(std::make_shared<RecordingRewards>(journal))
                .As<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
        }
        // The game's order.
        builder.Register<SlotsManager>();
        builder.Register<SlotsState>();
        builder.Register<MergeManager>();
        builder.Register<ChestItemCreator>().As<IItemCreator>();
        builder.Register<EnemyItemCreator>().As<IItemCreator>();
        builder.Register<MergeItemCreator>().As<IItemCreator>();
        builder.Register<StationItemCreator>().As<IItemCreator>();
        builder.Register<StorageItemCreator>().As<IItemCreator>();
        builder.Register<ItemsFactory>();
        builder.Register<ItemStorageService>();
        builder.Register<ItemStorageState>();
        container_ = builder.Build();

        // The states are loaded and initialized before any manager's Init runs, so the managers
        // start on the restored board and not on an empty one.
        slotsState = container_->Resolve<SlotsState>();
        storageState = container_->Resolve<ItemStorageState>();
        for (ZazeZode::Core::BaseSavable* state :
             std::initializer_list<ZazeZode::Core::BaseSavable*>{slotsState.get(),
                                                                 storageState.get()}) {
            auto text = saved.find(state->SaveKey());
            // A state without a saved text skips Deserialize and goes straight to Init, as on a
            // new game. To play a relaunch, pass the result of Save and set firstLaunch to false,
            // since it defaults to true.
            if (text != saved.end()) state->Deserialize(text->second);
            Platform::Task<> init = state->Init();
            EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        slots = container_->Resolve<SlotsManager>();
        mergeManager = container_->Resolve<MergeManager>();
        factory = container_->Resolve<ItemsFactory>();
        storage = container_->Resolve<ItemStorageService>();
        // The raw pointers are valid because the fixture's shared pointers above own the managers.
        // Their order here is the order of both passes below.
        const std::vector<ZazeZode::Core::IManager*> managers = {slots.get(), mergeManager.get(),
                                                                 factory.get(), storage.get()};
        for (ZazeZode::Core::IManager* manager : managers) {
            // A fatal failure here leaves Start but not the test that called it, so the test body
            // goes on with a partly started board unless it checks for the failure.
            ASSERT_TRUE(Run(manager->Init()).Success());
        }
        // A separate pass: every manager has finished Init before the first PostInit, so a
        // PostInit may rely on the other managers being initialized.
        for (ZazeZode::Core::IManager* manager : managers) {
            ASSERT_TRUE(Run(manager->PostInit()).Success());
        }
        Follow();
        journal.clear();
    }

    SavedBoard Save() const {
        // The keys are the ones Start looks up, so the map can be handed straight back to it. The
        // texts are copies and survive the restart that replaces the states.
        return {{slotsState->SaveKey(), slotsState->Serialize()},
                {storageState->SaveKey(), storageState->Serialize()}};
    }

    // The slot of the given index.
    SlotId Slot(int index) const { return slots->FieldSlots().at(index).SlotId(); }
    // The started container, for services built from it.
    Platform::IObjectResolver& Resolver() const { return *container_; }
    // A new item of the kind in the slot of the index; its instance id.
    std::string Put(const std::string& kind, int index) {
        // The item goes through the board's own factory, so the calls and events it causes are
        // written to the journal. Clear the journal after the set-up if a test compares just the
        // later entries.
        std::optional<ItemSaveData> item = factory->CreateItem(kind, Slot(index), {}, nullptr);
        EXPECT_TRUE(item) << kind << " in slot " << index;
        // When the factory refuses, the failure is recorded, the test goes on and the id is empty.
        return item ? item->Id : std::string();
    }
    // The kind in the slot of the index, or "-" for a free slot.
    std::string KindAt(int index) const {
        // Reads the slot and the storage separately, so a mismatch between them shows up: an item
        // id that the storage does not know gives "unregistered " and that id, where a registered
        // item gives its kind, such as "a2".
        const SlotSaveData& slot = slots->FieldSlots().at(index);
        if (slot.IsEmpty()) return "-";
        const ItemSaveData* item = storage->GetItem(slot.ItemId());
        return item ? item->DataId : "unregistered " + slot.ItemId();
    }

    Journal journal;
    std::shared_ptr<Neighbours> neighbours;
    std::shared_ptr<SlotsState> slotsState;
    std::shared_ptr<ItemStorageState> storageState;
    std::shared_ptr<SlotsManager> slots;
    std::shared_ptr<MergeManager> mergeManager;
    std::shared_ptr<ItemsFactory> factory;
    std::shared_ptr<ItemStorageService> storage;
    Platform::LogCapture log_;

private:
    // The slots' and merges' events, in the journal with the index of their slot.
    void Follow() {
        subscriptions_.Add(slots->OnCreateItem().Subscribe([this](const CreateItemInfo& info) {
            journal.push_back("created in " + std::to_string(info.TargetSlotId.Index));
        }));
        subscriptions_.Add(
            slots->OnRemoveItem().Subscribe([this](const SlotsManager::RemoveItemEvent& event) {
                journal.push_back("removed from " + std::to_string(event.first.Index));
            }));
        subscriptions_.Add(
            slots->OnChangeField().Subscribe([this] { journal.push_back("field changed"); }));
        subscriptions_.Add(mergeManager->OnMerge().Subscribe([this](const SlotId& slot) {
            journal.push_back("merged in " + std::to_string(slot.Index));
        }));
    }

    std::shared_ptr<ZazeZode::Game::MergeConfig> merge_ =
        std::make_shared<ZazeZode::Game::MergeConfig>();
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> chains_ =
        std::make_shared<ZazeZode::Game::ItemChainsConfig>();
    std::shared_ptr<ZazeZode::Game::FieldsConfig> fields_ =
        std::make_shared<ZazeZode::Game::FieldsConfig>();
    // Emptied and filled again by each Start. At the end of the test it goes before the slots and
    // the merge manager it is subscribed to, as those are declared earlier.
    Platform::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Container> container_;
};

}  // namespace Tarnwell::Game::Board::Tests
