/*
 * Shows an item as a looping skeletal animation and swaps loops as the item is dragged and
 * dropped. SetView loads the skeleton, sets the renderer up with it and starts the idle loop;
 * StartDrag and EndDrag change the drawing order together with the loop. Both loops go through
 * StartAnimation, and StartIdle also hands its track to the injected idle controller.
 */
#include "game/board/scene/items/SkeletonItemController.h"

#include "game/board/scene/helpers/AddressableLoader.h"
#include "game/board/scene/items/IdleAnimationController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/skeleton/SkeletonData.h"

namespace Tarnwell::Game::Board {

void SkeletonItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemViewController::VisitFields(fields);
    fields.Required("skeletonAnimation", skeletonAnimation);
}

void SkeletonItemController::Inject(Platform::IObjectResolver& resolver) {
    addressableLoader_ = resolver.ResolveOptional<AddressableLoader>();
    if (auto idle = resolver.ResolveOptional<IdleAnimationController>()) {
        animationController_ = idle.get();
    }
}

Platform::Task<> SkeletonItemController::SetView(Platform::AssetReference asset) {
    if (!addressableLoader_) co_return;
    std::weak_ptr<Platform::Component> self = weak_from_this();
    std::shared_ptr<const Platform::SkeletonData> data =
        co_await addressableLoader_->LoadSkeleton(std::move(asset));
    // The load may finish after this component is gone, so the weak reference taken before the
    // wait is checked before any member is read.
    if (self.expired()) co_return;
    Platform::SkeletonAnimation* renderer = skeletonAnimation.Get();
    if (renderer == nullptr) co_return;
    renderer->SetSkeletonData(std::move(data));
    // The order matters: data first, then initialization, then the idle loop, which is looked up
    // by name in the new skeleton.
    renderer->Initialize(true);
    StartIdle();
}

Platform::TrackEntryPtr SkeletonItemController::StartAnimation(std::string_view name) {
    Platform::SkeletonAnimation* renderer = skeletonAnimation.Get();
    if (renderer == nullptr) return nullptr;
    // The renderer logs "Not found animation: " with the name and plays nothing.
    return renderer->SetAnimation(0, name, true);
}

void SkeletonItemController::StartIdle() {
    Platform::TrackEntryPtr track = StartAnimation("idle");
    // A skeleton without an "idle" animation gives no track, so there is nothing to hand to the
    // idle controller.
    if (track == nullptr) return;
    if (IdleAnimationController* idle = animationController_.Get())
        idle->StartItemAnimation(*track);
}

void SkeletonItemController::StartDrag() {
    if (Platform::SkeletonAnimation* renderer = skeletonAnimation.Get()) {
        renderer->SetSortingOrder(dragOrder);
    }
    StartAnimation("drag");
}

void SkeletonItemController::EndDrag() {
    if (Platform::SkeletonAnimation* renderer = skeletonAnimation.Get()) {
        renderer->SetSortingOrder(defaultOrder);
    }
    StartIdle();
}

void SkeletonItemController::SetColor(Platform::ColorF color) {
    if (Platform::SkeletonAnimation* renderer = skeletonAnimation.Get()) renderer->SetColor(color);
}

}  // namespace Tarnwell::Game::Board
