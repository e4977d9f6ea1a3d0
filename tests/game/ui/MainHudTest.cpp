// The main screen's goal widgets on the shipped design data, inside the shipped screen: the
// bunker's level bar following the score and its last level, the quests strip through
// progress, completion and paging, the progress-item and milestone strips with their paging
// and texts, the quests' wording, and the info block's scale following selection and drag.
#include <gtest/gtest.h>

#include "game/board/model/progress/ProgressItemsManager.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/StartDrag.h"
#include "game/board/scene/items/MergeItemController.h"
#include "game/data/feats/BonusByEquipmentsData.h"
#include "game/data/feats/MergeItemsFeatData.h"
#include "game/data/feats/OpenChestFeatData.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/progress/ProgressItemsConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/economy/feats/FeatsMilestoneState.h"
#include "game/economy/feats/IFeatChecker.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/ui/feats/FeatDescriptionUtils.h"
#include "game/ui/mainscreen/BunkerProgressController.h"
#include "game/ui/mainscreen/MainInfoController.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/mainscreen/MilestoneController.h"
#include "game/ui/mainscreen/ProgressesController.h"
#include "game/ui/mainscreen/QuestsController.h"
#include "game/ui/mainscreen/RewardMilestoneItem.h"
#include "game/ui/progressitems/ProgressItemsScreenParams.h"
#include "tests/game/ui/UiWorld.h"
#include "tests/game/ui/WidgetsFixture.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using namespace Main;
using ZazeZode::Game::ScreenKeys;

// Moves every open feat of one kind by one step.
class StepChecker final : public Economy::IFeatChecker {
public:
    // The type given here is both the kind the checker reports and the only one it accepts, so one
    // instance steps one kind of feat. The state is shared with the game, since progress is
    // written through it.
    StepChecker(std::shared_ptr<Economy::FeatsMilestoneState> state, ZazeZode::Game::FeatType type)
        : state_(std::move(state)), type_(type) {}
    ZazeZode::Game::FeatType FeatType() const override { return type_; }
    void Inject(Platform::IObjectResolver&) override {}
    // Neither method looks at the feat: InitializeCheck answers no and Check answers yes whatever
    // the save data holds. The feat kind is thus the checker's only filter.
    bool InitializeCheck(const Economy::FeatMilestoneSaveData&) override { return false; }
    bool Check(const Economy::FeatMilestoneSaveData&) override { return true; }
    // The step is relative to the progress in the record passed in, so repeated calls add up:
    // three steps take a feat from 0 to 3. The value goes through the state, not into the const
    // record.
    void Progress(const Economy::FeatMilestoneSaveData& feat) override {
        state_->SetProgressFeat(feat, feat.Progress + 1.0f);
    }
    bool IsCompatible(ZazeZode::Game::FeatType type) const override { return type == type_; }

private:
    std::shared_ptr<Economy::FeatsMilestoneState> state_;
    ZazeZode::Game::FeatType type_;
};

// Fixture that starts a game and builds the whole main screen for each test. A test then fetches
// its widget by node path and calls Init itself, so only the widget under test is started by the
// test body.
class MainHudTest : public UiWorld {
protected:
    // The order matters: the base is set up first, then the game starts with the extra
    // registrations, and the screen comes last, so that they are in place when its prefab is
    // built.
    void SetUp() override {
        UiWorld::SetUp();
        StartGame({}, [this](Platform::ContainerBuilder& builder) {
            // The container gets the very object the fixture holds, which lets a test end the
            // screen's subscriptions by calling OnScreenStartHide on it.
            builder.RegisterInstance(disposables);
            // The reward views' adapters read the player's currencies.
            builder.RegisterInstance(std::make_shared<Wallet>())
                .As<ZazeZode::Core::ICurrencyManager,
                    ZazeZode::Adapters::Modules::Economy::IPricesManager>();
        });
        screen = &Make<MainScreen>("prefabs/screens/MainScreen");
    }
    // Looks the node up by its path under the screen and throws if the node or the component is
    // missing. A renamed node in the prefab therefore fails the test with its path instead of
    // dereferencing null.
    template <class T>
    T& Widget(const std::string& path) {
        Platform::Node* node = screen->GetNode().Find(path);
        if (node == nullptr) throw std::runtime_error("no node " + path);
        T* component = node->GetComponent<T>();
        if (component == nullptr) throw std::runtime_error("no component on " + path);
        return *component;
    }
    // An unset label reads as an empty string, so an expected "" does not prove that the label
    // exists.
    static std::string Text(const Platform::ComponentRef<Platform::TextLabel>& label) {
        return label.Get() ? label.Get()->Text() : std::string();
    }
    // Reads the node's own active flag, not that of its parents: a widget can count as shown under
    // a hidden parent. An unset reference counts as hidden.
    template <class T>
    static bool Shown(const Platform::ComponentRef<T>& ref) {
        return ref.Get() && ref.Get()->GetNode().ActiveSelf();
    }
    static bool Shown(const Platform::NodeRef& ref) { return ref.Get() && ref.Get()->ActiveSelf(); }
    // Counts the matching entries in the recorded shows so far, whichever button caused them. The
    // number is a running total within one test, not the number of screens open now.
    std::size_t ShownCount(const ZazeZode::Core::ScreenKey& key) const {
        std::size_t count = 0;
        for (const auto& show : screens->shown) count += show.key.Equals(key) ? 1 : 0;
        return count;
    }

    // Created with the fixture object, before SetUp runs, because SetUp registers it in the
    // container.
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> disposables =
        std::make_shared<ZazeZode::UI::ScreenDisposables>();
    // Null until SetUp has built the screen; Widget dereferences it without a check. The pointer
    // does not own the screen.
    MainScreen* screen = nullptr;
};

TEST_F(MainHudTest, TheLevelBarFollowsTheScoreUpToTheLastLevelsMax) {
    auto& bar = Widget<BunkerProgressController>("Info/Container/BunkerProgress");
    Platform::Task<> started = bar.Init();
    Finish(started);
    EXPECT_EQ(Text(bar.levelText), "Level 1");
    EXPECT_EQ(Text(bar.progressText), "0/10");

    auto progression = Get<Board::ProgressionManager>();
    // With 10 points needed for the next level, a score of 4 reads "4/10" and puts the slider at 4
    // / 10 = 0.4. A second is played first so the bar has time to catch up with the score.
    progression->AddScore(4);
    Seconds(1.0);
    EXPECT_EQ(Text(bar.progressText), "4/10");
    EXPECT_FLOAT_EQ(bar.progressSlider.Get()->Value(), 0.4f);

    // At the last level a score at the threshold fills the bar and shows the max text.
    int last = 1;
    while (!progression->IsLastLevel(last)) ++last;
    // The last level is found by asking the progression from 1 upwards, so the test holds for any
    // length of the level table. The level is set first, then the score is raised to exactly that
    // level's own threshold.
    progression->SetLevel(last);
    progression->SetScore(static_cast<int>(progression->GetLevelData(last)->ScoreToNextLevel));
    // The view is refreshed by hand and checked with no time played in between, so text and slider
    // must already be final when this call returns.
    bar.UpdateView(true);
    EXPECT_EQ(Text(bar.levelText), "Level " + std::to_string(last));
    EXPECT_EQ(Text(bar.progressText), "MAX");
    // Compared with the slider's own maximum, so the check means "full" whatever range the slider
    // uses.
    EXPECT_FLOAT_EQ(bar.progressSlider.Get()->Value(), bar.progressSlider.Get()->MaxValue());

    bar.levelInfoButton.Get()->SimulateClick();
    EXPECT_EQ(ShownCount(ScreenKeys::AlertOrder::LevelInfo), 1u);
}

TEST_F(MainHudTest, TheQuestsStripShowsProgressAndBringsACompletedQuestToTheFront) {
    auto& quests = Widget<QuestsController>("Quests");
    Platform::Task<> started = quests.Init();
    Finish(started);
    auto manager = Get<Economy::FeatsMilestoneManager>();
    // The expectations below are written for the first tier's quests and their order, so the test
    // stops here if the game starts in another tier.
    ASSERT_EQ(manager->NumberTier(), 1);
    // The first tier opens one quest at a time, as the quests screen shows: no paging, no
    // pulse, the two locked ones stacked behind.
    ASSERT_EQ(quests.QuestsInProgress().size(), 1u);
    EXPECT_FALSE(Shown(quests.nextButton));
    EXPECT_FALSE(Shown(quests.prevButton));
    EXPECT_TRUE(Shown(quests.backObjects[0]) && Shown(quests.backObjects[1]));
    // One view is reused for whichever quest is in front, so this reference stays good throughout
    // and Id() tells which quest it shows at the moment.
    ShowedQuestController& shown = *quests.questController.Get();
    EXPECT_EQ(shown.Id(), manager->Feats()[0].FeatId);
    EXPECT_EQ(Text(shown.featProgressText), "0/1");
    EXPECT_TRUE(Shown(shown.processedState));

    // A merge moves the counted merge quest (3 to go), the shown one stays in front.
    auto state = Get<Economy::FeatsMilestoneState>();
    auto checker = Get<Economy::FeatsMilestoneCheckerService>();
    checker->CheckFeat(std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::MergeItems));
    // The quest in front waits for a CreateItem step, so a MergeItems step may change another
    // quest's progress but must not change which one is shown.
    EXPECT_EQ(shown.Id(), manager->Feats()[0].FeatId);

    // The third quest done while still locked offers no take: the first stays in front.
    checker->CheckFeat(std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::FeedItem));
    checker->CheckFeat(std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::FeedItem));
    checker->CheckFeat(std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::FeedItem));
    // Both conditions are asserted first: unless the third quest is really completed and really
    // locked, the unchanged front quest below would prove nothing.
    ASSERT_TRUE(manager->Feats()[2].Completed);
    ASSERT_TRUE(manager->IsLocked(manager->Feats()[2]));
    EXPECT_EQ(shown.Id(), manager->Feats()[0].FeatId);
    EXPECT_TRUE(Shown(shown.processedState));
    EXPECT_FALSE(Shown(shown.completedState));

    // The first one done shows its take button.
    checker->CheckFeat(std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::CreateItem));
    // This quest stood at 0/1, so a single step completes it. It already was in front, which is
    // why the index stays 0 while the view swaps its in-progress state for the completed one.
    ASSERT_TRUE(manager->Feats()[0].Completed);
    EXPECT_EQ(quests.CurrentIndex(), 0);
    EXPECT_EQ(shown.Id(), manager->Feats()[0].FeatId);
    EXPECT_TRUE(Shown(shown.completedState));
    EXPECT_FALSE(Shown(shown.processedState));
    EXPECT_FALSE(shown.completedState.Get()->IsPulsing()) << "nothing pulses in the first tier";
    Frame();  // the shown button starts listening
    shown.takeRewardButton.Get()->SimulateClick();
    quests.openQuestsButton.Get()->SimulateClick();
    // The take button and the open button both lead to the quests screen, so the two clicks leave
    // two recorded shows.
    EXPECT_EQ(ShownCount(ScreenKeys::AlertOrder::Feats), 2u);

    // Hiding ends the strip's subscriptions: a later step no longer reaches it.
    disposables->OnScreenStartHide();
    checker->CheckFeat(std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::MergeItems));
    EXPECT_EQ(shown.Id(), manager->Feats()[0].FeatId);
}

TEST_F(MainHudTest, FromTheSecondTierTheQuestsPageRoundAndACompletedOnePulses) {
    auto manager = Get<Economy::FeatsMilestoneManager>();
    // The tier is changed before Init, so the strip starts with the second tier's quests and does
    // not have to react to a change of tier.
    manager->SetTier(2);
    auto& quests = Widget<QuestsController>("Quests");
    Platform::Task<> started = quests.Init();
    Finish(started);
    const std::size_t count = quests.QuestsInProgress().size();
    ASSERT_GT(count, 1u);
    EXPECT_TRUE(Shown(quests.nextButton) && Shown(quests.prevButton));
    // Paging wraps at both ends: from index 0 back goes to count - 1, and from there forward
    // returns to 0. With three quests that is 0, 2, 0.
    quests.prevButton.Get()->SimulateClick();
    EXPECT_EQ(quests.CurrentIndex(), static_cast<int>(count) - 1);
    quests.nextButton.Get()->SimulateClick();
    EXPECT_EQ(quests.CurrentIndex(), 0);

    auto state = Get<Economy::FeatsMilestoneState>();
    Get<Economy::FeatsMilestoneCheckerService>()->CheckFeat(
        std::make_shared<StepChecker>(state, ZazeZode::Game::FeatType::CreateItem));
    ShowedQuestController& shown = *quests.questController.Get();
    // The step must have brought a completed quest into the view before its pulse means anything.
    // The same completed state does not pulse in the first tier.
    ASSERT_TRUE(shown.Feat().Completed);
    EXPECT_TRUE(shown.completedState.Get()->IsPulsing());
}

TEST_F(MainHudTest, AQuestNamesWhatItAsksFor) {
    auto describe = Get<FeatDescriptionUtils>();
    // One record is reused with its flags changed between calls, so each expectation depends on
    // the values left by the lines above it.
    ZazeZode::Game::MergeItemsFeatData merge;
    merge.ItemKey = ZazeZode::Game::MergeItemKeys::Item::Farmer_3;
    merge.HigherLevelItems = true;
    // The grade stays on one line with its number (a no-break space).
    EXPECT_EQ(describe->GetFeatDescription(&merge), "Merge: Farmer\u00A03 lvl\u00A03+");
    merge.HigherLevelItems = false;
    EXPECT_EQ(describe->GetFeatDescription(&merge), "Merge: Farmer\u00A03 lvl\u00A03");
    // ItemKey still names the farmer here, so this also shows that AnyItems wins over a key that
    // is set.
    merge.AnyItems = true;
    EXPECT_EQ(describe->GetFeatDescription(&merge), "Merge: any ") << "ends in a blank";
    ZazeZode::Game::OpenChestFeatData chest;
    chest.AnyItems = true;
    EXPECT_EQ(describe->GetFeatDescription(&chest), "Open: any chests");
    ZazeZode::Game::BonusByEquipmentsData bonus;
    // The bonus is stored as a fraction and worded as a percentage: 0.25 becomes 25%.
    bonus.ProgressCollected = 0.25f;
    EXPECT_EQ(describe->GetFeatDescription(&bonus), "Get a 25% equipment bonus");
    EXPECT_EQ(describe->GetFeatDescription(nullptr), "");
}

TEST_F(MainHudTest, TheProgressStripShowsActivatedItemsWithTheirProgress) {
    auto& strip = Widget<ProgressesController>("Progresses");
    Platform::Task<> started = strip.Init();
    Finish(started);
    EXPECT_FALSE(Shown(strip.content)) << "nothing activated yet";

    auto manager = Get<Board::ProgressItemsManager>();
    auto config = Get<ZazeZode::Game::ProgressItemsConfig>();
    ASSERT_GE(config->Items.size(), 3u);
    // Three items are the smallest number that tells wrapping from stepping: back from index 0
    // must land on 2, not on 1. The frame after the loop lets the strip react before it is read.
    for (std::size_t i = 0; i < 3; ++i) manager->UnlockSpecificItem(config->Items[i], true);
    Frame();
    ASSERT_EQ(manager->ActivatedProgressItems().size(), 3u);
    EXPECT_TRUE(Shown(strip.content));
    EXPECT_TRUE(Shown(strip.nextButton) && Shown(strip.prevButton));
    EXPECT_TRUE(Shown(strip.items[0]) && Shown(strip.items[1]));

    ShowedProgressController& shown = *strip.progressController.Get();
    const auto first = manager->ActivatedProgressItems()[0];
    // The percentage is cut, not rounded: 37.9 shows as 37%.
    manager->SetSpecificProgress(first, 37.9f);
    EXPECT_EQ(Text(shown.progressText), "37%");
    // Another item's progress leaves the shown one alone.
    manager->SetSpecificProgress(manager->ActivatedProgressItems()[1], 50.0f);
    EXPECT_EQ(Text(shown.progressText), "37%");

    strip.prevButton.Get()->SimulateClick();
    EXPECT_EQ(strip.CurrentIndex(), 2);
    strip.nextButton.Get()->SimulateClick();
    EXPECT_EQ(strip.CurrentIndex(), 0);
    strip.showInfoButton.Get()->SimulateClick();
    EXPECT_EQ(ShownCount(ScreenKeys::AlertOrder::ProgressItemsInfo), 1u);
    // The screen's own record, which it reads its tab from.
    const auto opened =
        screens->ParamsOf<ProgressItemsScreenParams>(ScreenKeys::AlertOrder::ProgressItemsInfo);
    // Checked before the first record is read, since indexing an empty list would be undefined.
    ASSERT_EQ(opened.size(), 1u);
    // The expected type is looked up in the config by the id of the item on show, so the opened
    // tab must match the item the strip has paged to, here the one at index 0.
    EXPECT_EQ(opened[0]->ItemType,
              config->CachedItems().Find(shown.CurrentItem()->Id)->ItemProgressType);
}

TEST_F(MainHudTest, TheMilestoneStripAppearsWithTheFeatureAndCountsTheWish) {
    auto& strip = Widget<MilestoneController>("Milestones");
    strip.Init();
    // Hidden is the right state at this point: the strip is started before the feature is opened,
    // so it has to appear later by itself, without a second Init.
    EXPECT_FALSE(Shown(strip.content));
    auto milestones = Get<Economy::MilestoneManager>();
    Get<Board::ProgressionManager>()->SetLevel(2);  // the first level with wishes
    Get<Economy::AvailabilityManager>()->OpenFeature(ZazeZode::Game::OpenConditionKeys::Milestones);
    Frame();

    // These asserts guard the reads below: the first slot is taken by index and its data row
    // through a pointer that may be null.
    ASSERT_TRUE(milestones->IsActive());
    ASSERT_FALSE(milestones->ActiveMilestones().empty());
    EXPECT_TRUE(Shown(strip.content));
    const auto& slot = milestones->ActiveMilestones()[0];
    const auto* row = milestones->GetMilestoneData(slot);
    ASSERT_NE(row, nullptr);
    // The target and the number of rewards come from the milestone's own row, so the test does not
    // depend on which wish became active.
    EXPECT_EQ(Text(strip.progressText), "0/" + std::to_string(row->TargetCount));
    EXPECT_EQ(strip.Rewards().size(), row->Rewards.size());
    strip.openInfoScreenButton.Get()->SimulateClick();
    EXPECT_EQ(ShownCount(ScreenKeys::AlertOrder::MilestonesAlert), 1u);
}

TEST(RewardMilestoneItemTest, APlainCountGetsAPlus) {
    // Text made of digits alone gets the plus, and so does an empty one. A point, a letter or a
    // minus sign leaves the text as it is: "25" becomes "+25", while "2.5", "1.2k" and "-3" stay.
    const std::pair<const char*, const char*> cases[] = {
        {"25", "+25"}, {"", "+"}, {"2.5", "2.5"}, {"1.2k", "1.2k"}, {"-3", "-3"}};
    for (const auto& [amount, shown] : cases) {
        EXPECT_EQ(RewardMilestoneItem::AmountText(amount), shown) << amount;
    }
}

TEST_F(MainHudTest, SelectingGrowsTheInfoBlockAndClearingOrDraggingShrinksIt) {
    auto& info = Widget<MainInfoController>("Info");
    std::shared_ptr<Platform::Node> board = Platform::Node::Create("Board");
    auto& choose = board->AddComponent<Board::ChooseSlotController>();
    auto& item = board->AddComponent<Board::MergeItemController>();
    // The pointer shares ownership with the one from shared_from_this but points at the derived
    // controller, so Init gets the type it wants without a second owner for the same object.
    info.Init(std::shared_ptr<Board::ChooseSlotController>(choose.shared_from_this(), &choose));
    Platform::Transform& block = *info.container.Get();
    // Only one frame follows, so the growing tween is still running when the selection is cleared.
    // That makes the next step test an interrupted tween rather than a finished one.
    info.SelectItem(&item);
    Frame();
    EXPECT_TRUE(info.IsScaling());
    // The board clearing its selection, while the tween runs, replaces it.
    choose.ChooseItem(nullptr);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(block.LocalScale().x, 1.0f);
    info.SelectItem(&item);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(block.LocalScale().x, info.selectedScale.x);
    // The item is still selected and the block fully grown at this point, so the drag message on
    // the bus alone must bring the scale back to 1.
    bus->Publish(Board::StartDrag{&item});
    Seconds(1.0);
    EXPECT_FLOAT_EQ(block.LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
