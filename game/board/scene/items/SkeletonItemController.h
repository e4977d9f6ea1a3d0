#pragma once
// Item art that is a skeletal animation: it idles in step with the board, and plays "drag"
// while dragged.

#include <memory>
#include <string_view>

#include "game/board/scene/items/BaseItemViewController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class AddressableLoader;
class IdleAnimationController;

class SkeletonItemController : public BaseItemViewController {
    BUNKER_TYPE("Tarnwell.Game.Board", SkeletonItemController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::SkeletonAnimation> skeletonAnimation;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> SetView(Platform::AssetReference asset) override;
    void StartDrag() override;
    void EndDrag() override;
    void SetColor(Platform::ColorF color) override;

    // Loops the animation on track 0; null (and logged) when the skeleton has none of that name.
    Platform::TrackEntryPtr StartAnimation(std::string_view name);
    void StartIdle();

private:
    std::shared_ptr<AddressableLoader> addressableLoader_;
    Platform::ComponentRef<IdleAnimationController> animationController_;
};

}  // namespace Tarnwell::Game::Board
