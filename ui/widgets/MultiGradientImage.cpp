#include "ui/widgets/MultiGradientImage.h"

#include "platform/engine/FloatCompare.h"
#include "ui/widgets/VertexColoring.h"

namespace ZazeZode::UI {

namespace {

using Platform::ColorF;

// c over b, neither premultiplied.
ColorF Over(ColorF c, ColorF b) {
    const float outA = c.a + b.a * (1.0F - c.a);
    if (Platform::Approximately(outA, 0.0F)) return ColorF::Clear();
    const auto channel = [&](float front, float back) {
        return (front * c.a + back * b.a * (1.0F - c.a)) / outA;
    };
    return {channel(c.r, b.r), channel(c.g, b.g), channel(c.b, b.b), outA};
}

}  // namespace

void MultiGradientImage::VisitFields(Platform::FieldVisitor& fields) {
    CanvasImage::VisitFields(fields);
    fields("gradientLayers", gradientLayers_);
}

void MultiGradientImage::AddLayer(GradientLayer layer) {
    gradientLayers_.push_back(std::move(layer));
}

void MultiGradientImage::RemoveLayer(int index) {
    if (index < 0 || index >= static_cast<int>(gradientLayers_.size())) return;
    gradientLayers_.erase(gradientLayers_.begin() + index);
}

void MultiGradientImage::ClearLayers() {
    gradientLayers_.clear();
}

void MultiGradientImage::SetLayerEnabled(int index, bool enabled) {
    if (index < 0 || index >= static_cast<int>(gradientLayers_.size())) return;
    gradientLayers_[static_cast<std::size_t>(index)].enabled = enabled;
}

GradientLayer MultiGradientImage::CreateLinearGradient(float angle, ColorF start, ColorF end) {
    return GradientLayer(GradientType::Linear, angle, {{0.0F, start}, {1.0F, end}});
}

GradientLayer MultiGradientImage::CreateRadialGradient(float centerX, float centerY, float radius,
                                                       ColorF inner, ColorF outer) {
    GradientLayer layer(GradientType::Radial, 0.0F, {{0.0F, inner}, {1.0F, outer}});
    layer.centerX = centerX;
    layer.centerY = centerY;
    layer.radius = radius;
    return layer;
}

GradientLayer MultiGradientImage::CreateMultiStopGradient(GradientType type, float angle,
                                                          const std::vector<ColorStop>& stops) {
    return GradientLayer(type, angle, stops);
}

ColorF MultiGradientImage::ColorAt(float x, float y) {
    if (gradientLayers_.empty()) return ColorF::White();
    ColorF result = ColorF::Clear();
    for (GradientLayer& layer : gradientLayers_) {
        if (!layer.enabled || layer.opacity <= 0.0F) continue;
        ColorF color = layer.SampleColor(layer.ParameterAt(x, y));
        color.a *= layer.opacity;
        result = Over(color, result);
    }
    return result;
}

void MultiGradientImage::ModifyMesh(Platform::Mesh& mesh, const Platform::Rect& rect) {
    // The layers can be edited through the list it hands out, unseen: built at every draw.
    MarkMeshDirty();
    ColorVertices(mesh, rect, [this](float x, float y) { return ColorAt(x, y); });
}

}  // namespace ZazeZode::UI
