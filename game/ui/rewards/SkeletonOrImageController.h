#pragma once

#include <memory>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// Shows an asset in a UI slot as a skeletal animation or as an image, whichever the asset
// is (by its catalogue type); the other of the two is hidden. The skeleton plays its
// animation "idle" when it has one.
class SkeletonOrImageController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", SkeletonOrImageController, "Tarnwell")

public:
    static constexpr const char* IdleAnimation = "idle";

    Platform::ComponentRef<ZazeZode::UI::AddressableImage> image;
    Platform::ComponentRef<Platform::SkeletonGraphic> skeleton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(Platform::AssetReference reference);

protected:
    void OnDestroy() override { skeletonHandle_.Release(); }

private:
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::AssetHandle<Platform::SkeletonData> skeletonHandle_;
};

}  // namespace Tarnwell::Game::UI
