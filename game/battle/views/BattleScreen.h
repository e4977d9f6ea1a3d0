/*
 * Declares a screen that holds no speed itself; Inject has to run before Show, since the label is
 * read from the battle manager.
 */
#pragma once
// The heads-up display over a running battle: the battle speed toggle and its "1X"/"2X" label.

#include <memory>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

class BattleScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.Battle", BattleScreen, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> speedButton;
    Platform::ComponentRef<Platform::TextLabel> speedText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;
    // The label isn't bound to the speed: it changes only when this runs, from Show or after a
    // press.
    void UpdateView();
    void ChangeBattleSpeed();

private:
    // Null until Inject, and used without a check afterwards.
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
};

}  // namespace Tarnwell::Game::Battle
