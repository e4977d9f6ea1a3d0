#pragma once
// An orthographic camera looking down z at the world: it shows orthographicSize world units
// above and below its position, over the whole screen (or over its target texture). Cameras
// draw by depth, lowest first, before every canvas; each clears to its background colour
// (unless its clear flags say Nothing) and draws the world renderers on the layers of its
// culling mask. A camera's rotation is not applied; viewports are always the full target.

#include <memory>

#include "platform/canvas/RenderTexture.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Matrix2D.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/json/JsonEnum.h"
#include "platform/types/TypeName.h"

namespace Platform {

enum class CameraClearFlags { SolidColor = 0, Nothing = 1 };

template <>
struct JsonEnumNames<CameraClearFlags> {
    static constexpr JsonEnumName<CameraClearFlags> Values[] = {
        {CameraClearFlags::SolidColor, "SolidColor"}, {CameraClearFlags::Nothing, "Nothing"}};
};

class Camera final : public Component {
    BUNKER_TYPE("Platform", Camera, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        fields("orthographicSize", orthographicSize_)("depth", depth_);
        fields("clearFlags", clearFlags_)("backgroundColor", backgroundColor_);
        fields("cullingMask", cullingMask_);
    }

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    ColorF BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(ColorF color) { backgroundColor_ = color; }
    // Bit n set: draws nodes on layer n. -1: every layer.
    int CullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const;

    // Drawn into this texture instead of the screen; none: the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    // The size in pixels it draws at: its target's, else the screen's as last fitted.
    Vector2 PixelSize() const;
    void SetScreenSize(Vector2 pixels) { screenSize_ = pixels; }
    // Pixels per world unit.
    float PixelsPerUnit() const;

    // Screen points of its target (pixels, y up from the bottom-left); z is kept as the
    // distance from the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Matrix2D WorldToScreenMatrix() const;

private:
    float orthographicSize_ = 5.0f;
    float depth_ = 0.0f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    ColorF backgroundColor_ = ColorF(0.19f, 0.3f, 0.47f, 1.0f);
    int cullingMask_ = -1;
    std::shared_ptr<RenderTexture> target_;
    Vector2 screenSize_;
};

}  // namespace Platform
