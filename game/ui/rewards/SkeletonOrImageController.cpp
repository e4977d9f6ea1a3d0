/*
 * Looks an asset up in the catalogue and shows it through a skeleton graphic or an image widget.
 * The skeleton path loads the data itself and holds its handle; everything else goes to the image
 * widget, which gets the reference to load.
 */
#include "game/ui/rewards/SkeletonOrImageController.h"

#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void SkeletonOrImageController::VisitFields(Platform::FieldVisitor& fields) {
    fields("image", image)("skeleton", skeleton);
}

void SkeletonOrImageController::Inject(Platform::IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> SkeletonOrImageController::Init(Platform::AssetReference reference) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // The entry is null without an asset manager, with an unset reference or for an unknown key;
    // all three cases take the image path below.
    const Platform::AssetEntry* entry =
        assets_ && reference.IsSet() ? assets_->Catalogue().Find(reference.Key()) : nullptr;
    Platform::SkeletonGraphic* graphic = skeleton.Get();
    if (entry != nullptr && entry->Type == "Skeleton" && graphic != nullptr) {
        if (ZazeZode::UI::AddressableImage* picture = image.Get()) {
            picture->GetNode().SetActive(false);
        }
        Platform::AssetHandle<Platform::SkeletonData> handle =
            assets_->LoadAsync<Platform::SkeletonData>(reference);
        Platform::Task<std::shared_ptr<Platform::SkeletonData>> wait = handle.Wait();
        std::shared_ptr<Platform::SkeletonData> data = co_await std::move(wait);
        // The component or its graphic may have gone during the wait; keep preserves the memory
        // but does not prevent destruction. The new handle is not yet stored in skeletonHandle_,
        // so it has to be released here.
        if (IsDestroyed() || skeleton.Get() == nullptr) {
            handle.Release();
            co_return;
        }
        skeletonHandle_.Release();
        skeletonHandle_ = std::move(handle);
        graphic->GetNode().SetActive(true);
        graphic->SetSkeletonData(std::move(data));
        graphic->Initialize(true);
        if (graphic->Data() && graphic->Data()->FindAnimation(IdleAnimation) != nullptr) {
            graphic->SetAnimation(0, IdleAnimation, true);
        }
        co_return;
    }
    if (graphic != nullptr) graphic->GetNode().SetActive(false);
    if (ZazeZode::UI::AddressableImage* picture = image.Get()) {
        picture->GetNode().SetActive(true);
        // An unset reference is passed on as nullopt, so the widget is told explicitly that there
        // is no picture.
        Platform::Task<> load =
            picture->Init(reference.IsSet() ? std::optional(std::move(reference)) : std::nullopt);
        co_await std::move(load);
    }
}

}  // namespace Tarnwell::Game::UI
