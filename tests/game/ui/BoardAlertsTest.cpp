// The feed alert and the full-board warning on the shipped design data: the alert's texts by
// the kind of the dropped item, feeding and keeping it, the bunker creature of the level, an
// ordinary item let through; the warning's fade on each full-board signal while its screen
// is shown.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/data/keys/MergeItemKeys.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/ui/alerts/FeedAlertScreen.h"
#include "game/ui/alerts/NotEmptySlotAlert.h"
#include "game/ui/level/LoadingScreen.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/json/JsonText.h"
#include "tests/game/ui/ScreenWorld.h"
#include "tests/support/Support.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using Alerts::FeedAlertScreen;
using ZazeZode::Game::MergeItemKey;
using ZazeZode::Game::MergeItemKeys;

// The fixture for the feed alert: it starts a game, puts real items on the board with Place and
// opens the alert on one of them with Open. Outcomes are read from the labels, the item storage
// and the recorded close requests.
class FeedAlertTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        StartGame();
        alert = &MakeScreen<FeedAlertScreen>("prefabs/alerts/FeedAlertScreen");
    }
    // A new item of the kind on the board with its board controller.
    Board::BaseItemController& Place(const MergeItemKey& kind) {
        // The item is created in the board's storage first, because the controller is then
        // initialised with that item's id and has to find it there.
        std::optional<Board::ItemSaveData> item = Get<Board::ItemsFactory>()->CreateItem(
            kind.ToString(), std::nullopt, std::nullopt, nullptr);
        EXPECT_TRUE(item) << kind.ToString();
        const auto* data = Get<ZazeZode::Game::MergeConfig>()->Get(kind.ToString());
        const auto* view = data->GetComponent<ZazeZode::Game::MergeItemViewComponent>();
        // The kind's view component names the controller to build, so a station and an enemy each
        // get the controller that the design data gives them.
        auto& controller = Make<Board::BaseItemController>(view->ItemController.Key());
        Platform::Task<> init = controller.Init(item->Id, *data);
        Finish(init);
        return controller;
    }
    void Open(Board::BaseItemController& item) {
        // The alert receives a pointer to the controller, so the controller has to outlive the
        // show.
        Show(*alert, std::make_shared<Board::FeedItemParams>(&item), false);
        Frame();
    }
    // An item is on the board for as long as the storage finds its id; feeding removes it there.
    bool OnBoard(const Board::BaseItemController& item) {
        return Get<Board::IItemStorageService>()->GetItem(item.Id()) != nullptr;
    }

    FeedAlertScreen* alert = nullptr;
};

TEST_F(FeedAlertTest, TheTextsAreWordedForTheKindOfTheDroppedItem) {
    struct Case {
        MergeItemKey kind;
        // The order is warning, button, title, and the array of shown texts in the loop must be
        // filled in the same order.
        std::array<std::string, 3> texts;
    };
    const Case cases[] = {
        {MergeItemKeys::Station::FirstStation_1,
         {"The station will be gone for good, and so will everything it could still make.",
          "Feed the station", "Feed a station?"}},
        // A timed generator is a station too.
        {MergeItemKeys::Station::Radio_1,
         {"The station will be gone for good, and so will everything it could still make.",
          "Feed the station", "Feed a station?"}},
        {MergeItemKeys::Enemy::Zombie_1,
         {"Zombie will leave the board and won't come back.", "Feed it", "Feed a visitor?"}},
        {MergeItemKeys::Chest::ChestBlue,
         {"The chest will be eaten unopened, with everything inside.", "Feed the chest",
          "Feed a chest?"}},
        {MergeItemKeys::Storage::TimeCapsule,
         {"The storage will be gone for good.", "Feed the storage", "Feed a storage?"}},
    };
    // One alert serves all five kinds. It is hidden at the end of each turn, so each item gets a
    // show of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.ToString());
        Board::BaseItemController& item = Place(c.kind);
        Open(item);
        std::array<std::string, 3> shown{alert->warningText->Text(), alert->buttonText->Text(),
                                         alert->titleText->Text()};
        if (c.kind == MergeItemKeys::Enemy::Zombie_1) {
            // The enemy is named by its own localised name, whatever it is.
            EXPECT_NE(shown[0].find(" will leave the board"), std::string::npos) << shown[0];
            // With a start position of 0, rfind returns 0 just when the text begins with "{0}".
            // Any other result means that the placeholder was replaced by a name.
            EXPECT_NE(shown[0].rfind("{0}", 0), 0u);
            // The enemy's text has been checked in parts by now, so the expected one is put in its
            // place and the comparison below still checks the button and the title.
            shown[0] = c.texts[0];
        }
        EXPECT_EQ(shown, c.texts);
        Hide(*alert);
    }
}

TEST_F(FeedAlertTest, ConfirmingFeedsTheItemAndBackKeepsIt) {
    Board::BaseItemController& kept = Place(MergeItemKeys::Station::Radio_1);
    Open(kept);
    // Pressing back asks for the alert to close and leaves the item in the storage.
    Click(alert->backButton.Get());
    Frame();
    EXPECT_TRUE(OnBoard(kept));
    ASSERT_EQ(Closes(*alert), 1u);
    Hide(*alert);

    // A station without a feeding reward leaves the board and gives nothing.
    const int score = Get<Board::ProgressionManager>()->Score();
    Board::BaseItemController& fed = Place(MergeItemKeys::Station::FirstStation_1);
    Open(fed);
    Click(alert->backButton.Get());  // the back press of the last show no longer counts
    Click(alert->feedButton.Get());
    Frame();
    EXPECT_FALSE(OnBoard(fed));
    EXPECT_EQ(Get<Board::ProgressionManager>()->Score(), score);
    // The count runs on from the first show, where it stood at one.
    EXPECT_EQ(Closes(*alert), 3u);
}

TEST_F(FeedAlertTest, TheCreatureIsTheLastLookWhoseLevelTheBunkerHasReached) {
    auto progression = Get<ZazeZode::Game::ProgressionConfig>();
    // The test overwrites the first three looks by index, so there must be at least three.
    ASSERT_GE(progression->CatViews.size(), 3u);
    progression->CatViews[0].Level = 1;
    progression->CatViews[1].Level = 3;
    progression->CatViews[2].Level = 5;
    // At level 4 the looks for levels 1 and 3 are reached and the one for level 5 is not, so the
    // last one reached is index 1. The level must be set before the alert opens and picks its
    // creature.
    Get<Board::ProgressionManager>()->SetLevel(4);
    Open(Place(MergeItemKeys::Station::FirstStation_1));

    // The expected skeleton is loaded through the same asset system and compared by pointer, which
    // holds as long as both loads of one asset give the same object. The handle stays in scope
    // until the comparison is done.
    Platform::AssetHandle<Platform::SkeletonData> expected =
        assets_->LoadAsync<Platform::SkeletonData>(progression->CatViews[1].SkeletonAsset);
    Platform::Task<std::shared_ptr<Platform::SkeletonData>> load = expected.Wait();
    Finish(load);
    EXPECT_EQ(alert->bunkerSkeleton->Data(), load.Result());
    Platform::AnimationState* state = alert->bunkerSkeleton->GetAnimationState();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(state->GetCurrent(0));
    EXPECT_EQ(state->GetCurrent(0)->AnimationName(), "mouth_open");
}

TEST_F(FeedAlertTest, AnOrdinaryItemClosesTheAlertAtOnce) {
    Board::BaseItemController& dog = Place(MergeItemKeys::Item::Dog_1);
    Open(dog);
    ASSERT_EQ(Closes(*alert), 1u);
    // The second value of a recorded close says that it was a fast one. No button was pressed: the
    // alert asked to close by itself after opening on an ordinary item.
    EXPECT_TRUE(screens->closed.back().second);
    EXPECT_TRUE(OnBoard(dog));
}

// The fixture for the full-board warning: it cuts the warning out of the shipped main screen and
// hosts it on a small screen that can be shown and hidden. Tests raise the board's signal and
// follow the warning's opacity over time.
class NotEmptySlotAlertTest : public ScreenWorld {
protected:
    void SetUp() override {
        ScreenWorld::SetUp();
        StartGame();
        // The warning as the main screen holds it, on a plain screen of its own.
        ZazeZode::Core::Registry start;
        // The host names LoadingScreen as a component type, so the type must be registered before
        // HostOf loads the prefab.
        start.Component<LoadingScreen>();
        start.RegisterComponents(*components_);
        main = &HostOf(WarningOfMainScreen());
        // The warning sits on a child of the host, hence the search through the children.
        warning = main->GetNode().GetComponentInChildren<Alerts::NotEmptySlotAlert>();
        ASSERT_NE(warning, nullptr);
    }
    // Reads the shipped prefab as plain JSON and returns its "FullBoard" child, so a change to the
    // real warning reaches these tests. Just the direct children of the screen are searched.
    static Platform::JsonValue WarningOfMainScreen() {
        std::ifstream in(TestSupport::SourcePath("content") / "prefabs" / "screens" /
                         "MainScreen.json");
        const Platform::JsonValue screen =
            Platform::JsonText::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
        for (const Platform::JsonValue& child : screen.at("children")) {
            if (child.at("name") == "FullBoard") return child;
        }
        ADD_FAILURE() << "the main screen has no full-board warning";
        // ADD_FAILURE marks the test as failed but does not end the function, so a value still has
        // to be returned.
        return Platform::JsonValue::object();
    }
    // Wraps the given part in a full-size screen and takes it through the steps of a real one:
    // load, instantiate, inject, then OnAfterInstantiate.
    ZazeZode::UI::BaseScreen& HostOf(const Platform::JsonValue& part) {
        Platform::JsonValue host = {
            {"name", "Main"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components",
             {{{"$type", "Platform.CanvasGroup, Platform"}},
              {{"$type", "ZazeZode.UI.ScreenLifetimeScope, ZazeZode.UI"}},
              {{"$type", "Tarnwell.Game.UI.LoadingScreen, Tarnwell.Game"}}}},
            {"children",
             {{{"name", "Label"}, {"components", {{{"$type", "Platform.TextLabel, Platform"}}}}},
              part}}};
        // The prefab is loaded from a file, so the assembled JSON goes to the fixture's temporary
        // folder first.
        const std::filesystem::path file = folder_.Path() / "Host.json";
        std::ofstream(file) << Platform::JsonText::Dump(host, 1);
        std::shared_ptr<Platform::Prefab> prefab = Platform::Prefab::LoadFile(file, *components_);
        Platform::InstantiateParams params;
        params.scene = scene_;
        Platform::Node& root = prefab->Instantiate(params);
        // Holding the root here keeps the screen alive after this method returns a plain reference
        // to it.
        roots_.push_back(root.shared_from_this());
        auto& screen = Root<ZazeZode::UI::BaseScreen>(root, "Host");
        screen.InjectView(*container_, nullptr);
        screen.OnAfterInstantiate(std::make_shared<ZazeZode::UI::ScreenElement>());
        return screen;
    }
    float Opacity() const { return warning->alert->Alpha(); }
    void Signal() { Get<Board::SlotsManager>()->NotEmptySlots(); }

    TestSupport::TempDir folder_;
    ZazeZode::UI::BaseScreen* main = nullptr;
    Alerts::NotEmptySlotAlert* warning = nullptr;
};

TEST_F(NotEmptySlotAlertTest, OneSignalFadesInStaysAndFadesOut) {
    EXPECT_EQ(Opacity(), 0.0F);
    Show(*main);
    Signal();
    // The warning takes 0.2 s to fade in, 0.8 s to stay and 1 s to fade out. The four checks fall
    // at 0.25, 0.95, 1.45 and 2.15 s: just after the fade in, late in the stay, midway through the
    // fade out and after its end.
    Seconds(0.25);
    EXPECT_FLOAT_EQ(Opacity(), 1.0F) << "in after 0.2 s";
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Opacity(), 1.0F) << "held for 0.8 s";
    Seconds(0.5);
    EXPECT_GT(Opacity(), 0.0F);
    EXPECT_LT(Opacity(), 1.0F);
    Seconds(0.7);
    EXPECT_EQ(Opacity(), 0.0F) << "gone a second later";
}

TEST_F(NotEmptySlotAlertTest, ASignalWhileTheScreenIsHiddenShowsNothing) {
    Signal();
    // Longer than the 0.2 s fade in, so a warning that had started would be fully visible by now.
    Seconds(0.3);
    EXPECT_EQ(Opacity(), 0.0F) << "never shown";
    Show(*main);
    // Showing and hiding once covers the second case: a screen that did listen while it was shown
    // must stop when it is hidden.
    Hide(*main);
    Signal();
    Seconds(0.3);
    EXPECT_EQ(Opacity(), 0.0F) << "hidden again";
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
