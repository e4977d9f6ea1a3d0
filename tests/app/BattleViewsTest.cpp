// A battle in the whole program, drawn: its camera shows the fighters as their skeletons, in
// the battle scene over the board, moving as their animations play, and none of the board.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/battle/model/BattleManager.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/views/BattleUnitViewController.h"
#include "game/battle/views/UnitsEquipmentSlot.h"
#include "game/battle/world/BattleController.h"
#include "game/start/AppController.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/SceneManager.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/Pixels.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using Tarnwell::Game::Battle::BattleUnitViewController;

TEST(BattleViewsTest, TheBattleCameraShowsTheFightersSkeletonsMoving) {
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    auto equipments = game.Resolve<Tarnwell::Game::Managers::Battle::EquipmentsManager>();
    // Dresses the hero before the battle starts, so that the slots checked below have something to
    // show.
    for (int piece = 0; piece < 6; ++piece) {
        equipments->GenerateEquipment();
        equipments->SetEquipment();
    }
    auto battles = game.Resolve<Tarnwell::Game::Managers::Battle::BattleManager>();
    Platform::Task<> start = battles->StartBattle();
    ASSERT_TRUE(game.StepUntil([&] { return start.IsCompleted(); }));
    ASSERT_EQ(start.Status(), Platform::TaskStatus::Succeeded);
    Platform::Scene* scene = game.Resolve<Platform::SceneManager>()->FindSceneByBuildIndex(2);
    ASSERT_NE(scene, nullptr);
    // Searched for in the battle scene itself, so it can't be the board's camera. Every projection
    // below goes through it.
    Platform::Camera* camera = scene->FindFirstOfType<Platform::Camera>();
    ASSERT_NE(camera, nullptr);
    const std::vector<BattleUnitViewController*> views =
        scene->Root(0).GetComponentsInChildren<BattleUnitViewController>();
    ASSERT_EQ(views.size(), 2U);
    // The hero wears on its skeleton the look of each worn item, and nothing where none is.
    int worn = 0;
    for (BattleUnitViewController* view : views) {
        // Each slot's type is looked up among the worn equipment, and its sprite node must be
        // active exactly when a piece is found. An empty slot is skipped after that, since it
        // needs no picture.
        for (const auto& ref : view->equipmentSlots) {
            const Tarnwell::Game::Battle::UnitsEquipmentSlot* slot = ref.Get();
            ASSERT_NE(slot, nullptr);
            const Platform::SpriteRenderer* look = slot->viewSprite.Get();
            const bool wearing = equipments->GetEquipment(slot->Type) != nullptr;
            EXPECT_EQ(look->GetNode().ActiveSelf(), wearing);
            if (!wearing) continue;
            ++worn;
            EXPECT_NE(look->GetSprite(), nullptr) << "the look's picture loaded";
        }
    }
    // Without this, a run with every slot empty would pass the loop and never check a picture.
    EXPECT_GT(worn, 0);

    game.Frames(2);
    const Platform::Image first = game.Shot("battle_skeletons", 60);
    // Twelve frames between the two shots give the animations time to change the picture.
    game.Frames(12);
    const Platform::Image later = game.Shot("battle_skeletons_later", 60);
    const Platform::Color background{0x2C, 0x24, 0x38, 0xFF};
    for (BattleUnitViewController* view : views) {
        ASSERT_NE(view->skeletonAnimation.Get(), nullptr);
        // Screen points count y up from the bottom, image rows count down from the top, hence the
        // subtraction from kHeight. Feet at (200, 300) give a box from x 140 to 260 and from row
        // kHeight - 450 down to kHeight - 300, just where the feet stand.
        EXPECT_TRUE(view->skeletonAnimation.Get()->IsValid()) << "the unit's skeleton loaded";
        // The box over the unit's feet: its body stands up from there.
        const Platform::Vector3 feet = camera->WorldToScreenPoint(view->Position());
        const Platform::RectF box{feet.x - 60, static_cast<float>(kHeight) - feet.y - 150, 120,
                                  150};
        // The box has 18000 pixels and fewer than 13500 may be close to the background colour, so
        // over a quarter of it must show something else.
        const int area = 120 * 150;
        EXPECT_LT(TestSupport::CountNear(first, box, background, 4), area * 3 / 4)
            << "the unit is drawn";
        // Compares the same box in both shots pixel by pixel, each difference adding one. The
        // threshold of 50 asks for more than a few stray pixels.
        int changed = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y) {
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x) {
                changed += first.PixelAt(x, y) != later.PixelAt(x, y);
            }
        }
        EXPECT_GT(changed, 50) << "the unit's frames differ as it moves";
    }

    // The board stays loaded under the battle, out of its camera's sight.
    Platform::Scene* board = game.Resolve<Platform::SceneManager>()->FindSceneByBuildIndex(
        Tarnwell::AppController::GameSceneBuildIndex);
    ASSERT_NE(board, nullptr);
    int sprites = 0;
    for (std::size_t i = 0; i < board->RootCount(); ++i) {
        for (Platform::SpriteRenderer* sprite :
             board->Root(i).GetComponentsInChildren<Platform::SpriteRenderer>()) {
            // Counted before the visibility check, so the total at the end shows that the loop
            // really had sprites to test.
            ++sprites;
            const Platform::Vector3 at =
                camera->WorldToScreenPoint(sprite->GetTransform().Position());
            // Only the sprite's position is projected, not its size, so the limits reach one full
            // screen beyond each edge. A sprite at x = -kWidth / 2 lies outside the picture but
            // still counts as seen, because its image could extend into view.
            const bool seen =
                at.x > -kWidth && at.x < 2 * kWidth && at.y > -kHeight && at.y < 2 * kHeight;
            EXPECT_FALSE(seen) << sprite->GetNode().Name() << " at " << at.x << ", " << at.y;
        }
    }
    EXPECT_GT(sprites, 10) << "the board's slots and items";
}

}  // namespace
}  // namespace Bunker
