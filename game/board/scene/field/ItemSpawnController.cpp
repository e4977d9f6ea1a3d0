/*
 * Brings a ready item view into its target slot, either at once or by a tweened flight that ends
 * in a squash. The target is marked as being set before anything else happens, and SetItem hands
 * it the view only at landing. The flight outlives the call that starts it, so its callbacks keep
 * component refs and a weak manager, and look each of them up again when they fire.
 */
#include "game/board/scene/field/ItemSpawnController.h"

#include <cmath>

#include "common/random/RandomUtils.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

void ItemSpawnController::VisitFields(Platform::FieldVisitor& fields) {
    fields("duration", duration);
}

void ItemSpawnController::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

Platform::Vector3 ItemSpawnController::ControlPoint(Platform::Vector3 start, Platform::Vector3 end,
                                                    float height) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    Platform::Vector3 perpendicular;
    // Points closer than this have no usable direction and would divide by nearly zero, so the
    // offset stays zero. From (0, 0) to (4, 0) the perpendicular is (0, 1), and height 1 gives the
    // point (2, 1), height -1 gives (2, -1).
    if (length > 0.00001f) perpendicular = Platform::Vector3(-dy / length, dx / length, 0.0f);
    return (start + end) * 0.5f + perpendicular * height;
}

void ItemSpawnController::SpawnItem(BaseItemController& item, BaseSlotController& target,
                                    BaseSlotController* source) {
    target.ChangeSetProcess(true);
    // The tween manager is resolved as optional, so without one the item is seated directly, as if
    // it had no source.
    if (source == nullptr || !tweens_) {
        target.SetItem(&item);
        target.ChangeSetProcess(false);
        return;
    }
    const Platform::Vector3 start = source->GetTransform().Position();
    const Platform::Vector3 end = target.GetTransform().Position();
    const float height = ZazeZode::Common::RandomUtils::Random().Next(0, 2) == 0 ? 1.0f : -1.0f;
    // The path lists only the points ahead, so the item has to stand on the source before the
    // flight is made.
    item.GetTransform().SetPosition(start);
    Platform::ComponentRef<BaseItemController> flying(&item);
    Platform::ComponentRef<BaseSlotController> landing(&target);
    // The manager holds the flight: a strong hold back on it would outlive a run that quits.
    std::weak_ptr<Platform::TweenManager> manager = tweens_;
    auto land = [flying, landing, manager] {
        BaseSlotController* slot = landing.Get();
        BaseItemController* landed = flying.Get();
        if (slot == nullptr) return;
        if (landed == nullptr) {
            slot->ChangeSetProcess(false);
            return;
        }
        slot->SetItem(landed);
        std::shared_ptr<Platform::TweenManager> tweens = manager.lock();
        if (!tweens) {
            slot->ChangeSetProcess(false);
            return;
        }
        Platform::Transform& transform = landed->GetTransform();
        // Read before either tween exists, so both targets derive from the resting scale: 1.5
        // shrinks to 1.2 and returns to 1.5.
        const float defaultY = transform.LocalScale().y;
        std::shared_ptr<Platform::Tween> down =
            tweens->ScaleYTo(transform, defaultY * SquashScale, SquashStep);
        std::shared_ptr<Platform::Tween> up = tweens->ScaleYTo(transform, defaultY, SquashStep);
        down->SetEase(Platform::Ease::Linear);
        up->SetEase(Platform::Ease::Linear);
        std::shared_ptr<Platform::Sequence> squash = tweens->CreateSequence();
        squash->Append(down);
        squash->Append(up);
        // Runs as soon as the squash is queued, without waiting for its two steps.
        slot->ChangeSetProcess(false);
    };
    auto flight =
        tweens_->PathTo(item.GetTransform(), {ControlPoint(start, end, height), end}, duration);
    // A flight killed on its way never reaches land, so this hook lifts the mark; it seats no
    // item.
    flight->OnComplete(land).OnKill([landing] {
        if (BaseSlotController* slot = landing.Get()) slot->ChangeSetProcess(false);
    });
}

}  // namespace Tarnwell::Game::Board
