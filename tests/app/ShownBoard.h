#pragma once
// The board of a headless game: the game scene, its components, the loaded field, and a wait
// until every view of the board stands in its slot.

#include "game/board/scene/field/FieldController.h"
#include "game/board/scene/field/MainFieldController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/start/AppController.h"
#include "platform/async/Forget.h"
#include "platform/engine/SceneManager.h"
#include "tests/app/HeadlessGame.h"

namespace Bunker {

inline Platform::Scene* GameScene(HeadlessGame& game) {
    auto scenes = game.Resolve<Platform::SceneManager>();
    return scenes ? scenes->FindSceneByBuildIndex(Tarnwell::AppController::GameSceneBuildIndex)
                  : nullptr;
}

template <class T>
T* InGame(HeadlessGame& game) {
    Platform::Scene* scene = GameScene(game);
    return scene != nullptr ? scene->FindFirstOfType<T>() : nullptr;
}

inline Tarnwell::Game::Board::FieldController* Field(HeadlessGame& game) {
    auto* main = InGame<Tarnwell::Game::Board::MainFieldController>(game);
    return main != nullptr ? main->GetFieldController() : nullptr;
}

// No view is loading and no item is flying into its slot.
inline bool Settled(const Tarnwell::Game::Board::FieldController& field) {
    if (field.PendingViews() != 0) return false;
    for (const auto& [id, slot] : field.SlotControllers()) {
        if (slot->IsSetProcess()) return false;
    }
    return true;
}

// Started, with the screens closed so that nothing stands over the board, and settled.
inline Tarnwell::Game::Board::FieldController& ShownBoard(HeadlessGame& game) {
    EXPECT_TRUE(game.Started());
    auto screens = game.Resolve<ZazeZode::UI::ScreenSystem>();
    Platform::Forget(screens->CloseAllScreens(true));
    EXPECT_TRUE(game.StepUntil([&] {
        Tarnwell::Game::Board::FieldController* field = Field(game);
        return field != nullptr && Settled(*field) && !screens->IsProcessing();
    }));
    game.Frames(5);
    return *Field(game);
}

}  // namespace Bunker
