/*
 * Gives a pooled head its item kind and picture.
 */
#include "game/ui/energy/ItemHeadController.h"

#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Energy {

void ItemHeadController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon);
}

void ItemHeadController::Init(std::string dataId, std::shared_ptr<const Platform::Sprite> picture) {
    dataId_ = std::move(dataId);
    // The id is stored even without an image, and a null picture is passed on as it is.
    if (Platform::CanvasImage* image = icon.Get()) image->SetSprite(std::move(picture));
}

}  // namespace Tarnwell::Game::UI::Energy
