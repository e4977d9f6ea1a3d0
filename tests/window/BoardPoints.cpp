#include "tests/window/BoardPoints.h"

#include <memory>

#include "game/board/scene/items/StationItemController.h"
#include "platform/canvas/events/CanvasPointLocator.h"
#include "tests/app/HeadlessGame.h"
#include "tests/app/ShownBoard.h"

namespace Bunker::Window {

BoardPoints LocateBoard(const std::filesystem::path& data) {
    static_assert(kWidth == GameWindow::Width && kHeight == GameWindow::Height,
                  "the headless screen has the window's size");
    BoardPoints points;
    HeadlessGame game(data);
    Tarnwell::Game::Board::FieldController& field = ShownBoard(game);
    Platform::CanvasPointLocator locator(game.Resolve<Platform::SceneManager>());
    const auto& slots = field.SlotControllers();
    points.slots.resize(slots.size());
    for (const auto& [id, slot] : slots) {
        const std::string path =
            "Board/" + field.GetNode().Name() + "/Slots/" + slot->GetNode().Name();
        const std::optional<Platform::Vector2> at = locator.Locate(path);
        EXPECT_TRUE(at) << path;
        if (!at || id.Index < 0 || static_cast<std::size_t>(id.Index) >= slots.size()) continue;
        // Script points run up from the bottom; window pixels down from the top.
        points.slots[static_cast<std::size_t>(id.Index)] = {
            static_cast<int>(at->x), GameWindow::Height - static_cast<int>(at->y)};
        if (dynamic_cast<Tarnwell::Game::Board::StationItemController*>(slot->Item()) != nullptr &&
            points.station < 0) {
            points.station = id.Index;
        }
    }
    game.Quit();
    return points;
}

}  // namespace Bunker::Window
