#pragma once
// Per-renderer overrides of the named properties a renderer's drawing reads (Renderer.h),
// read from and written back to its property block, so what renderers share stays
// untouched; and tweens of them. A property the block does not set reads as its default.

#include <memory>
#include <string_view>

#include "platform/engine/ColorF.h"
#include "platform/engine/Renderer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace ZazeZode::Common {

class RendererPropertyExtensions {
public:
    static void SetFloat(Platform::Renderer& renderer, std::string_view property, float value);
    static void SetColor(Platform::Renderer& renderer, std::string_view property,
                         Platform::ColorF color);
    static float GetFloat(const Platform::Renderer& renderer, std::string_view property);
    static Platform::ColorF GetColor(const Platform::Renderer& renderer, std::string_view property);

    // From the property's value now to endValue over duration seconds, each step written
    // through SetFloat / SetColor. The tween dies with the renderer's component.
    static std::shared_ptr<Platform::Tween> DOFloat(Platform::TweenManager& tweens,
                                                    Platform::Renderer& renderer, float endValue,
                                                    std::string_view property, double duration);
    static std::shared_ptr<Platform::Tween> DOColor(Platform::TweenManager& tweens,
                                                    Platform::Renderer& renderer,
                                                    Platform::ColorF endValue,
                                                    std::string_view property, double duration);
};

}  // namespace ZazeZode::Common
