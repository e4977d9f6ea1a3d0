#pragma once

#include <memory>
#include <string>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"

namespace ZazeZode::UI {

// Setters that do nothing when their target is absent or already destroyed, for views that
// may outlive the objects they point at. The gradient forms join with the gradient image.
struct UIObjectExtensions {
    static void SetTextSafe(Platform::TextLabel* label, std::string text);
    static void SetColorSafe(Platform::Graphic* graphic, Platform::ColorF color);
    static void SetSpriteSafe(Platform::CanvasImage* image,
                              std::shared_ptr<const Platform::Sprite> sprite);
};

}  // namespace ZazeZode::UI
