#include "common/extensions/RendererPropertyExtensions.h"

#include <string>

#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/tween/TweenTarget.h"

namespace ZazeZode::Common {

void RendererPropertyExtensions::SetFloat(Platform::Renderer& renderer, std::string_view property,
                                          float value) {
    Platform::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetFloat(property, value);
    renderer.SetPropertyBlock(block);
}

void RendererPropertyExtensions::SetColor(Platform::Renderer& renderer, std::string_view property,
                                          Platform::ColorF color) {
    Platform::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    block.SetColor(property, color);
    renderer.SetPropertyBlock(block);
}

float RendererPropertyExtensions::GetFloat(const Platform::Renderer& renderer,
                                           std::string_view property) {
    Platform::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.FindFloat(property).value_or(Platform::Renderer::DefaultFloat(property));
}

Platform::ColorF RendererPropertyExtensions::GetColor(const Platform::Renderer& renderer,
                                                      std::string_view property) {
    Platform::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    return block.FindColor(property).value_or(Platform::Renderer::DefaultColor(property));
}

std::shared_ptr<Platform::Tween> RendererPropertyExtensions::DOFloat(Platform::TweenManager& tweens,
                                                                     Platform::Renderer& renderer,
                                                                     float endValue,
                                                                     std::string_view property,
                                                                     double duration) {
    auto current = std::make_shared<float>(GetFloat(renderer, property));
    return tweens.To<float>(
        Platform::TweenTarget::Of(renderer), [current] { return *current; },
        [&renderer, current, name = std::string(property)](float value) {
            *current = value;
            SetFloat(renderer, name, value);
        },
        endValue, duration);
}

std::shared_ptr<Platform::Tween> RendererPropertyExtensions::DOColor(Platform::TweenManager& tweens,
                                                                     Platform::Renderer& renderer,
                                                                     Platform::ColorF endValue,
                                                                     std::string_view property,
                                                                     double duration) {
    auto current = std::make_shared<Platform::ColorF>(GetColor(renderer, property));
    return tweens.To<Platform::ColorF>(
        Platform::TweenTarget::Of(renderer), [current] { return *current; },
        [&renderer, current, name = std::string(property)](Platform::ColorF value) {
            *current = value;
            SetColor(renderer, name, value);
        },
        endValue, duration);
}

}  // namespace ZazeZode::Common
