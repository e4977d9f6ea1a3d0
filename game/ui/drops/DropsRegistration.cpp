/*
 * Registers the reward drop creators under their board-side interface and the scene target lookup
 * under its own type.
 */
#include "game/ui/drops/DropsRegistration.h"

#include "game/ui/drops/RewardDropCreators.h"
#include "game/ui/drops/SceneTargets.h"

namespace Tarnwell::Game::UI {

void DropsRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<RewardDropCreators, Board::IRewardDropCreators>().Type<SceneTargets>();
}

}  // namespace Tarnwell::Game::UI
