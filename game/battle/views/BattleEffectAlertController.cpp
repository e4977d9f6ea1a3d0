#include "game/battle/views/BattleEffectAlertController.h"

namespace Tarnwell::Game::Battle {

void BattleEffectAlertController::ShowAlert(std::shared_ptr<const EffectInfo> /*effectInfo*/,
                                            Platform::Transform* /*unitParent*/) {}

}  // namespace Tarnwell::Game::Battle
