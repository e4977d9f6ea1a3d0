/*
 * Connects the shared picture loader to a canvas skeleton and a canvas image. Init builds three
 * callbacks and passes them to the loader with a weak reference to this widget; the loader picks
 * which one runs, and Show then leaves one of the two nodes active.
 */
#include "game/ui/main/SkeletonOrImageController.h"

#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"

namespace Tarnwell::Game::UI::Main {

void SkeletonOrImageController::VisitFields(Platform::FieldVisitor& fields) {
    fields("skeletonGraphic", skeletonGraphic)("image", image);
}

void SkeletonOrImageController::Inject(Platform::IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> SkeletonOrImageController::Init(Platform::AssetReference reference) {
    SkeletalPictureLoad::Targets targets;
    // The callbacks capture a bare this: this one runs before the load waits for anything, and the
    // other two run only after the loader has found the owner alive.
    targets.hideBoth = [this] {
        if (auto* skeleton = skeletonGraphic.Get()) skeleton->GetNode().SetActive(false);
        if (auto* picture = image.Get()) picture->GetNode().SetActive(false);
    };
    targets.showSkeleton = [this](std::shared_ptr<const Platform::SkeletonData> data) {
        if (auto* skeleton = skeletonGraphic.Get()) {
            // The order matters: the data goes in before Initialize, the rect is fitted to the
            // initialized skeleton, and the offsets are zeroed last, so none left by the fitting
            // remain.
            skeleton->SetSkeletonData(std::move(data));
            skeleton->Initialize(true);
            skeleton->FitRectToBounds();
            if (auto* rect = skeleton->GetNode().GetRectTransform()) {
                rect->SetOffsetMin({0.0f, 0.0f});
                rect->SetOffsetMax({0.0f, 0.0f});
            }
        }
        // Called even when no skeleton view is bound, so a picture from an earlier Init is still
        // hidden.
        Show(true);
    };
    targets.showSprite = [this](std::shared_ptr<const Platform::Sprite> sprite) {
        if (auto* picture = image.Get()) picture->SetSprite(std::move(sprite));
        Show(false);
    };
    return handle_.Load(weak_from_this(), assets_.get(), std::move(reference), std::move(targets));
}

void SkeletonOrImageController::Show(bool skeletal) {
    if (auto* skeleton = skeletonGraphic.Get()) skeleton->GetNode().SetActive(skeletal);
    if (auto* picture = image.Get()) picture->GetNode().SetActive(!skeletal);
}

}  // namespace Tarnwell::Game::UI::Main
