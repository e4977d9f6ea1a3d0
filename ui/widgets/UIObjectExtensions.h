#pragma once

#include <memory>
#include <string>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/ColorGradient.h"

namespace ZazeZode::UI {

// Setters that do nothing when their target is absent or already destroyed, for views that
// may outlive the objects they point at. On a gradient image the colour setters write its
// corners and leave its own colour as it is.
struct UIObjectExtensions {
    static void SetTextSafe(Platform::TextLabel* label, std::string text);
    // A gradient image becomes a plain field of the colour.
    static void SetColorSafe(Platform::Graphic* graphic, Platform::ColorF color);
    // A gradient image takes the start at its top and the end at its bottom; any other
    // graphic the start.
    static void SetGradientSafe(Platform::Graphic* graphic,
                                const Platform::ColorGradient& gradient);
    static void SetSpriteSafe(Platform::CanvasImage* image,
                              std::shared_ptr<const Platform::Sprite> sprite);
};

}  // namespace ZazeZode::UI
