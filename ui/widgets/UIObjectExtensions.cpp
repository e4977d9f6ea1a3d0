#include "ui/widgets/UIObjectExtensions.h"

#include <utility>

#include "platform/engine/Node.h"

namespace ZazeZode::UI {

namespace {

bool Present(const Platform::Component* component) {
    return component != nullptr && !component->IsDestroyed() && !component->GetNode().IsDestroyed();
}

}  // namespace

void UIObjectExtensions::SetTextSafe(Platform::TextLabel* label, std::string text) {
    if (Present(label)) label->SetText(std::move(text));
}

void UIObjectExtensions::SetColorSafe(Platform::Graphic* graphic, Platform::ColorF color) {
    if (Present(graphic)) graphic->SetColor(color);
}

void UIObjectExtensions::SetSpriteSafe(Platform::CanvasImage* image,
                                       std::shared_ptr<const Platform::Sprite> sprite) {
    if (Present(image)) image->SetSprite(std::move(sprite));
}

}  // namespace ZazeZode::UI
