// The hero preview in the program's composition, headless: the game scene renders the hero off
// the board into a texture, which the equipment screen and the completed-tier alert show; the
// equipment screen's picture holds the hero's pixels. Shots of both screens go, in English and
// in Russian, into screenshots/ of the test's working folder (BUNKER_SCREENSHOTS overrides it).

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/views/RenderTextureSetup.h"
#include "game/data/keys/OpenConditionKeys.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/feats/MilestoneTierCompleteScreen.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "platform/async/Forget.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Tarnwell::Game::Battle::RenderTextureSetup;
using Tarnwell::Game::UI::Equipments::EquipmentsScreen;

// The game scene's hero picture, or null.
RenderTextureSetup* PreviewTexture(HeadlessGame& game) {
    const auto scenes = game.Resolve<Platform::SceneManager>();
    Platform::Scene* scene =
        scenes ? scenes->FindSceneByBuildIndex(Tarnwell::AppController::GameSceneBuildIndex)
               : nullptr;
    return scene != nullptr ? scene->FindFirstOfType<RenderTextureSetup>() : nullptr;
}

const Platform::RawImage& Picture(UI::BaseScreen& screen, const std::string& path) {
    Platform::Node* node = screen.GetNode().Find(path);
    EXPECT_NE(node, nullptr) << path;
    static const Platform::RawImage none;
    const auto* image = node != nullptr ? node->GetComponent<Platform::RawImage>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    return image != nullptr ? *image : none;
}

// Pixels of the picture's box, above the floor drawn at its foot, that are not the panel
// behind it.
int HeroPixels(const Platform::Image& shot, const Platform::RawImage& picture,
               Platform::Color panel) {
    const auto corners = picture.GetRectTransform()->GetWorldCorners();
    const float aboveFloor = corners[0].y + (corners[2].y - corners[0].y) * 0.2f;
    int count = 0;
    for (int y = static_cast<int>(aboveFloor); y < static_cast<int>(corners[2].y); ++y) {
        for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
            const Platform::Color c = shot.PixelAt(x, shot.Height() - 1 - y);
            if (std::abs(c.r - panel.r) + std::abs(c.g - panel.g) + std::abs(c.b - panel.b) > 24) {
                ++count;
            }
        }
    }
    return count;
}

TEST(HeroPreviewTest, TheHeroIsRenderedIntoTheTextureThatTheHeroScreensShow) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    const RenderTextureSetup* setup = PreviewTexture(game);
    ASSERT_NE(setup, nullptr);
    ASSERT_NE(setup->cameraToUse.Get(), nullptr);
    EXPECT_EQ(setup->RuntimeRT(), nullptr) << "made when a screen first shows it";

    game.Resolve<Tarnwell::Game::Economy::AvailabilityManager>()->OpenFeature(
        Game::OpenConditionKeys::Meta);
    const auto localization = game.Resolve<Core::ILocalizationManager>();
    auto* main = game.Current<Tarnwell::Game::UI::Main::MainScreen>();
    ASSERT_NE(main, nullptr);
    Platform::Node* bar = main->GetNode().Find("BottomBar/Hero");
    ASSERT_NE(bar, nullptr);
    game.Tap(*bar);
    ASSERT_TRUE(game.StepUntil([&] { return game.Current<EquipmentsScreen>() != nullptr; }));
    const std::shared_ptr<Platform::RenderTexture> texture = setup->RuntimeRT();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), setup->width);
    EXPECT_EQ(texture->Height(), setup->height);
    EXPECT_EQ(setup->cameraToUse.Get()->TargetTexture(), texture);
    for (const char* language : {"en", "ru"}) {
        localization->SetLanguage(language);
        game.Frames(20);
        EquipmentsScreen& screen = *game.Current<EquipmentsScreen>();
        const Platform::RawImage& picture = Picture(screen, "Hero/Preview");
        EXPECT_EQ(picture.Texture(), texture);
        const Platform::Image shot = game.Shot(std::string("hero_preview_equipments_") + language);
        // The hero stands in its panel: far more than a few stray pixels.
        EXPECT_GT(HeroPixels(shot, picture, Platform::Color{0x1F, 0x29, 0x35, 255}), 2000);
    }

    // The alert sets its texts as it shows: shown once per language.
    const auto screens = game.Resolve<Core::IScreenSystem>();
    game.Resolve<Tarnwell::Game::Economy::FeatsMilestoneManager>()->SetTier(2);
    using Tarnwell::Game::UI::MilestoneTierCompleteScreen;
    const Core::ScreenKey alertKey = Game::ScreenKeys::AlertOrder::MilestoneTierComplete;
    for (const char* language : {"en", "ru"}) {
        localization->SetLanguage(language);
        game.Frames(3);
        Platform::Forget(screens->ShowScreen(alertKey, true));
        ASSERT_TRUE(
            game.StepUntil([&] { return game.Current<MilestoneTierCompleteScreen>() != nullptr; }));
        game.Frames(30);
        auto& alert = *game.Current<MilestoneTierCompleteScreen>();
        EXPECT_EQ(Picture(alert, "Panel/Hero/Preview").Texture(), texture);
        game.Shot(std::string("hero_preview_tier_complete_") + language);
        Platform::Forget(screens->CloseScreen(alertKey, true));
        ASSERT_TRUE(
            game.StepUntil([&] { return game.Current<MilestoneTierCompleteScreen>() == nullptr; }));
    }
}

}  // namespace
}  // namespace Bunker
