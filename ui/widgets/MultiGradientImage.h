#pragma once

#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/GradientLayer.h"

namespace ZazeZode::UI {

// An image coloured by a stack of gradient layers, each composited over the ones before
// (straight alpha), in place of the image's own colour. No layers: white; every layer
// skipped: transparent.
class MultiGradientImage : public Platform::CanvasImage {
    BUNKER_TYPE("ZazeZode.UI", MultiGradientImage, "ZazeZode.UI")

public:
    void VisitFields(Platform::FieldVisitor& fields) override;

    // The list itself; edits show at the next draw, when the mesh is built again.
    std::vector<GradientLayer>& GradientLayers() { return gradientLayers_; }
    void AddLayer(GradientLayer layer);
    // Out-of-range indices do nothing.
    void RemoveLayer(int index);
    void ClearLayers();
    void SetLayerEnabled(int index, bool enabled);

    static GradientLayer CreateLinearGradient(float angle, Platform::ColorF start,
                                              Platform::ColorF end);
    static GradientLayer CreateRadialGradient(float centerX, float centerY, float radius,
                                              Platform::ColorF inner, Platform::ColorF outer);
    static GradientLayer CreateMultiStopGradient(GradientType type, float angle,
                                                 const std::vector<ColorStop>& stops);

    // The composited colour at a point of the rect, 0..1 from the lower-left corner.
    Platform::ColorF ColorAt(float x, float y);

protected:
    void ModifyMesh(Platform::Mesh& mesh, const Platform::Rect& rect) override;

private:
    std::vector<GradientLayer> gradientLayers_{GradientLayer{}};
};

}  // namespace ZazeZode::UI
