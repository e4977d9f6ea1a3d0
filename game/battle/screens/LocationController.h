/*
 * Joins a component, which receives its label and manager from the engine side, with a screen
 * behaviour, whose Init fills the label.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

// The number of the level to fight.
class LocationController final : public Platform::Component,
                                 public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.Battle", LocationController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::TextLabel> locationText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    // Asynchronous only to fit the behaviour interface: the text is set before the task first
    // returns.
    Platform::Task<> Init() override;

private:
    // Shared with the other users of the manager; read here and not changed.
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
};

}  // namespace Tarnwell::Game::Battle
