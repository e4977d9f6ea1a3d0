// The bunker's progression: score additions that complete levels with their rewards and carry
// the rest over, one level-up alert per addition, the top of the ladder, additions that
// overlap, the level change and its followers, and the features of earlier levels after a
// restart.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/composition/Registry.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/LevelUpParams.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/progression/ProgressionState.h"
#include "game/data/GameDataRegistration.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/conditions/OpenConditionsConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/milestones/MilestoneConfig.h"
#include "game/data/rewards/Currency.h"
#include "game/data/stations/StationsConfig.h"
#include "game/economy/availability/AvailabilityState.h"
#include "game/economy/milestones/MilestoneState.h"
#include "game/economy/offers/IOffersManager.h"
#include "game/economy/offers/StorageTriggerInfo.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/json/Json.h"
#include "platform/log/LogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/RecordingRewardsManager.h"
#include "tests/support/RecordingScreenSystem.h"
#include "tests/support/ServiceDoubles.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

using Journal = std::vector<std::string>;
using ZazeZode::Game::ScreenKeys;

// Returns array elements without the surrounding brackets, so LadderText can drop the text
// straight into a Rewards list. The level's name becomes the key of a Currency reward of amount 1,
// which is how Paid later tells which level a grant belonged to.
std::string Reward(const std::string& level, const std::string& feature) {
    std::string rewards = R"({"$type": "ZazeZode.Game.Currency, ZazeZode.Game",
        "CurrencyKey": {"value": ")" +
                          level + R"("}, "Amount": 1})";
    // The leading comma belongs to the second element, so an empty feature leaves a list of one
    // reward. The currency has to stay first, because Paid reads element 0 of each grant.
    if (!feature.empty()) {
        rewards += R"(, {"$type": "ZazeZode.Game.OpenConditionReward, ZazeZode.Game",
            "OpenConditionKey": {"value": ")" +
                   feature + R"("}})";
    }
    return rewards;
}

// Four levels: leaving the first takes 100, the second 99.5, the third 50, the last 30. The
// first two levels' rewards open a feature each.
std::string LadderText() {
    // The threshold arrives as text and goes into the JSON as written, which lets 99.5 stand
    // beside whole numbers.
    auto row = [](int level, const char* threshold, const std::string& rewards) {
        return R"({"KrakenLevel": )" + std::to_string(level) + R"(, "ScoreToNextLevel": )" +
               threshold + R"(, "Rewards": [)" + rewards + "]}";
    };
    return R"({"ProgressLevels": [)" + row(1, "100", Reward("L1", "feature-1")) + ", " +
           row(2, "99.5", Reward("L2", "feature-2")) + ", " + row(3, "50", Reward("L3", "")) +
           ", " + row(4, "30", Reward("L4", "")) + "]}";
}

// The names here have to match the other texts: "milestones" is the condition kMilestones asks
// for, and feature-1 and feature-2 are the keys that the rewards of levels 1 and 2 open.
constexpr const char* kConditions = R"({"OpenConditions": [
    {"Name": "milestones", "Id": "milestones", "IsFastShowed": true},
    {"Name": "feature-1", "Id": "feature-1", "IsFastShowed": true},
    {"Name": "feature-2", "Id": "feature-2", "IsFastShowed": true}]})";

// One wish slot per level and no wishes: a level change only makes the slots.
constexpr const char* kMilestones = R"({"OpenCondition": {"value": "milestones"},
    "MilestoneLevels": [{"KrakenLevel": 1}, {"KrakenLevel": 2}, {"KrakenLevel": 3},
                        {"KrakenLevel": 4}]})";

// Writes into the fixture's journal instead of checking feats, so a test can compare the moment of
// the call with the events around it. It holds a reference, so the journal has to outlive the
// container that owns this object.
class JournalFeats final : public IFeatsMilestoneCheckerService {
public:
    explicit JournalFeats(Journal& journal) : journal_(journal) {}
    void CheckFeat(std::shared_ptr<Economy::IFeatChecker> checker) override {
        journal_.push_back("feat " + std::to_string(static_cast<int>(checker->FeatType())));
    }

private:
    Journal& journal_;
};

class JournalOffers final : public Economy::IOffersManager {
public:
    explicit JournalOffers(Journal& journal) : journal_(journal) {}
    void TryActivateOffer(const Economy::OfferTriggerInfo& info) override {
        // Casting the address gives null for another kind of trigger info, where casting the
        // reference would throw. Such an offer shows up as "offer ?" and fails the journal
        // comparison.
        const auto* level = dynamic_cast<const Economy::StorageTriggerInfo*>(&info);
        journal_.push_back(level ? "offer level " + std::to_string(level->Level) : "offer ?");
    }

private:
    Journal& journal_;
};

// An item registry in which each lookup finds nothing, enough for a container whose tests have no
// board.
class NoItems final : public IItemStorageService {
public:
    const ItemSaveData* GetItem(std::string_view) const override { return nullptr; }
    const ZazeZode::Game::MergeItemData* GetItemData(std::string_view) const override {
        return nullptr;
    }
};

// Saved texts by save key.
using SavedStates = std::map<std::string, std::string>;

// Runs the real progression, milestone and availability classes in one container, with recording
// doubles for rewards, screens and analytics. The three configs are loaded once per test and
// shared by each Start, so a second Start acts as a restart: only the saved texts passed to it
// carry over.
class ProgressionManagerTest : public TestSupport::LoopTest {
protected:
    void SetUp() override {
        ZazeZode::Core::Registry designData;
        // Registration comes before the first load because the ladder's rewards are named by their
        // $type.
        ZazeZode::Game::GameDataRegistration::Register(designData);
        ladder_->LoadFromJSON(LadderText());
        conditions_->LoadFromJSON(kConditions);
        ASSERT_TRUE(Run(conditions_->Init()).Success());
        milestones_->LoadFromJSON(kMilestones);
        ASSERT_TRUE(Run(milestones_->Init()).Success());
    }

    // Pumps the loop until the task ends and hands back its result. The task is taken by value, so
    // it stays alive while the loop runs.
    ZazeZode::Common::Utils::AsyncResult<> Run(
        Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
        return task.Result();
    }

    // A fresh container whose states are read from the texts, started as the game starts.
    void Start(const SavedStates& saved = {}) {
        // The old subscriptions and container go first, so that the journal cleared below takes no
        // late entries from them.
        subscriptions_.Clear();
        container_.reset();
        journal.clear();
        // New recorders for each start: a loop of cases then counts only the grants, screens and
        // events of its own case.
        rewards = std::make_shared<TestSupport::RecordingRewardsManager>();
        screens = std::make_shared<TestSupport::RecordingScreenSystem>();
        analytics = std::make_shared<TestSupport::RecordingAnalytics>();
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(ladder_);
        builder.RegisterInstance(conditions_);
        builder.RegisterInstance(milestones_);
        builder.RegisterInstance(std::make_shared<ZazeZode::Game::StationsConfig>());
        builder.RegisterInstance(std::make_shared<ZazeZode::Game::ItemChainsConfig>());
        builder.RegisterInstance(rewards)
            .As<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
        builder.RegisterInstance(screens).As<ZazeZode::Core::IScreenSystem>();
        builder.RegisterInstance(analytics).As<ZazeZode::Core::IAnalyticsManager>();
        builder.RegisterInstance(std::make_shared<JournalFeats>(journal))
            .As<IFeatsMilestoneCheckerService>();
        builder.RegisterInstance(std::make_shared<JournalOffers>(journal))
            .As<Economy::IOffersManager>();
        builder.RegisterInstance(std::make_shared<NoItems>()).As<IItemStorageService>();
        // The game's order.
        builder.Register<ZazeZode::Game::GameAnalyticsManager>();
        builder.Register<Economy::MilestoneManager>();
        builder.Register<Economy::MilestoneState>();
        builder.Register<ProgressionManager>();
        builder.Register<ProgressionState>();
        builder.Register<Economy::AvailabilityManager>();
        builder.Register<Economy::AvailabilityState>();
        container_ = builder.Build();

        // Has to be resolved before the loop below, since States reads this field rather than
        // asking the container.
        state = container_->Resolve<ProgressionState>();
        availability = container_->Resolve<Economy::AvailabilityManager>();
        for (ZazeZode::Core::BaseSavable* each : States()) {
            auto text = saved.find(each->SaveKey());
            // A state without a saved text keeps the values it was built with, as in a new game.
            // Where there is a text, it is read before Init, so Init already sees the restored
            // values.
            if (text != saved.end()) each->Deserialize(text->second);
            Platform::Task<> init = each->Init();
            EXPECT_TRUE(RunUntil([&] { return init.IsCompleted(); }));
        }
        // The managers are initialised after all three states, so they start from restored data.
        milestoneManager = container_->Resolve<Economy::MilestoneManager>();
        manager = container_->Resolve<ProgressionManager>();
        for (ZazeZode::Core::IManager* each : std::initializer_list<ZazeZode::Core::IManager*>{
                 milestoneManager.get(), manager.get(), availability.get()}) {
            ASSERT_TRUE(Run(each->Init()).Success());
        }
        // Subscribing after the Init calls keeps whatever these three streams report during
        // startup out of the journal. The order of entries is then the order in which the level
        // change tells its followers.
        subscriptions_.Add(milestoneManager->OnMilestoneChanged().Subscribe(
            [this] { journal.push_back("milestones"); }));
        subscriptions_.Add(
            manager->OnLevelChanged().Subscribe([this] { journal.push_back("level changed"); }));
        subscriptions_.Add(
            manager->OnScoreChanged().Subscribe([this] { journal.push_back("score changed"); }));
    }

    // Produces the same key-to-text map that Start accepts, so Start(Save()) is a full restart.
    SavedStates Save() const {
        SavedStates saved;
        for (ZazeZode::Core::BaseSavable* each : States()) {
            saved[each->SaveKey()] = each->Serialize();
        }
        return saved;
    }
    // Gives a text for the progression alone. Milestones and availability start without one, so
    // any feature found open after Start(At(3, 0)) was opened from the level and not read from a
    // save.
    static SavedStates At(int level, int score) {
        return {{"ProgressionState", R"({"score": )" + std::to_string(score) + R"(, "level": )" +
                                         std::to_string(level) + "}"}};
    }

    // The level each grant paid for, by its currency key.
    std::vector<std::string> Paid() const {
        std::vector<std::string> paid;
        for (const auto& grant : rewards->granted) {
            // Element 0 is the currency written by Reward. Any other kind of reward there gives
            // "?" and makes the comparison fail, and at() throws on an empty grant.
            const auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(grant.at(0).get());
            paid.push_back(currency ? currency->CurrencyKey.ToString() : "?");
        }
        return paid;
    }
    // The old level of each level-up alert.
    std::vector<int> Alerts() const {
        std::vector<int> levels;
        for (const auto& record :
             screens->ParamsOf<LevelUpParams>(ScreenKeys::AlertOrder::LevelUp)) {
            // An alert shown without its parameters is recorded as -1, which no expected list
            // contains.
            levels.push_back(record ? record->Level : -1);
        }
        return levels;
    }
    long Count(const std::string& entry) const {
        return std::count(journal.begin(), journal.end(), entry);
    }

    // Declared first and therefore destroyed last: the doubles and the subscriptions below write
    // into it by reference.
    Journal journal;
    std::shared_ptr<TestSupport::RecordingRewardsManager> rewards;
    std::shared_ptr<TestSupport::RecordingScreenSystem> screens;
    std::shared_ptr<TestSupport::RecordingAnalytics> analytics;
    std::shared_ptr<ProgressionState> state;
    std::shared_ptr<Economy::AvailabilityManager> availability;
    std::shared_ptr<Economy::MilestoneManager> milestoneManager;
    std::shared_ptr<ProgressionManager> manager;
    Platform::LogCapture log_;

private:
    // The raw pointers stay valid because the container keeps the states it resolves. Loading and
    // saving both walk this list, so a state left out would be neither restored nor written.
    std::vector<ZazeZode::Core::BaseSavable*> States() const {
        return {container_->Resolve<Economy::MilestoneState>().get(), state.get(),
                container_->Resolve<Economy::AvailabilityState>().get()};
    }

    std::shared_ptr<ZazeZode::Game::ProgressionConfig> ladder_ =
        std::make_shared<ZazeZode::Game::ProgressionConfig>();
    std::shared_ptr<ZazeZode::Game::OpenConditionsConfig> conditions_ =
        std::make_shared<ZazeZode::Game::OpenConditionsConfig>();
    std::shared_ptr<ZazeZode::Game::MilestoneConfig> milestones_ =
        std::make_shared<ZazeZode::Game::MilestoneConfig>();
    Platform::CompositeDisposable subscriptions_;
    std::shared_ptr<Platform::Container> container_;
};

// Each case starts from a given level and score, makes one addition and checks the state, the
// payments, the alerts and the events. For 250 points at level 1 the thresholds come off in turn:
// 250 - 100 = 150, 150 - 99 = 51, 51 - 50 = 1, which ends at level 4 with a score of 1.
TEST_F(ProgressionManagerTest, AScoreAdditionCompletesLevelsAndCarriesTheRestOver) {
    // A score event comes from the addition and from each level change, so three levels give 1 + 3
    // = 4. The alert carries the level before the addition, hence {1} after three levels. At level
    // 4 the score reaching 30 pays L4 but is not reduced, as there is no next level. Once the
    // score stands past 30, a further 5 points are stored without payment or event.
    const struct {
        const char* name;
        int level, score, added;
        int levelAfter, scoreAfter;
        std::vector<std::string> paid;
        std::vector<int> alerts;
        long levelEvents, scoreEvents;
    } cases[] = {
        {"below the threshold", 1, 0, 30, 1, 30, {}, {}, 0, 1},
        {"one level", 1, 90, 30, 2, 20, {"L1"}, {1}, 1, 2},
        {"three levels, one alert", 1, 0, 250, 4, 1, {"L1", "L2", "L3"}, {1}, 3, 4},
        {"a threshold of 99.5 takes 99", 2, 0, 100, 3, 1, {"L2"}, {2}, 1, 2},
        {"the last level's threshold", 4, 0, 40, 4, 40, {"L4"}, {}, 0, 1},
        {"into the last level and through it", 3, 0, 90, 4, 40, {"L3", "L4"}, {}, 1, 2},
        {"past the last threshold", 4, 40, 5, 4, 45, {}, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(At(c.level, c.score));
        // With hold off the grants end at once, so the whole addition is finished when the checks
        // below run.
        manager->AddScore(c.added);
        EXPECT_EQ(manager->Level(), c.levelAfter);
        EXPECT_EQ(manager->Score(), c.scoreAfter);
        EXPECT_EQ(Paid(), c.paid);
        EXPECT_EQ(Alerts(), c.alerts);
        for (const auto& shown : screens->shown) EXPECT_FALSE(shown.fast);
        EXPECT_EQ(Count("level changed"), c.levelEvents);
        EXPECT_EQ(Count("score changed"), c.scoreEvents);
        // Analytics gets one event per level reached, not one per addition.
        EXPECT_EQ(analytics->events.size(), static_cast<std::size_t>(c.levelEvents));
    }
}

// Holds the grants open to place a second addition inside the first. Were both tested against the
// level at the time of the call, 100 + 150 would pass level 1's threshold again and L1 would be
// paid twice.
TEST_F(ProgressionManagerTest, AnAdditionDuringAnotherWaitsForItAndTestsTheThresholdAgain) {
    Start();
    rewards->hold = true;
    manager->AddScore(100);
    // This call returns with its 150 points still waiting, while the first addition has stored its
    // 100 and waits for L1's grant.
    manager->AddScore(150);
    EXPECT_EQ(Paid(), std::vector<std::string>{"L1"});
    EXPECT_EQ(manager->Score(), 100) << "the second waits for the first";

    // Ending L1's grant moves to level 2 with a score of 0 and shows the first alert. The waiting
    // addition then brings 150, which passes 99 and starts L2's grant. That one is held too, so
    // level 2 and 150 are still visible.
    rewards->Release();
    EXPECT_EQ(Paid(), (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->Score(), 150);
    EXPECT_EQ(Alerts(), std::vector<int>{1});

    // The first release ends L2's grant: 150 - 99 = 51 at level 3, enough for 50, so L3's grant
    // begins. The second ends that one and leaves 1 at level 4. The two levels belong to one
    // addition and share the alert for old level 2.
    rewards->Release();
    rewards->Release();
    EXPECT_EQ(rewards->Waiting(), 0U);
    EXPECT_EQ(Paid(), (std::vector<std::string>{"L1", "L2", "L3"})) << "each level paid once";
    EXPECT_EQ(manager->Level(), 4);
    EXPECT_EQ(manager->Score(), 1);
    EXPECT_EQ(Alerts(), (std::vector<int>{1, 2}));

    manager->AddScore(10);
    EXPECT_EQ(manager->Score(), 11) << "additions run again at once";
}

// The addition is cut off while its grant is open, and the grant ends only when a new game is
// running.
TEST_F(ProgressionManagerTest, AGrantEndingAfterTheManagerWentAwayTouchesNothing) {
    Start();
    rewards->hold = true;
    manager->AddScore(100);
    // Start replaces the rewards field, so this copy keeps the old recorder and its held grant
    // within reach.
    std::shared_ptr<TestSupport::RecordingRewardsManager> held = rewards;
    // The fixture's own references would keep the old managers alive until Start assigns the new
    // ones, and the case needs them gone earlier.
    manager.reset();
    milestoneManager.reset();
    Start();
    held->Release();
    // The state belongs to the second start. The 100 points and the level of the first must not
    // turn up in it.
    EXPECT_EQ(state->Level(), 1);
    EXPECT_EQ(state->Score(), 0);
}

TEST_F(ProgressionManagerTest, ALevelChangeTellsQuestsMilestonesViewsAnalyticsAndOffersInTurn) {
    Start(At(2, 30));
    // The milestones have to be open for the level change to report them. The journal is cleared
    // afterwards, so that entries made by the opening do not mix with those of SetLevel.
    availability->OpenFeature(ZazeZode::Game::OpenConditionKey("milestones"));
    journal.clear();
    manager->SetLevel(3);
    EXPECT_EQ(journal,
              (Journal{"feat 0", "milestones", "level changed", "score changed", "offer level 3"}));
    EXPECT_EQ(manager->Score(), 0) << "30 less the old level's 99";
    ASSERT_EQ(analytics->EventNames(), std::vector<std::string>{"levelup_bunker"});
    // The new level, as text, is a key among the event's parameters.
    EXPECT_TRUE(analytics->events[0].parameters.contains("3"));

    // The score is already 0 here. Setting 10 first makes the 0 below a result of the level
    // change.
    manager->SetScore(10);
    manager->SetLevel(1);
    EXPECT_EQ(manager->Score(), 0) << "a level set lower by hand leaves no negative score";
}

// Level 3 means that levels 1 and 2 are complete, so both features are open. At level 2 only the
// first level is complete, so feature-2 has to stay closed.
TEST_F(ProgressionManagerTest, AfterARestartTheFeaturesOfEarlierLevelsAreOpen) {
    Start(At(3, 0));
    EXPECT_TRUE(availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey("feature-1")));
    EXPECT_TRUE(availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey("feature-2")));
    Start(At(2, 0));
    EXPECT_TRUE(availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey("feature-1")));
    EXPECT_FALSE(availability->IsFeatureOpen(ZazeZode::Game::OpenConditionKey("feature-2")));
    EXPECT_TRUE(manager->IsAvailable());
}

TEST_F(ProgressionManagerTest, ScoreAndLevelComeBackAfterARestartInTheirJsonForm) {
    Start(At(1, 90));
    manager->AddScore(30);
    const SavedStates saved = Save();
    // Comparing parsed values leaves out key order and spacing. The numbers are 90 + 30 - 100 = 20
    // at level 2.
    EXPECT_EQ(Platform::Json::Parse(saved.at("ProgressionState")),
              Platform::Json::Parse(R"({"score": 20, "level": 2})"));
    Start(saved);
    // Here the raw texts are compared: loading a save and writing it again changes nothing.
    EXPECT_EQ(Save().at("ProgressionState"), saved.at("ProgressionState"));
    EXPECT_EQ(manager->Level(), 2);
    EXPECT_EQ(manager->Score(), 20);
    EXPECT_TRUE(log_.Texts(Platform::LogLevel::Error).empty());
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests
