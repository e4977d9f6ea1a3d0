/*
 * Replaces the base class's placement step so that a combo alert can start at a fixed spot instead
 * of at the unit.
 */
#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a combo triggers for the attacker; always at one spot, whichever unit combos.
class ComboAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", ComboAlertController, "Tarnwell.Runtime")

public:
    // Optional: left unset, the alert starts where the base class places it for the unit.
    Platform::ComponentRef<Platform::Transform> alertParent;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BattleEffectAlertController::VisitFields(fields);
        fields("alertParent", alertParent);
    }
    void SetStartPosition(BattleEffectItem& item, Platform::Transform* unitParent) override {
        // The position is read at each call, so a spot that has moved places the next alert at its
        // new position.
        if (Platform::Transform* spot = alertParent.Get()) {
            item.GetTransform().SetPosition(spot->Position());
        } else {
            BattleEffectAlertController::SetStartPosition(item, unitParent);
        }
    }
};

}  // namespace Tarnwell::Game::Battle
