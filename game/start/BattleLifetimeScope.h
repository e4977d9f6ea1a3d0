/*
 * Declares a scene component that is also a scene installer, so the references set on it can be
 * turned into container registrations. The references are its whole state: VisitFields offers them
 * to a visitor, and Configure reads them once per call. One that is still unset when Configure
 * runs is left out of that container.
 */
#pragma once

#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/views/ComboAlertController.h"
#include "game/battle/views/CriticalAlertController.h"
#include "game/battle/views/DodgeAlertController.h"
#include "game/battle/views/LifestealAlertController.h"
#include "game/battle/views/PoisonAlertController.h"
#include "game/battle/views/RegenAlertController.h"
#include "game/battle/views/SpawnController.h"
#include "game/battle/views/StunAlertController.h"
#include "game/battle/world/BattleController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/ISceneInstaller.h"
#include "platform/types/TypeName.h"

namespace Tarnwell {

// The battle scene's injection scope: the battle's controller, its spawn controller and its
// combat effect alerts, set in the scene, as instances under their own classes.
class BattleLifetimeScope final : public Platform::Component, public Platform::ISceneInstaller {
    BUNKER_TYPE("Tarnwell", BattleLifetimeScope, "Tarnwell")

public:
    // Public references to components, not instances made here. The type argument matters beyond
    // the declaration, because RegisterField deduces from it the class under which the component
    // is registered.
    Platform::ComponentRef<Game::Battle::BattleController> battleController;
    Platform::ComponentRef<Game::Battle::SpawnController> spawnController;
    Platform::ComponentRef<Game::Battle::ChangeHealthAlertController> changeHealthAlertController;
    Platform::ComponentRef<Game::Battle::DodgeAlertController> dodgeAlertController;
    Platform::ComponentRef<Game::Battle::StunAlertController> stunAlertController;
    Platform::ComponentRef<Game::Battle::ComboAlertController> comboAlertController;
    Platform::ComponentRef<Game::Battle::RegenAlertController> regenAlertController;
    Platform::ComponentRef<Game::Battle::CriticalAlertController> criticalAlertController;
    // Each alert has a component class of its own, which keeps the registrations apart, as they
    // carry no name or key to tell them by.
    Platform::ComponentRef<Game::Battle::PoisonAlertController> posionAlertController;
    Platform::ComponentRef<Game::Battle::LifestealAlertController> lifestealAlertController;

    // Adds to the given builder and keeps nothing itself.
    void Configure(Platform::ContainerBuilder& builder) override;
    void VisitFields(Platform::FieldVisitor& fields) override;
};

}  // namespace Tarnwell
