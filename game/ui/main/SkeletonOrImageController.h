#pragma once

#include <memory>

#include "game/ui/main/SkeletalPictureLoad.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI::Main {

// Any asset reference in the UI, as a skeletal animation or as a picture, whichever the asset is.
// It holds one asset at a time: each Init releases the one before, and the last goes with the
// widget.
class SkeletonOrImageController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", SkeletonOrImageController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::SkeletonGraphic> skeletonGraphic;
    Platform::ComponentRef<Platform::CanvasImage> image;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // A reference the catalogue does not know hides both.
    Platform::Task<> Init(Platform::AssetReference reference);

    const SkeletalPictureLoad& Handle() const { return handle_; }

protected:
    void OnDestroy() override { handle_.Release(); }

private:
    void Show(bool skeletal);

    std::shared_ptr<Platform::AssetManager> assets_;
    SkeletalPictureLoad handle_;
};

}  // namespace Tarnwell::Game::UI::Main
