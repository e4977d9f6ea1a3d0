/*
 * Drives two bar nodes from one Health component. Init snaps both to the current share and
 * subscribes to currentValue; a later change runs UpdateHealthView, which looks the component up
 * again and hands it to UpdateMainHealthView. There the main bar is tweened, and the end of that
 * tween starts a second one for the bar behind. Without a tween manager or a main bar there is no
 * tween and the value is set at once.
 */
#include "game/battle/views/HealthController.h"

#include <algorithm>

#include "game/battle/world/components/Health.h"
#include "platform/di/IObjectResolver.h"
#include "platform/ecs/World.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Battle {

namespace {

// The result becomes an x scale, so it stays within 0..1: 30 of 120 gives 0.25, 150 of 120 gives
// 1, and a maximum of 0 gives 0 instead of a division by it.
float Share(const Components::Health& health) {
    return health.maxValue > 0.0f
               ? std::clamp(health.currentValue.Value() / health.maxValue, 0.0f, 1.0f)
               : 0.0f;
}

}  // namespace

void HealthController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("healthSlider", healthSlider);
    fields.Required("previousHealthSlider", previousHealthSlider);
    fields("sliderDuration", sliderDuration);
}

void HealthController::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

float HealthController::ValueOf(const Platform::Node* bar) {
    return bar != nullptr ? bar->GetTransform().LocalScale().x : 0.0f;
}

void HealthController::SetValue(Platform::Node* bar, float value) {
    if (bar == nullptr) return;
    Platform::Vector3 scale = bar->GetTransform().LocalScale();
    scale.x = value;
    bar->GetTransform().SetLocalScale(scale);
}

void HealthController::Init(Platform::Entity entity) {
    entity_ = entity;
    auto& health = entity.Get<Components::Health>();
    SetValue(previousHealthSlider.Get(), Share(health));
    SetValue(healthSlider.Get(), Share(health));
    // The subscription holds the component weakly, so a change of health that arrives after its
    // end is ignored.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    health_ = health.currentValue.Subscribe([self](float) {
        if (auto alive = self.lock())
            static_cast<HealthController*>(alive.get())->UpdateHealthView();
    });
}

void HealthController::UpdateHealthView() {
    if (const auto* health = entity_.TryGet<Components::Health>()) UpdateMainHealthView(*health);
}

void HealthController::UpdateMainHealthView(const Components::Health& health) {
    const float target = Share(health);
    // The earlier tween goes first, or two tweens would write the main bar's scale at once.
    if (tween_) tween_->Kill();
    Platform::Node* main = healthSlider.Get();
    Platform::Node* previous = previousHealthSlider.Get();
    if (!tweens_ || main == nullptr) {
        SetValue(main, target);
        SetValue(previous, target);
        return;
    }
    // A tween can outlast the bars, so its closures hold the nodes weakly: with the node gone
    // ValueOf reads 0 and SetValue does nothing.
    std::weak_ptr<Platform::Node> mainNode = main->weak_from_this();
    std::weak_ptr<Platform::Node> previousNode =
        previous != nullptr ? previous->weak_from_this() : std::weak_ptr<Platform::Node>();
    std::shared_ptr<Platform::TweenManager> tweens = tweens_;
    const float duration = sliderDuration;
    tween_ = tweens_->To<float>(
        Platform::TweenTarget::Of(main->GetTransform()),
        [mainNode] { return ValueOf(mainNode.lock().get()); },
        [mainNode](float value) { SetValue(mainNode.lock().get(), value); }, target, duration);
    // The bar behind gets the same target and duration: with the default 0.25 it sets off after
    // 0.25 s and arrives after 0.5 s.
    tween_->OnComplete([tweens, previousNode, target, duration] {
        std::shared_ptr<Platform::Node> behind = previousNode.lock();
        if (!behind) return;
        std::weak_ptr<Platform::Node> weak = behind;
        tweens->To<float>(
            Platform::TweenTarget::Of(behind->GetTransform()),
            [weak] { return ValueOf(weak.lock().get()); },
            [weak](float value) { SetValue(weak.lock().get(), value); }, target, duration);
    });
}

void HealthController::OnDestroy() {
    health_.Dispose();
    if (tween_) tween_->Kill();
}

}  // namespace Tarnwell::Game::Battle
