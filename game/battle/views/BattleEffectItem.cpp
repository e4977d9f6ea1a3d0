/*
 * Runs the clock of one alert. Show records the start position and battle speed, Update adds frame
 * time, and Advance asks the kind's Animate for a pose until it returns false. Clearing the
 * in-process flag is what lets the pool take the view back.
 */
#include "game/battle/views/BattleEffectItem.h"

#include "game/battle/views/AlertMotion.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

void BattleEffectItem::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("container", container);
    fields("duration", duration)("moveDistance", moveDistance)("worldUnit", worldUnit);
}

void BattleEffectItem::Inject(Platform::IObjectResolver& resolver) {
    chronometerManager_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
}

void BattleEffectItem::Awake() {
    defaultScale_ = GetTransform().LocalScale();
}

float BattleEffectItem::TimeScale() const {
    const float scale = chronometerManager_ ? chronometerManager_->TimeScale() : 1.0f;
    // Scaled divides by this value, so zero or less becomes 1. At speed 2 a step of 0.75 seconds
    // lasts 0.375.
    return scale > 0.0f ? scale : 1.0f;
}

void BattleEffectItem::Show(const EffectInfo* effectInfo) {
    animationInProcess_ = true;
    if (!Reset(effectInfo)) {
        CancelAnimation();
        return;
    }
    SetAlpha(1.0f);
    start_ = GetTransform().LocalPosition();
    startScale_ = TimeScale();
    elapsed_ = 0.0f;
    // A new seed for each show, so a kind that passes it to a shake gets a different jitter.
    ++seed_;
    Animate(0.0f);
}

void BattleEffectItem::CancelAnimation() {
    SetAlpha(0.0f);
    animationInProcess_ = false;
}

void BattleEffectItem::Advance(float seconds) {
    if (!animationInProcess_) return;
    elapsed_ += seconds;
    if (!Animate(elapsed_)) CancelAnimation();
}

void BattleEffectItem::Update(const Platform::FrameTime& time) {
    // Unscaled time, since the battle speed already enters through Scaled.
    Advance(static_cast<float>(time.unscaledDeltaTime));
}

void BattleEffectItem::Rise(float elapsed, float seconds, Platform::Vector3 offset) {
    Platform::Vector3 position = start_;
    // Measured from the recorded start, so calls don't add up. With the default 0.5 and 1, halfway
    // through the step the eased value is 0.75 and the rise 0.375.
    position.y += moveDistance * worldUnit * AlertMotion::Step(elapsed, seconds);
    position.x += offset.x * worldUnit;
    position.y += offset.y * worldUnit;
    GetTransform().SetLocalPosition(position);
}

void BattleEffectItem::SetScale(Platform::Vector3 scale) {
    GetTransform().SetLocalScale(scale);
}

void BattleEffectItem::SetAlpha(float alpha) {
    if (Platform::CanvasGroup* group = container.Get()) group->SetAlpha(alpha);
}

}  // namespace Tarnwell::Game::Battle
