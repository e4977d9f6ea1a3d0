#pragma once

#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/json/JsonEnum.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// An image coloured by its four corners in one of five modes, over whatever mesh its image
// kind builds (simple, sliced, tiled, filled). The corners replace the image's own colour.
class GradientImage : public Platform::CanvasImage {
    BUNKER_TYPE("ZazeZode.UI", GradientImage, "ZazeZode.UI")

public:
    enum class Mode {
        Vertical = 0,
        Horizontal = 1,
        DiagonalLTR = 2,
        DiagonalRTL = 3,
        Bilinear = 4
    };

    void VisitFields(Platform::FieldVisitor& fields) override;

    Mode GradientMode() const { return mode_; }
    // A change shows in the next frame.
    void SetGradientMode(Mode mode) {
        mode_ = mode;
        MarkMeshDirty();
    }
    void SetColors(Platform::ColorF topLeft, Platform::ColorF topRight, Platform::ColorF bottomLeft,
                   Platform::ColorF bottomRight);

    Platform::ColorF TopLeft() const { return topLeft_; }
    Platform::ColorF TopRight() const { return topRight_; }
    Platform::ColorF BottomLeft() const { return bottomLeft_; }
    Platform::ColorF BottomRight() const { return bottomRight_; }

    // The colour at a point of the rect, 0..1 from the lower-left corner (clamped).
    Platform::ColorF ColorAt(float x, float y) const;

protected:
    void ModifyMesh(Platform::Mesh& mesh, const Platform::Rect& rect) override;

private:
    Mode mode_ = Mode::Bilinear;
    Platform::ColorF topLeft_ = Platform::ColorF::White();
    Platform::ColorF topRight_ = Platform::ColorF::White();
    Platform::ColorF bottomLeft_ = Platform::ColorF::White();
    Platform::ColorF bottomRight_ = Platform::ColorF::White();
};

}  // namespace ZazeZode::UI

template <>
struct Platform::JsonEnumNames<ZazeZode::UI::GradientImage::Mode> {
    using Mode = ZazeZode::UI::GradientImage::Mode;
    static constexpr JsonEnumName<Mode> Values[] = {{Mode::Vertical, "Vertical"},
                                                    {Mode::Horizontal, "Horizontal"},
                                                    {Mode::DiagonalLTR, "DiagonalLTR"},
                                                    {Mode::DiagonalRTL, "DiagonalRTL"},
                                                    {Mode::Bilinear, "Bilinear"}};
};
