#pragma once

#include "game/board/scene/drops/BaseDropItemCreator.h"

namespace Tarnwell::Game::UI {

// Bunker score flying to the bunker's progress: 3 icons over 1 s, to the board camera's
// projection of the score anchor (the origin without one).
class ScoreDropItemCreator : public Board::BaseDropItemCreator {
public:
    static constexpr float timeSpawn = 1.0f;

    using BaseDropItemCreator::BaseDropItemCreator;

    bool IsAvailable() const override { return true; }
    Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>> CreateDropItems()
        override;
};

}  // namespace Tarnwell::Game::UI
