/*
 * Declares a component that takes part in a screen through IScreenBehavior without being a screen
 * itself. Inject gathers the services, Init uses them to fill the text and subscribe to the
 * button.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

// On another screen: the campaign progress ("<label>: <level>") on a button that opens the
// adventures screen.
class AdventureBattleButton final : public Platform::Component,
                                    public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.Battle", AdventureBattleButton, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::TextLabel> progressText;
    // A localization key, translated anew at each Init, not the text shown.
    std::string progressLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init() override;
    void ShowAdventuresScreen();

private:
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    // May be null; presses then open nothing.
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    // The subscription set of the screen around this component. Without it Init still writes the
    // progress, but the button stays unconnected.
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::Battle
