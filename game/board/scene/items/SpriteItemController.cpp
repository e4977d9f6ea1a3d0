/*
 * Shows an item as one sprite, loaded on demand; dragging changes only its drawing order, and
 * view, drag and color calls do nothing while there is no icon renderer.
 */
#include "game/board/scene/items/SpriteItemController.h"

#include "game/board/scene/helpers/AddressableLoader.h"
#include "platform/di/IObjectResolver.h"
#include "platform/render/Sprite.h"

namespace Tarnwell::Game::Board {

void SpriteItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseItemViewController::VisitFields(fields);
    fields("icon", icon);
}

void SpriteItemController::Inject(Platform::IObjectResolver& resolver) {
    addressableLoader_ = resolver.ResolveOptional<AddressableLoader>();
}

Platform::Task<> SpriteItemController::SetView(Platform::AssetReference asset) {
    if (icon.Get() == nullptr || !addressableLoader_) co_return;
    std::weak_ptr<Platform::Component> self = weak_from_this();
    std::shared_ptr<const Platform::Sprite> sprite =
        co_await addressableLoader_->LoadSprite(std::move(asset));
    // The component may be destroyed while the sprite loads, so nothing of it is touched until
    // this check has passed.
    if (self.expired()) co_return;
    // The renderer is fetched again because the one checked before the wait may be gone by now.
    if (Platform::SpriteRenderer* renderer = icon.Get()) renderer->SetSprite(std::move(sprite));
}

void SpriteItemController::StartDrag() {
    if (Platform::SpriteRenderer* renderer = icon.Get()) renderer->SetSortingOrder(dragOrder);
}

void SpriteItemController::EndDrag() {
    if (Platform::SpriteRenderer* renderer = icon.Get()) renderer->SetSortingOrder(defaultOrder);
}

void SpriteItemController::SetColor(Platform::ColorF color) {
    if (Platform::SpriteRenderer* renderer = icon.Get()) renderer->SetColor(color);
}

}  // namespace Tarnwell::Game::Board
