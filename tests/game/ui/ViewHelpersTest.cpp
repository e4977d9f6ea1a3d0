// The screens' small helpers: the Pro panel, shown once the first station's purchase has opened
// its feature, whose button opens the store once per start in place of its screen.
#include <gtest/gtest.h>

#include "core/contracts/screens/IBaseScreen.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/main/ProPanelController.h"
#include "tests/game/ui/UiWorld.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Tests {
namespace {

using ZazeZode::Game::ScreenKeys;

// Builds the panel from bare nodes instead of a prefab, so its tests depend on the controller and
// the started model, not on the content's layout.
class ViewHelpersTest : public UiWorld {
protected:
    void SetUp() override {
        UiWorld::SetUp();
        StartGame({}, [this](Platform::ContainerBuilder& builder) {
            // The fixture keeps the very instance the container hands out, so both share one set
            // of disposables.
            builder.RegisterInstance(disposables);
        });
    }
    Platform::Node& Root(const char* name) {
        std::shared_ptr<Platform::Node> root =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        root->MoveToScene(*scene_);
        // Listed in roots_ so that the base TearDown destroys it. Child nodes are not listed, as
        // they go with their parent.
        roots_.push_back(root);
        return *root;
    }
    Platform::Node& Child(Platform::Node& parent, const char* name) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->SetParent(&parent, false);
        return *node;
    }
    // A panel with its container and button, injected.
    Main::ProPanelController& MakePanel() {
        Platform::Node& root = Root("Pro");
        Platform::Node& container = Child(root, "Container");
        auto& button = Child(container, "Button").AddComponent<ZazeZode::UI::UIButton>();
        auto& panel = root.AddComponent<Main::ProPanelController>();
        // The references are set before injection and the first frame, so code that runs in either
        // already finds them. The container is a child of the panel's node: hiding it leaves the
        // node that carries the controller active.
        panel.container = Platform::NodeRef(&container);
        panel.button = &button;
        Platform::InjectHierarchy(root, *container_);
        Frame();
        return panel;
    }
    // Counts the shows recorded since StartGame, so the numbers in a test add up over all its
    // clicks.
    std::size_t StoreShows() const {
        return screens->ParamsOf<ZazeZode::Core::IScreenParams>(ScreenKeys::MainOrder::Store)
            .size();
    }

    std::shared_ptr<ZazeZode::UI::ScreenDisposables> disposables =
        std::make_shared<ZazeZode::UI::ScreenDisposables>();
};

TEST_F(ViewHelpersTest, TheProPanelHidesUntilItsFeatureIsOpen) {
    Main::ProPanelController& panel = MakePanel();
    Platform::Task<> closed = panel.Init();
    Finish(closed);
    EXPECT_FALSE(panel.container.Get()->ActiveSelf());
    panel.button.Get()->SimulateClick();
    EXPECT_EQ(StoreShows(), 0u) << "a hidden panel follows no click";

    // Opening the feature alone changes nothing in sight; the panel follows it only through the
    // second Init below.
    Get<Economy::AvailabilityManager>()->OpenFeature(
        ZazeZode::Game::OpenConditionKeys::FirstStationBuy);
    EXPECT_FALSE(panel.container.Get()->ActiveSelf()) << "read at Init only";
    Platform::Task<> opened = panel.Init();
    Finish(opened);
    EXPECT_TRUE(panel.container.Get()->ActiveSelf());
}

TEST_F(ViewHelpersTest, TheProPanelOpensTheStoreOnceUntilItsScreenStartsItAgain) {
    Get<Economy::AvailabilityManager>()->OpenFeature(
        ZazeZode::Game::OpenConditionKeys::FirstStationBuy);
    Main::ProPanelController& panel = MakePanel();
    Platform::Task<> started = panel.Init();
    Finish(started);
    panel.button.Get()->SimulateClick();
    Frame();
    ASSERT_EQ(StoreShows(), 1u);
    EXPECT_FALSE(screens->shown.back().fast);
    // The same click as before, with the panel still in place, must leave the count at 1.
    panel.button.Get()->SimulateClick();
    Frame();
    EXPECT_EQ(StoreShows(), 1u) << "the store ended the screen's subscriptions";

    // Only a new Init makes the button work again. The total of 2, not 3, also shows that the
    // first subscription is gone: had it survived, this click would have counted twice.
    Platform::Task<> again = panel.Init();
    Finish(again);
    panel.button.Get()->SimulateClick();
    Frame();
    EXPECT_EQ(StoreShows(), 2u);
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Tests
