/*
 * Adds an icon to the scattering view by extending its hooks. Each override calls the base version
 * first, then sets or clears the sprite, and does nothing to the icon when the image is missing.
 */
#include "game/economy/drops/UIIconDropItem.h"

namespace ZazeZode::Modules::DropItems {

void UIIconDropItem::VisitFields(Platform::FieldVisitor& fields) {
    UIDropItemMoveScaleFadeOf::VisitFields(fields);
    fields.Required("icon", icon);
}

void UIIconDropItem::OnTakenFromPool() {
    UIDropItemMoveScaleFadeOf::OnTakenFromPool();
    const UIIconDropItemData* data = Data();
    // Data may not be there yet at this point; OnDataInjected sets the sprite again once it is.
    if (Platform::CanvasImage* image = icon.Get(); image != nullptr && data != nullptr) {
        image->SetSprite(data->Sprite);
    }
}

void UIIconDropItem::OnReturnedToPool() {
    UIDropItemMoveScaleFadeOf::OnReturnedToPool();
    // Keeps an idle view from holding on to the last burst's sprite or showing it on its next use.
    if (Platform::CanvasImage* image = icon.Get()) image->SetSprite(nullptr);
}

void UIIconDropItem::OnDataInjected() {
    UIDropItemMoveScaleFadeOf::OnDataInjected();
    const UIIconDropItemData* data = Data();
    if (Platform::CanvasImage* image = icon.Get(); image != nullptr && data != nullptr) {
        image->SetSprite(data->Sprite);
    }
}

}  // namespace ZazeZode::Modules::DropItems
