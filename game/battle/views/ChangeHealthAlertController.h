/*
 * Narrows the shared alert controller to health changes by wrapping two of its steps: the
 * payload's type is checked before a view is taken, and the view is lifted after the base has
 * placed it.
 */
#pragma once

#include "game/battle/views/BattleEffectAlertController.h"
#include "game/battle/views/ChangeHealthEffectInfo.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// Shown when a unit's health change is applied, a little above the unit's anchor; a payload
// without the change shows nothing.
class ChangeHealthAlertController : public BattleEffectAlertController {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChangeHealthAlertController, "Tarnwell.Runtime")

public:
    // Added in the space the anchor was converted to: screen units with a worldCamera, world units
    // without.
    float startOffsetY = 1.0f;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BattleEffectAlertController::VisitFields(fields);
        fields("startOffsetY", startOffsetY);
    }
    void ShowAlert(const EffectInfo* effectInfo, Platform::Transform* unitParent) override {
        // The cast also gives null for a null payload, so both cases leave the pool untouched.
        if (dynamic_cast<const ChangeHealthEffectInfo*>(effectInfo) == nullptr) return;
        BattleEffectAlertController::ShowAlert(effectInfo, unitParent);
    }
    void SetStartPosition(BattleEffectItem& item, Platform::Transform* unitParent) override {
        // The base sets the whole position, so the offset has to follow it: an anchor at y 3 gives
        // 4 by default.
        BattleEffectAlertController::SetStartPosition(item, unitParent);
        Platform::Vector3 position = item.GetTransform().Position();
        position.y += startOffsetY;
        item.GetTransform().SetPosition(position);
    }
};

}  // namespace Tarnwell::Game::Battle
