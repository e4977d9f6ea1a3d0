// The tutorial overlay over the real main screen, headless: a step pointing at a bottom-bar
// button with a character's dialog, a highlighted free area, and a text-only step, drawn in
// English and in Russian into screenshots/ of the test's working folder (BUNKER_SCREENSHOTS
// overrides it).

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/keys/TutorialPersonKeys.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/store/StoreScreen.h"
#include "platform/async/Forget.h"
#include "platform/canvas/InvertedMask.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"
#include "tutorial/screens/TutorialParams.h"
#include "tutorial/screens/TutorialScreen.h"
#include "tutorial/screens/TutorialScreenKeys.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using ZazeZode::Game::TutorialPersonKeys;
using ZazeZode::Modules::Tutorial::TutorialBlackoutType;
using ZazeZode::Modules::Tutorial::Screens::DialogPositionType;
using ZazeZode::Modules::Tutorial::Screens::TutorialParams;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreen;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreenKeys;

// A step of the main screen, as the game's actions take it.
class MainStepsAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<UI::BaseScreen> {
public:
    using BaseGameTutorialAction::PointToButton;
};

class TutorialOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.emplace(data_.Path());
        ASSERT_TRUE(game_->Started());
        screens_ = game_->Resolve<Core::IScreenSystem>();
        localization_ = game_->Resolve<Core::ILocalizationManager>();
        ASSERT_TRUE(screens_ && localization_);
        main_ = game_->Current<UI::BaseScreen>();
        ASSERT_NE(main_, nullptr);
    }

    // Shows the step and waits until the hand has reached its target.
    TutorialScreen& Open(const std::shared_ptr<TutorialParams>& params) {
        Platform::Forget(
            screens_->ShowScreen(TutorialScreenKeys::TutorialOrder::Tutorial, false, params));
        EXPECT_TRUE(game_->StepUntil([&] { return game_->Current<TutorialScreen>() != nullptr; }));
        game_->Frames(45);
        return *game_->Current<TutorialScreen>();
    }
    void ExpectClosedAfter(const std::function<void()>& tap) {
        tap();
        EXPECT_TRUE(game_->StepUntil([&] { return game_->Current<UI::BaseScreen>() == main_; }));
    }
    static std::shared_ptr<TutorialParams> Saying(const std::string& term, DialogPositionType where,
                                                  const Core::TutorialPersonKey& person) {
        auto params = std::make_shared<TutorialParams>();
        params->WithDialog({term, where, person});
        return params;
    }
    std::string Text(TutorialScreen& overlay) const { return overlay.dialogText->Text(); }

    Platform::LogCapture log_;
    TestSupport::TempDir data_;
    std::optional<HeadlessGame> game_;
    std::shared_ptr<Core::IScreenSystem> screens_;
    std::shared_ptr<Core::ILocalizationManager> localization_;
    UI::BaseScreen* main_ = nullptr;
};

TEST_F(TutorialOverlayTest, APointedButtonIsCopiedAboveTheBlackoutAndOnlyATapOnItGoesOn) {
    Platform::Node* store = main_->GetNode().Find("BottomBar/Store");
    ASSERT_NE(store, nullptr);
    for (const char* language : {"en", "ru"}) {
        localization_->SetLanguage(language);
        auto params = Saying("Tutorial/SAMPLE_BUTTON", DialogPositionType::Center,
                             TutorialPersonKeys::Person);
        params->WithPointerObject(store).WithBlackout(TutorialBlackoutType::High, false);
        params->WithPointerOffset({0.0F, 60.0F, 0.0F}).WithPointerRotation(180.0F);
        TutorialScreen& overlay = Open(params);
        ASSERT_NE(overlay.PointerInstance(), nullptr);
        EXPECT_NE(overlay.Person(), nullptr) << "the mechanic stands beside the dialog";
        ASSERT_NE(overlay.PointerAnimation(), nullptr);
        EXPECT_TRUE(overlay.PointerAnimation()->IsAnimationProcess()) << "pressing at the target";
        EXPECT_EQ(Text(overlay), std::string(language) == "en"
                                     ? "This button opens the store. Tap it!"
                                     : "Эта кнопка открывает магазин. Нажми на неё!");
        game_->Shot(std::string("tutorial_button_") + language);
        // A tap beside the copy does nothing; one on it closes the overlay, which presses
        // nothing itself: the main screen stays.
        game_->Tap(*overlay.dialogContainer->GetNode().Find("Text"));
        game_->Frames(5);
        EXPECT_EQ(game_->Current<TutorialScreen>(), &overlay);
        ExpectClosedAfter([&] { game_->Tap(overlay.PointerInstance()->GetNode()); });
    }
}

TEST_F(TutorialOverlayTest, AFreeAreaIsCutOutOfTheBlackoutAndATapAnywhereGoesOn) {
    for (const char* language : {"en", "ru"}) {
        localization_->SetLanguage(language);
        auto params =
            Saying("Tutorial/SAMPLE_AREA", DialogPositionType::Top, TutorialPersonKeys::Person);
        params->WithDialog(
            {"Tutorial/SAMPLE_HELLO", DialogPositionType::Bottom, TutorialPersonKeys::Person});
        params->WithPointerObject(main_->GetNode().Find("BottomBar"))
            .WithEmptyAreaMask(true, {270.0F, 470.0F, 0.0F})
            .WithShowPointer(false)
            .WithClickOnPointer(false)
            .WithBlackout(TutorialBlackoutType::Medium, false)
            .WithMask(true, true)
            .WithoutCopyObject(true);
        params->SizeEmptyArea = {1000.0F, 760.0F, 0.0F};
        TutorialScreen& overlay = Open(params);
        auto* blackout = overlay.GetNode().Find("Blackout")->GetComponent<Platform::InvertedMask>();
        ASSERT_NE(blackout, nullptr);
        EXPECT_EQ(blackout->Hole(), overlay.emptyMaskTarget.Get());
        // Touches inside the hole reach the board below; elsewhere the overlay takes them.
        auto events = game_->Resolve<Platform::EventSystem>();
        ASSERT_NE(events, nullptr);
        EXPECT_FALSE(events->IsPointerOverUI(Platform::Vector2{270.0F, 470.0F}));
        EXPECT_TRUE(events->IsPointerOverUI(Platform::Vector2{270.0F, 150.0F}));
        game_->Shot(std::string("tutorial_area_") + language);
        game_->Tap(*overlay.dialogContainer->GetNode().Find("Text"));
        game_->Frames(30);
        EXPECT_EQ(overlay.CurrentDialogIndex(), 1);
        EXPECT_TRUE(overlay.bottomText->ActiveSelf()) << "a tap anywhere goes on, no hand";
        game_->Shot(std::string("tutorial_area_second_") + language);
        ExpectClosedAfter(
            [&] { game_->Tap(*overlay.dialogContainer.Get()->GetNode().Find("Text")); });
    }
}

TEST_F(TutorialOverlayTest, AButtonStepPressesTheRealButtonOnlyOnceTheOverlayHasGone) {
    Platform::Node* store = main_->GetNode().Find("BottomBar/Store");
    ASSERT_NE(store, nullptr);
    auto* button = store->GetComponent<UI::UIButton>();
    ASSERT_NE(button, nullptr);
    Platform::ContainerBuilder builder;
    builder.RegisterInstance(screens_);
    std::shared_ptr<Platform::Container> container = builder.Build();
    auto& action = main_->GetNode().AddComponent<MainStepsAction>();
    action.Inject(*container);

    auto params =
        Saying("Tutorial/SAMPLE_BUTTON", DialogPositionType::Center, TutorialPersonKeys::Person);
    Platform::Task<> step = action.PointToButton(params, button);
    ASSERT_TRUE(game_->StepUntil([&] { return game_->Current<TutorialScreen>() != nullptr; }));
    game_->Frames(45);
    TutorialScreen& overlay = *game_->Current<TutorialScreen>();
    EXPECT_FALSE(step.IsCompleted());
    game_->Tap(overlay.PointerInstance()->GetNode());
    EXPECT_TRUE(game_->StepUntil([&] {
        return game_->Current<Tarnwell::Game::UI::StoreScreen>() != nullptr;
    })) << "the store opens once the overlay has gone";
    EXPECT_TRUE(step.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Bunker
