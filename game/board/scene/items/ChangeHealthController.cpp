/*
 * Turns a blow and an enemy's health into an icon, a damage text and two bar fills. Init computes
 * everything in one pass and also stores the results for the getters, so they hold even when a
 * widget reference is unset.
 */
#include "game/board/scene/items/ChangeHealthController.h"

#include <algorithm>

#include "common/format/AmountUtils.h"

namespace Tarnwell::Game::Board {

namespace {

// A whole of zero or less gives 0 instead of a division by zero.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

void SetFill(Platform::Transform* bar, float share) {
    if (bar == nullptr) return;
    Platform::Vector3 scale = bar->LocalScale();
    scale.x = std::clamp(share, 0.0f, 1.0f);
    bar->SetLocalScale(scale);
}

}  // namespace

void ChangeHealthController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("healthSprite", healthSprite)("deathSprite", deathSprite);
    fields("damageText", damageText);
    fields("currentHealthSlider", currentHealthSlider)("damageSlider", damageSlider);
}

void ChangeHealthController::Init(int damage, int currentHealth, int maxHealth) {
    // Damage equal to the health left already counts as death.
    showsDeath_ = damage >= currentHealth;
    if (Platform::SpriteRenderer* renderer = icon.Get()) {
        renderer->SetSpriteReference(showsDeath_ ? deathSprite : healthSprite);
    }
    damage_ = ZazeZode::Common::AmountUtils::ToPrettyString(static_cast<std::int32_t>(damage));
    if (Platform::TextLabel* label = damageText.Get()) label->SetText(damage_);
    currentShare_ = Share(currentHealth, maxHealth);
    // Measured against the health left, not the maximum: damage 10 on 40 of 100 gives bars of 0.25
    // and 0.4. Damage 60 stores 1.5, but its bar stops at 1.
    damageShare_ = Share(damage, currentHealth);
    SetFill(currentHealthSlider.Get(), currentShare_);
    SetFill(damageSlider.Get(), damageShare_);
}

}  // namespace Tarnwell::Game::Board
