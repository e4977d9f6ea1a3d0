#include "ui/widgets/GradientImage.h"

#include <algorithm>

#include "ui/widgets/VertexColoring.h"

namespace ZazeZode::UI {

using Platform::ColorF;

void GradientImage::VisitFields(Platform::FieldVisitor& fields) {
    CanvasImage::VisitFields(fields);
    fields("mode", mode_)("topLeft", topLeft_)("topRight", topRight_);
    fields("bottomLeft", bottomLeft_)("bottomRight", bottomRight_);
    // A visit may write any of them.
    MarkMeshDirty();
}

void GradientImage::SetColors(ColorF topLeft, ColorF topRight, ColorF bottomLeft,
                              ColorF bottomRight) {
    topLeft_ = topLeft;
    topRight_ = topRight;
    bottomLeft_ = bottomLeft;
    bottomRight_ = bottomRight;
    MarkMeshDirty();
}

ColorF GradientImage::ColorAt(float x, float y) const {
    x = std::clamp(x, 0.0F, 1.0F);
    y = std::clamp(y, 0.0F, 1.0F);
    switch (mode_) {
        case Mode::Vertical:
            return ColorF::Lerp(ColorF::Lerp(bottomLeft_, bottomRight_, 0.5F),
                                ColorF::Lerp(topLeft_, topRight_, 0.5F), y);
        case Mode::Horizontal:
            return ColorF::Lerp(ColorF::Lerp(bottomLeft_, topLeft_, 0.5F),
                                ColorF::Lerp(bottomRight_, topRight_, 0.5F), x);
        case Mode::DiagonalLTR:
            return ColorF::Lerp(bottomLeft_, topRight_, (x + y) / 2.0F);
        case Mode::DiagonalRTL:
            return ColorF::Lerp(bottomRight_, topLeft_, ((1.0F - x) + y) / 2.0F);
        case Mode::Bilinear:
            break;
    }
    return ColorF::Lerp(ColorF::Lerp(bottomLeft_, topLeft_, y),
                        ColorF::Lerp(bottomRight_, topRight_, y), x);
}

void GradientImage::ModifyMesh(Platform::Mesh& mesh, const Platform::Rect& rect) {
    ColorVertices(mesh, rect, [this](float x, float y) { return ColorAt(x, y); });
}

}  // namespace ZazeZode::UI
