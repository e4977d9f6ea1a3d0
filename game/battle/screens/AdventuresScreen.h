#pragma once
// Where the player stands in the adventure: the enemy of the level to fight, alive; the strip
// of levels around it, its number and its chests (the view's behaviours); a close button and
// the battle button that starts the fight.

#include <memory>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "game/battle/screens/EnemyUIController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

class AdventuresScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.Battle", AdventuresScreen, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> battleButton;
    Platform::ComponentRef<EnemyUIController> enemyController;
    ZazeZode::Core::AudioKey battleClickAudioKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    Platform::Task<> StartBattle();
    void Close();

private:
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
};

}  // namespace Tarnwell::Game::Battle
