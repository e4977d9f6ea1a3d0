// The main screen in the program's composition, headless: at launch it stands over the board
// with its heads-up display and the bottom bar, in English and in Russian (screenshots in
// screenshots/ of the test's working folder, or BUNKER_SCREENSHOTS); the bar's buttons show
// their locks and current screen, a feature opening while it is shown lifts a lock at once,
// a locked button ignores presses and an open one leads to its screen and back.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/bottombar/BottomBarController.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "game/ui/mainscreen/QuestsController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/log/LogCapture.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Tarnwell::Game::UI::Main::MainScreen;
using Tarnwell::UI::BottomBar::BottomBarButtonController;
using Tarnwell::UI::BottomBar::BottomBarController;

bool Active(const Platform::NodeRef& node) {
    return node.Get() && node.Get()->ActiveSelf();
}

std::string Label(MainScreen& screen, const std::string& path) {
    Platform::Node* node = screen.GetNode().Find(path);
    auto* label = node ? node->GetComponent<Platform::TextLabel>() : nullptr;
    return label ? label->Text() : std::string();
}

TEST(MainScreenTest, TheMainScreenStandsOverTheBoardWithItsBarInBothLanguages) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<MainScreen>() != nullptr; }));
    game.Frames(30);
    MainScreen& main = *game.Current<MainScreen>();
    auto* bar = main.GetNode().Find("BottomBar")->GetComponent<BottomBarController>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->Buttons().size(), 5u);

    // Its own button shows as current; the store is open, the stations and the adventure wait
    // for their features; nothing waits behind them on a new game.
    BottomBarButtonController& home = *bar->FindButton(Game::ScreenKeys::MainOrder::Main);
    EXPECT_TRUE(Active(home.closeState) && !Active(home.normalState) && !Active(home.lockedState));
    BottomBarButtonController& hero = *bar->FindButton(Game::ScreenKeys::MainOrder::Equipments);
    BottomBarButtonController& store = *bar->FindButton(Game::ScreenKeys::MainOrder::Store);
    EXPECT_TRUE(hero.IsLocked() && Active(hero.lockedState));
    BottomBarButtonController& stations = *bar->FindButton(Game::ScreenKeys::MainOrder::Stations);
    EXPECT_FALSE(store.IsLocked() || Active(store.lockedState));
    EXPECT_TRUE(stations.IsLocked() && Active(stations.lockedState));
    for (BottomBarButtonController* button : bar->Buttons()) {
        for (const auto& feature : button->features) {
            EXPECT_FALSE(feature.Get()->IsCounterShown()) << button->GetNode().Name();
        }
    }
    auto* quests =
        main.GetNode().Find("Quests")->GetComponent<Tarnwell::Game::UI::Main::QuestsController>();
    ASSERT_NE(quests, nullptr);
    EXPECT_FALSE(quests->QuestsInProgress().empty());

    const auto localization = game.Resolve<Core::ILocalizationManager>();
    localization->SetLanguage("en");
    game.Frames(10);
    EXPECT_EQ(Label(main, "BottomBar/Main/Current/Label"), "Bunker");
    EXPECT_EQ(Label(main, "Info/Container/BunkerProgress/Level/Text"), "Level 1");
    game.Shot("main_en");
    game.ExpectShownTextsFit("main_en");
    localization->SetLanguage("ru");
    game.Frames(10);
    EXPECT_EQ(Label(main, "BottomBar/Main/Current/Label"), "Бункер");
    game.Shot("main_ru");
    game.ExpectShownTextsFit("main_ru");
    localization->SetLanguage("en");

    // A locked button ignores presses; the adventure opening lifts the lock at once.
    game.Tap(*main.GetNode().Find("BottomBar/Stations"));
    game.Frames(5);
    EXPECT_EQ(game.Current<MainScreen>(), &main);
    game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        Game::OpenConditionKeys::Meta);
    EXPECT_FALSE(hero.IsLocked() || Active(hero.lockedState));
    game.Tap(*main.GetNode().Find("BottomBar/Hero"));
    ASSERT_TRUE(game.StepUntil([&] {
        return game.Current<Tarnwell::Game::UI::Equipments::EquipmentsScreen>() != nullptr;
    }));
    // Back through the equipment screen's own bar; the main screen's bar is set up afresh.
    game.Frames(10);
    game.Tap(*game.Current<Tarnwell::Game::UI::Equipments::EquipmentsScreen>()->GetNode().Find(
        "BottomBar/Main"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<MainScreen>() != nullptr; }));
    game.Frames(10);
    EXPECT_TRUE(Active(home.closeState) && !Active(hero.lockedState));
    for (const Platform::LogLine& line : log.Lines()) {
        for (const char* writer : {"Prefab", "BottomBar", "Quests", "Milestone"}) {
            EXPECT_FALSE(line.level == Platform::LogLevel::Error &&
                         line.text.find(writer) != std::string::npos)
                << line.text;
        }
    }
}

}  // namespace
}  // namespace Bunker
