#pragma once
// The root of one kind's alert view: its visual root (a canvas group whose alpha shows it),
// the time and height of its rise, and its animation. Each kind resets what it shows in
// Reset and moves in Animate, from the time it has run; durations are divided by the time
// scale read when the alert starts, so a later change of battle speed leaves it as it is.
// Nothing is made while an alert runs.

#include <cstdint>
#include <memory>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/battle/views/EffectInfo.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

class BattleEffectItem : public Platform::Component {
public:
    Platform::ComponentRef<Platform::CanvasGroup> container;
    float duration = 0.75f;
    float moveDistance = 0.5f;
    // View units per battle unit: the alert's distances are in battle units.
    float worldUnit = 1.0f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Starts the alert; a payload the kind cannot show ends it at once.
    void Show(const EffectInfo* effectInfo);
    void CancelAnimation();
    // Moves the running animation on by seconds of frame time.
    void Advance(float seconds);

    bool AnimationInProcess() const { return animationInProcess_; }
    // The battle speed (1 without a chronometer).
    float TimeScale() const;
    Platform::Vector3 DefaultScale() const { return defaultScale_; }

protected:
    void Awake() override;
    void Update(const Platform::FrameTime& time) override;

    // What the kind resets before it starts; false ends the alert unshown.
    virtual bool Reset(const EffectInfo* /*effectInfo*/) { return true; }
    // The pose at `elapsed` seconds; false once the kind's final step has ended.
    virtual bool Animate(float elapsed) = 0;

    // The rise of the alert's local y by moveDistance over `seconds`, with an offset in
    // battle units on top.
    void Rise(float elapsed, float seconds, Platform::Vector3 offset = Platform::Vector3::Zero());
    float Scaled(float seconds) const { return seconds / startScale_; }
    void SetScale(Platform::Vector3 scale);
    void SetAlpha(float alpha);
    Platform::Vector3 StartPosition() const { return start_; }
    std::uint32_t Seed() const { return seed_; }

private:
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    Platform::Vector3 defaultScale_ = Platform::Vector3(1.0f, 1.0f, 1.0f);
    Platform::Vector3 start_;
    float startScale_ = 1.0f;
    float elapsed_ = 0.0f;
    std::uint32_t seed_ = 0;
    bool animationInProcess_ = false;
};

}  // namespace Tarnwell::Game::Battle
