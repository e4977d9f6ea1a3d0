#pragma once
// A unit's health bar over its view: the main bar moves to the new share of health first and
// the delayed bar behind it follows once the main bar has arrived; a change that comes while
// the main bar moves cancels the follow-up of the earlier one. The bars are nodes scaled
// along x from their left edge (0..1). Its transform anchors the unit's battle alerts.

#include <memory>

#include "platform/ecs/Entity.h"
#include "platform/engine/Component.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::Battle::Components {
struct Health;
}

namespace Tarnwell::Game::Battle {

class HealthController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", HealthController, "Tarnwell.Runtime")

public:
    Platform::NodeRef healthSlider;
    Platform::NodeRef previousHealthSlider;
    float sliderDuration = 0.25f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Follows the entity's health from now on; the entity must hold a Health.
    void Init(Platform::Entity entity);
    void UpdateHealthView();
    void UpdateMainHealthView(const Components::Health& health);

    static float ValueOf(const Platform::Node* bar);

protected:
    void OnDestroy() override;

private:
    static void SetValue(Platform::Node* bar, float value);

    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::Entity entity_;
    std::shared_ptr<Platform::Tween> tween_;
    Platform::Disposable health_;
};

}  // namespace Tarnwell::Game::Battle
