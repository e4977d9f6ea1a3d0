// Every field, loaded on the main screen headless, fits wholly into the screen's free area:
// its bunker and every slot stay below the energy panel and above the level bar, and the slots
// clear the quest card as well (the bunker stands beside that card). One run loads each field in
// turn.

// main() is the test runner's.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/bunker/BunkerController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/data/keys/FieldKeys.h"
#include "game/ui/mainscreen/MainScreen.h"
#include "platform/async/Forget.h"
#include "platform/canvas/Camera.h"
#include "platform/engine/Node.h"
#include "platform/log/LogCapture.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"
#include "tests/support/Support.h"

namespace Bunker {
namespace {

using namespace ZazeZode;
using Tarnwell::Game::Board::FieldController;
using Tarnwell::Game::UI::Main::MainScreen;

// A box in screen pixels, y upwards.
struct Box {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that merely share an edge do not overlap: a right side
    // at 10 against a left side at 10 gives 10 < 10, which is false.
    bool Overlaps(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Corner 0 supplies the left and bottom and corner 2, diagonally opposite, the right and top. Two
// corners are enough only while the rectangle is not rotated.
Box UiBox(Platform::Node& node) {
    const auto corners = node.GetRectTransform()->GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
}

Box ColliderBox(const Platform::Camera& camera, const Platform::Node& node) {
    const auto* collider = node.GetComponent<Platform::BoxCollider2D>();
    // The box starts inside out, so the first corner replaces all four bounds. A corner at (100,
    // 200) turns it into left 100, bottom 200, right 100, top 200, and later corners can only
    // widen it.
    Box box{1e9f, 1e9f, -1e9f, -1e9f};
    if (collider == nullptr) {
        // Without one the box is empty and every bound would hold.
        ADD_FAILURE() << node.Name() << " has no collider";
        return box;
    }
    // Every corner is projected and folded in with min and max, so a turned collider still gets
    // the upright box that encloses it.
    for (const Platform::Vector2& corner : collider->WorldShape().corners) {
        const Platform::Vector3 p =
            camera.WorldToScreenPoint(Platform::Vector3(corner.x, corner.y, 0.0f));
        box = {std::min(box.left, p.x), std::min(box.bottom, p.y), std::max(box.right, p.x),
               std::max(box.top, p.y)};
    }
    return box;
}

TEST(BoardFitTest, EveryFieldFitsBetweenThePanels) {
    Platform::LogCapture log;
    TestSupport::TempDir data;
    HeadlessGame game(data.Path());
    ASSERT_TRUE(game.Started());
    // The launch's other alerts close; the panels are the main screen's.
    auto screens = game.Resolve<ZazeZode::UI::ScreenSystem>();
    // Closing runs in the background, so each round steps the game until the screen system is idle
    // before it looks at the current screen again. After eight rounds the loop gives up, and the
    // assertion below reports a main screen that never came.
    for (int i = 0; i < 8 && game.Current<MainScreen>() == nullptr; ++i) {
        if (auto current = screens->CurrentScreen()) {
            Platform::Forget(screens->CloseScreen(current, true));
        }
        game.StepUntil([&] { return !screens->IsProcessing(); });
    }
    // The field and the main screen become ready independently, so the wait asks for both in the
    // same frame.
    ASSERT_TRUE(game.StepUntil([&] {
        const FieldController* shown = Field(game);
        return shown != nullptr && Settled(*shown) && game.Current<MainScreen>() != nullptr;
    }));
    // This pointer is also the mark of the old field: the wait in the loop compares against it to
    // notice that a new one has come.
    const FieldController* field = Field(game);
    MainScreen* main = game.Current<MainScreen>();
    ASSERT_NE(main, nullptr);
    // The three panels are looked up once and used for every field, so they must stay alive while
    // the fields change beneath them.
    Platform::Node* energy = main->GetNode().Find("EnergyPanel/Background");
    Platform::Node* quests = main->GetNode().Find("Quests/Background");
    Platform::Node* level = main->GetNode().Find("Info/Container");
    ASSERT_TRUE(energy && quests && level);

    const std::vector<std::pair<std::string, std::string>> fields = {
        {"3x4", Game::FieldKeys::Field_3x4.ToString()},
        {"3x5", Game::FieldKeys::Field_3x5.ToString()},
        {"4x5", Game::FieldKeys::Field_4x5.ToString()},
        {"4x6", Game::FieldKeys::Field_4x6.ToString()},
        {"5x6", Game::FieldKeys::Field_5x6.ToString()},
        {"5x7", Game::FieldKeys::Field_5x7.ToString()}};
    for (const auto& [name, id] : fields) {
        SCOPED_TRACE(name);
        auto slots = game.Resolve<Tarnwell::Game::Board::SlotsManager>();
        // A field that is already set is measured as it stands. The wait below needs a controller
        // other than the present one, which only a change of field brings.
        if (slots->FieldId() != id) {
            ASSERT_TRUE(slots->SetNewField(id));
            ASSERT_TRUE(game.StepUntil([&] {
                const FieldController* next = Field(game);
                // After SetNewField the previous field may still be found for a while, and it is
                // settled already. Without the comparison the wait could end on it and the wrong
                // field would be measured.
                return next != nullptr && next != field && Settled(*next);
            }));
        }
        // A few more frames run before measuring, and only then are the field and the camera
        // fetched anew, since both may have changed with the field.
        game.Frames(5);
        field = Field(game);
        Platform::Camera* camera = GameScene(game)->FindFirstOfType<Platform::Camera>();
        ASSERT_NE(camera, nullptr);
        // With y upwards, the energy panel's lower edge is the ceiling and the level bar's upper
        // edge the floor. A panel from 1700 to 1800 and a bar from 50 to 150 would leave 150 to
        // 1700 for the field.
        const float top = UiBox(*energy).bottom;
        const float bottom = UiBox(*level).top;
        const Box quest = UiBox(*quests);

        ASSERT_NE(field->Bunker(), nullptr);
        const Box bunker = ColliderBox(*camera, field->Bunker()->GetNode());
        EXPECT_LE(bunker.top, top);
        EXPECT_GE(bunker.bottom, bottom);
        // With no slots the loop below would check nothing and still pass.
        ASSERT_FALSE(field->SlotControllers().empty());
        for (const auto& [id, slot] : field->SlotControllers()) {
            const Box box = ColliderBox(*camera, slot->GetNode());
            EXPECT_LE(box.top, top) << slot->GetNode().Name();
            EXPECT_GE(box.bottom, bottom) << slot->GetNode().Name();
            EXPECT_FALSE(box.Overlaps(quest)) << slot->GetNode().Name();
            // Sideways the limits are the screen's own edges, from 0 to kWidth pixels.
            EXPECT_GE(box.left, 0.0f);
            EXPECT_LE(box.right, static_cast<float>(kWidth));
        }
        game.Shot("board_fit_" + name);
    }
}

}  // namespace
}  // namespace Bunker
