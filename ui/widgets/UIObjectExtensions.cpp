#include "ui/widgets/UIObjectExtensions.h"

#include <utility>

#include "platform/engine/Node.h"
#include "ui/widgets/GradientImage.h"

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
    if (!Present(graphic)) return;
    if (auto* gradient = dynamic_cast<GradientImage*>(graphic)) {
        gradient->SetColors(color, color, color, color);
    } else {
        graphic->SetColor(color);
    }
}

void UIObjectExtensions::SetGradientSafe(Platform::Graphic* graphic,
                                         const Platform::ColorGradient& gradient) {
    if (!Present(graphic)) return;
    const Platform::ColorF start = gradient.Evaluate(0.0F);
    if (auto* image = dynamic_cast<GradientImage*>(graphic)) {
        const Platform::ColorF end = gradient.Evaluate(1.0F);
        image->SetColors(start, start, end, end);
    } else {
        graphic->SetColor(start);
    }
}

void UIObjectExtensions::SetSpriteSafe(Platform::CanvasImage* image,
                                       std::shared_ptr<const Platform::Sprite> sprite) {
    if (Present(image)) image->SetSprite(std::move(sprite));
}

}  // namespace ZazeZode::UI
