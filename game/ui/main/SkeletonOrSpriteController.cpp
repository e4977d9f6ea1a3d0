/*
 * Connects the shared picture loader to a skeleton animation and a sprite renderer, the world
 * counterpart of the canvas widget. Init hands the loader its callbacks, and whichever runs sets
 * the asset first and then switches the nodes through Show. There is no rect to fit here, so the
 * skeleton is just given its data and initialized.
 */
#include "game/ui/main/SkeletonOrSpriteController.h"

#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

void SkeletonOrSpriteController::VisitFields(Platform::FieldVisitor& fields) {
    fields("skeletonAnimation", skeletonAnimation)("spriteRenderer", spriteRenderer);
}

void SkeletonOrSpriteController::Inject(Platform::IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> SkeletonOrSpriteController::Init(Platform::AssetReference reference) {
    SkeletalPictureLoad::Targets targets;
    // Hiding both is a separate path because Show turns one view on whenever it turns the other
    // off.
    targets.hideBoth = [this] {
        if (auto* skeleton = skeletonAnimation.Get()) skeleton->GetNode().SetActive(false);
        if (auto* sprite = spriteRenderer.Get()) sprite->GetNode().SetActive(false);
    };
    targets.showSkeleton = [this](std::shared_ptr<const Platform::SkeletonData> data) {
        if (auto* skeleton = skeletonAnimation.Get()) {
            skeleton->SetSkeletonData(std::move(data));
            skeleton->Initialize(true);
        }
        Show(true);
    };
    targets.showSprite = [this](std::shared_ptr<const Platform::Sprite> sprite) {
        // The new sprite is set before the node is activated, so the renderer does not appear with
        // the previous one.
        if (auto* renderer = spriteRenderer.Get()) renderer->SetSprite(std::move(sprite));
        Show(false);
    };
    // The weak reference lets the widget be destroyed during the load; the loader then drops the
    // result.
    return handle_.Load(weak_from_this(), assets_.get(), std::move(reference), std::move(targets));
}

void SkeletonOrSpriteController::Show(bool skeletal) {
    if (auto* skeleton = skeletonAnimation.Get()) skeleton->GetNode().SetActive(skeletal);
    if (auto* sprite = spriteRenderer.Get()) sprite->GetNode().SetActive(!skeletal);
}

}  // namespace Tarnwell::Game::UI::Main
