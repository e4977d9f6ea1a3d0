// The settings and language screens in the program's composition, headless: F2 opens the
// settings over the main screen, its rows drive the settings, the language screen switches
// the game to Russian and every open screen follows, and --safe-area keeps the content clear
// of the unsafe edges. Each stage is written as a screenshot into screenshots/ of the test's
// working folder (BUNKER_SCREENSHOTS overrides it) and checked for its size and its colours.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/CompositionSettings.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/settings/ISettingsManager.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/start/AppController.h"
#include "platform/canvas/controls/ScrollRect.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/engine/EngineHost.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "services/promotion/TWGamesContainer.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"
#include "tools/devserver/BackgroundDevServer.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/settings/screens/LanguageScreen.h"
#include "ui/settings/screens/SettingsScreen.h"

namespace Bunker {
namespace {

namespace fs = std::filesystem;
using namespace ZazeZode;
using Modules::Settings::LanguageScreen;
using Modules::Settings::SettingsScreen;

Platform::Node& Find(UI::BaseScreen& screen, const std::string& path) {
    Platform::Node* node = screen.GetNode().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
}

std::string LabelText(UI::BaseScreen& screen, const std::string& path) {
    auto* label = Find(screen, path).GetComponent<Platform::TextLabel>();
    return label != nullptr ? label->Text() : std::string();
}

TEST(SettingsScreensTest, F2OpensSettingsWhoseRowsDriveTheSettingsAndTheLanguageScreenSwitchesAll) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    const auto localization = game.Resolve<Core::ILocalizationManager>();
    const auto settings = game.Resolve<Core::ISettingsManager>();
    ASSERT_TRUE(localization && settings);
    localization->SetLanguage("en");
    // The development backend gives the installation its profile at start.
    const auto gameServer = game.Resolve<Core::IGameServerManager>();
    ASSERT_TRUE(gameServer);
    ASSERT_TRUE(game.StepUntil([&] { return gameServer->LocalPlayer() != nullptr; }));

    game.Key(Platform::InputKey::F2);
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<SettingsScreen>() != nullptr; }));
    game.Frames(30);
    SettingsScreen& screen = *game.Current<SettingsScreen>();
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Scroll/List/Music/Label"), "Music");
    auto main = std::dynamic_pointer_cast<UI::BaseScreen>(
        game.Resolve<UI::ScreenSystem>()->FindScreenByKey(Game::ScreenKeys::MainOrder::Main));
    ASSERT_NE(main, nullptr);
    const std::string mainEnglish = LabelText(*main, "BottomBar/Main/Current/Label");
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Scroll/List/Language/Value"), "English");
    EXPECT_FALSE(Find(screen, "Panel/Safe/Scroll/List/Quality").ActiveSelf())
        << "no render pipeline to make better";
    EXPECT_TRUE(Find(screen, "Panel/Safe/Scroll/List/Profile").ActiveSelf());
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Scroll/List/Profile/Id"),
              "#" + gameServer->LocalPlayer()->PlayerId());
    const Platform::Image english = game.Shot("settings_en");

    // The backend's version check asks for the bonus-code row; the promotion strip at the end
    // of the list shows the backend's banners.
    EXPECT_TRUE(screen.promoCodesContainer->ActiveSelf());
    auto* strip = dynamic_cast<Modules::TWGames::TWGamesContainer*>(screen.GamesBlock());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetNode().Parent(), screen.twGamesContainer.Get());
    ASSERT_TRUE(game.StepUntil([&] { return strip->Items().size() == 3; }));
    auto* scroll = Find(screen, "Panel/Safe/Scroll").GetComponent<Platform::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0.0F);
    game.Frames(30);
    game.Shot("settings_end_en");
    scroll->SetVerticalNormalizedPosition(1.0F);
    game.Frames(2);

    // A row press asks for the other value; the frame-rate row sets the frame rate.
    ASSERT_TRUE(settings->Music().Value());
    game.Tap(Find(screen, "Panel/Safe/Scroll/List/Music"));
    EXPECT_FALSE(settings->Music().Value());
    EXPECT_EQ(game.Host().TargetFrameRate(), 61);
    game.Tap(Find(screen, "Panel/Safe/Scroll/List/FrameRate"));
    EXPECT_FALSE(settings->EnhancedFPS().Value());
    EXPECT_EQ(game.Host().TargetFrameRate(), 31);
    game.Tap(Find(screen, "Panel/Safe/Scroll/List/FrameRate"));
    game.Tap(Find(screen, "Panel/Safe/Scroll/List/Music"));
    EXPECT_TRUE(settings->Music().Value() && settings->EnhancedFPS().Value());

    game.Tap(Find(screen, "Panel/Safe/Scroll/List/Language"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<LanguageScreen>() != nullptr; }));
    game.Frames(30);
    LanguageScreen& languages = *game.Current<LanguageScreen>();
    Platform::Node* russian = nullptr;
    for (const auto& [code, row] : languages.container->ActiveItems()) {
        if (code == "ru") russian = &row->GetNode();
    }
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(LabelText(languages, "Panel/Safe/Current/Value"), "English");
    game.Shot("language_en");

    // The first tap marks the row, the second switches the game.
    game.Tap(*russian);
    game.Frames(5);
    EXPECT_EQ(languages.PendingChoice(), std::optional<std::string>("ru"));
    EXPECT_EQ(localization->CurrentLanguageCode(), "en");
    game.Shot("language_pending_en");
    game.Tap(*russian);
    game.Frames(5);
    EXPECT_EQ(localization->CurrentLanguageCode(), "ru");
    EXPECT_FALSE(languages.PendingChoice().has_value());
    EXPECT_EQ(LabelText(languages, "Panel/Safe/Current/Value"), "Русский");
    EXPECT_EQ(LabelText(languages, "Panel/Safe/Header/Title"), "Язык");
    game.Shot("language_ru");

    // The settings screen below followed the switch while the language screen was on top.
    game.Tap(Find(languages, "Panel/Safe/Header/Back"));
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<SettingsScreen>() != nullptr; }));
    game.Frames(30);
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Scroll/List/Music/Label"), "Музыка");
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Scroll/List/Language/Value"), "Русский");
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Header/Title"), "Настройки");
    EXPECT_EQ(LabelText(screen, "Panel/Safe/Version").rfind("Версия ", 0), 0U);
    // A switch turned off slides its knob to the other side.
    game.Tap(Find(screen, "Panel/Safe/Scroll/List/Vibration"));
    game.Frames(40);
    EXPECT_FALSE(settings->Vibration().Value());
    EXPECT_EQ(Find(screen, "Panel/Safe/Scroll/List/Vibration/Switch/Knob")
                  .GetRectTransform()
                  ->AnchorMin(),
              Platform::Vector2(0.0F, 0.5F));
    const Platform::Image russianShot = game.Shot("settings_ru");
    scroll->SetVerticalNormalizedPosition(0.0F);
    game.Frames(30);
    game.Shot("settings_end_ru");
    EXPECT_EQ(strip->Items().size(), 3U);
    EXPECT_NE(russianShot.Pixels(), english.Pixels()) << "the texts changed";
    EXPECT_NE(LabelText(*main, "BottomBar/Main/Current/Label"), mainEnglish)
        << "the main screen below followed too";
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), std::vector<std::string>{});

    // The switch and the language outlive the run.
    game.Quit();
    HeadlessGame again(data.Path());
    ASSERT_TRUE(again.Started());
    EXPECT_FALSE(again.Resolve<Core::ISettingsManager>()->Vibration().Value());
    EXPECT_TRUE(again.Resolve<Core::ISettingsManager>()->Music().Value());
    EXPECT_EQ(again.Resolve<Core::ILocalizationManager>()->CurrentLanguageCode(), "ru");
}

TEST(SettingsScreensTest, TheSafeAreaKeepsTheContentClearOfTheUnsafeEdges) {
    TestSupport::TempDir data;
    // A notch of 88 pixels at the top and a gesture bar of 34 at the bottom.
    HeadlessGame game(data.Path(), Platform::Rect(0.0F, 34.0F, kWidth, kHeight - 88.0F - 34.0F));
    ASSERT_TRUE(game.Started());
    game.Resolve<Core::ILocalizationManager>()->SetLanguage("en");
    game.Key(Platform::InputKey::F2);
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<SettingsScreen>() != nullptr; }));
    game.Frames(30);
    SettingsScreen& screen = *game.Current<SettingsScreen>();
    // World corners of a screen's rects are screen pixels, y up.
    const auto header = Find(screen, "Panel/Safe/Header").GetRectTransform()->GetWorldCorners();
    EXPECT_NEAR(header[1].y, kHeight - 88.0F, 0.5F) << "the header starts below the notch";
    const auto panel = Find(screen, "Panel").GetRectTransform()->GetWorldCorners();
    EXPECT_NEAR(panel[1].y, kHeight, 0.5F) << "the background still fills the screen";
    const auto version = Find(screen, "Panel/Safe/Version").GetRectTransform()->GetWorldCorners();
    EXPECT_NEAR(version[0].y, 34.0F + 15.0F, 0.5F) << "the version line stands above the bar";
    game.Shot("settings_safe_area_en");
}

// A player without a keyboard: the gear on the main screen's top panel opens the settings.
TEST(SettingsScreensTest, TheMainScreensGearOpensTheSettings) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    auto* main = game.Current<UI::BaseScreen>();
    ASSERT_NE(main, nullptr);
    game.Frames(10);
    Platform::Node* gear = main->GetNode().Find("EnergyPanel/Settings");
    ASSERT_NE(gear, nullptr);
    game.Tap(*gear);
    EXPECT_TRUE(game.StepUntil([&] { return game.Current<SettingsScreen>() != nullptr; }));
}

}  // namespace
}  // namespace Bunker
