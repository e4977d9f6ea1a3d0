/*
 * Plays a burst of icons from a spawn point to the target node. Fly takes its numbers from
 * CreateDropItems, then makes one copy of the template per icon and gives each copy its own tween
 * sequence: wait, grow, move, shrink. The copies are children of this component's node and are
 * destroyed by the sequence's callbacks.
 */
#include "game/battle/screens/equipments/neighbours/HeroScoreFlight.h"

#include <cmath>
#include <numbers>

#include "common/random/RandomUtils.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::UI::Equipments {

void HeroScoreFlight::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("iconTemplate", iconTemplate);
    fields("target", target);
}

void HeroScoreFlight::Inject(Platform::IObjectResolver& resolver) {
    viewConfig_ = resolver.ResolveOptional<Data::Equipments::EquipmentsViewConfig>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
    // Kept as a weak pointer, so this component does not keep the resolver alive.
    resolver_ = resolver.ResolveOptional<Platform::IObjectResolver>();
}

IconDropData HeroScoreFlight::CreateDropItems(Platform::Vector3 spawnPosition) const {
    IconDropData data;
    if (viewConfig_) data.sprite = viewConfig_->HeroScoreAsset;
    data.spawnCount = 3;
    data.spawnPosition = spawnPosition;
    // Taken once per flight: a target that moves later does not bend the path.
    data.targetPosition = target ? target->GetTransform().Position() : Platform::Vector3{};
    data.circleRadius = 100.0f;
    data.fadeDuration = 0.2f;
    data.scaleDuration = 0.3f;
    data.moveDuration = 1.0f;
    data.pauseFade = 0.8f;
    data.delayBeforeMove = 0.0f;
    data.timeSpawn = timeSpawn;
    return data;
}

void HeroScoreFlight::Fly(Platform::Vector3 spawnPosition) {
    ZazeZode::UI::AddressableImage* icon = iconTemplate.Get();
    // Without a template or a tween manager nothing is spawned.
    if (icon == nullptr || !tweens_) return;
    const IconDropData data = CreateDropItems(spawnPosition);
    Platform::Node& parent = GetNode();
    // The local pointer holds the resolver for the whole loop, since the parameters below carry
    // only a raw pointer, which is null if the resolver is gone.
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    for (int i = 0; i < data.spawnCount; ++i) {
        Platform::InstantiateParams where;
        where.parent = &parent;
        where.resolver = resolver.get();
        Platform::Node& copy = Platform::Instantiate(icon->GetNode(), where);
        // The template is inactive and so is its copy.
        copy.SetActive(true);
        if (auto* image = copy.GetComponent<ZazeZode::UI::AddressableImage>()) {
            // Not awaited: the flight does not wait for the picture to load.
            Platform::Forget(image->Init(data.sprite));
        }
        // A random angle and distance from the spawn point. Angle 0 with radius 50 puts the icon
        // 50 to the right. As the radius itself is drawn evenly, icons gather towards the middle.
        const double angle = ZazeZode::Common::RandomUtils::NextDouble(
            ZazeZode::Common::RandomUtils::Random(), 0.0, 2.0 * std::numbers::pi);
        const double radius = ZazeZode::Common::RandomUtils::NextDouble(
            ZazeZode::Common::RandomUtils::Random(), 0.0, data.circleRadius);
        Platform::Transform& transform = copy.GetTransform();
        transform.SetPosition({data.spawnPosition.x + static_cast<float>(std::cos(angle) * radius),
                               data.spawnPosition.y + static_cast<float>(std::sin(angle) * radius),
                               data.spawnPosition.z});
        // Starts with no width or height, so the icon is unseen until its turn to grow.
        transform.SetLocalScale({0.0f, 0.0f, 1.0f});
        // Spreads the starts over timeSpawn: with 1 second and 3 icons they begin at 0, 0.33 and
        // 0.67 seconds. The last icon then grows for 0.3, moves for 1.0 and shrinks for 0.2,
        // ending at about 2.17 seconds.
        const double appear = data.timeSpawn * i / data.spawnCount;
        auto sequence = tweens_->CreateSequence();
        sequence->AppendInterval(appear)
            .Append(tweens_->ScaleTo(transform, 1.0f, data.scaleDuration))
            .AppendInterval(data.delayBeforeMove)
            .Append(tweens_->MoveTo(transform, data.targetPosition, data.moveDuration));
        // fadeDuration times a shrink to nothing; the colour is not touched.
        sequence->Append(tweens_->ScaleTo(transform, 0.0f, data.fadeDuration));
        // The component and the copy can each be gone before the sequence ends, so the callback
        // holds both weakly and checks them separately.
        std::weak_ptr<Platform::Component> self = weak_from_this();
        std::weak_ptr<Platform::Node> node = copy.weak_from_this();
        ++flying_;
        auto landed = [this, self, node] {
            if (self.lock()) --flying_;
            if (std::shared_ptr<Platform::Node> gone = node.lock()) Platform::Destroy(*gone);
        };
        sequence->OnComplete(landed).OnKill(landed);
        sequence->SetTarget(Platform::TweenTarget(*this));
    }
}

}  // namespace Tarnwell::Game::UI::Equipments
