#include "ui/widgets/ScalePreferences.h"

#include <memory>

#include "platform/canvas/CanvasRenderer.h"

namespace ZazeZode::UI {

namespace {

Platform::Vector2 ScreenOf(Platform::IObjectResolver& resolver) {
    std::shared_ptr<Platform::CanvasRenderer> renderer =
        resolver.ResolveOptional<Platform::CanvasRenderer>();
    return renderer ? renderer->Screen().size : Platform::Vector2{};
}

ScalerConfig ConfigOf(Platform::IObjectResolver& resolver) {
    std::shared_ptr<ScalerConfig> config = resolver.ResolveOptional<ScalerConfig>();
    return config ? *config : ScalerConfig{};
}

}  // namespace

ScalePreferences::ScalePreferences(Platform::IObjectResolver& resolver)
    : matchWidthOrHeight_(Pick(ConfigOf(resolver), ScreenOf(resolver))) {}

ScalePreferences::ScalePreferences(const ScalerConfig& config, Platform::Vector2 screenSize)
    : matchWidthOrHeight_(Pick(config, screenSize)) {}

float ScalePreferences::Pick(const ScalerConfig& config, Platform::Vector2 screenSize) {
    if (screenSize.x <= 0.0F || screenSize.y <= 0.0F) return config.GreaterMatchValue;
    const float aspect = screenSize.y / screenSize.x;
    float threshold = config.SwitchRatio;
    if (config.SimpleCompare && config.Pref.x != 0.0F) threshold = config.Pref.y / config.Pref.x;
    return aspect > threshold ? config.LessMatchValue : config.GreaterMatchValue;
}

}  // namespace ZazeZode::UI
