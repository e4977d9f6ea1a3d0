#pragma once
// The health preview of a board enemy while an item that can hurt it is dragged over it:
// the damage, the health left and the share the blow would take.

#include <string>

#include "platform/canvas/SpriteRenderer.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ChangeHealthController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", ChangeHealthController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SpriteRenderer> icon;
    Platform::AssetReference healthSprite;
    Platform::AssetReference deathSprite;
    Platform::ComponentRef<Platform::TextLabel> damageText;
    // Bars that fill along x: their x scale is the share.
    Platform::ComponentRef<Platform::Transform> currentHealthSlider;
    Platform::ComponentRef<Platform::Transform> damageSlider;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(int damage, int currentHealth, int maxHealth);

    bool ShowsDeath() const { return showsDeath_; }
    const std::string& DamageText() const { return damage_; }
    float CurrentHealthShare() const { return currentShare_; }
    float DamageShare() const { return damageShare_; }

private:
    bool showsDeath_ = false;
    std::string damage_;
    float currentShare_ = 0.0f;
    float damageShare_ = 0.0f;
};

}  // namespace Tarnwell::Game::Board
