#pragma once
// The grade badge of an item view, in the least form the board needs until the main screen's
// widgets land: shown exactly when the kind has a ShowLevelComponent (the grade itself is
// drawn on the item's art).

#include <memory>

#include "game/data/keys/MergeItemKey.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class MergeConfig;
}

namespace Tarnwell::Game::Board {

class ItemLevelController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemLevelController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    virtual void Init(const ZazeZode::Game::MergeItemKey& itemKey);

private:
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
};

}  // namespace Tarnwell::Game::Board
