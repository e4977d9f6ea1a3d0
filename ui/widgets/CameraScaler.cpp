#include "ui/widgets/CameraScaler.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ScreenCalculator.h"

namespace ZazeZode::UI {

void CameraScaler::VisitFields(Platform::FieldVisitor& fields) {
    fields("m_UiScaleMode", m_UiScaleMode)("m_ReferencePixelsPerUnit", m_ReferencePixelsPerUnit);
    fields("m_ScaleFactor", m_ScaleFactor)("m_ReferenceResolution", m_ReferenceResolution);
    fields("m_ScreenMatchMode", m_ScreenMatchMode)("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
    fields("m_CenterizePosition", m_CenterizePosition)("m_PhysicalUnit", m_PhysicalUnit);
    fields("m_FallbackScreenDPI", m_FallbackScreenDPI)("m_DefaultSpriteDPI", m_DefaultSpriteDPI);
}

void CameraScaler::Inject(Platform::IObjectResolver& resolver) {
    renderer_ = resolver.ResolveOptional<Platform::CanvasRenderer>();
}

Platform::ScreenMetrics CameraScaler::Screen() const {
    return renderer_ ? renderer_->Screen() : screen_;
}

Platform::Vector2 CameraScaler::ScreenSize() const {
    const Platform::Vector2 size = Screen().size;
    const float scale = ScreenScale();
    if (scale <= 0.0F) return {};
    return {size.x / scale, size.y / scale};
}

void CameraScaler::ApplySize(float size) {
    if (HasView()) SizeView(size);
    prevOrthographicSize_ = size;
}

void CameraScaler::Handle() {
    if (!HasView()) return;
    switch (m_UiScaleMode) {
        case ScaleMode::ConstantPixelSize:
            HandleConstantPixelSize();
            break;
        case ScaleMode::ScaleWithScreenSize:
            HandleScaleWithScreenSize();
            break;
        case ScaleMode::ConstantPhysicalSize:
            HandleConstantPhysicalSize();
            break;
    }
}

void CameraScaler::HandleConstantPixelSize() {
    ApplySize(m_ScaleFactor);
    prevReferencePixelsPerUnit_ = m_ReferencePixelsPerUnit;
}

void CameraScaler::HandleScaleWithScreenSize() {
    const Platform::Vector2 size = Screen().size;
    float scale = 0.0F;
    if (size.x > 0.0F && size.y > 0.0F) {
        scale = ScreenCalculator::Scale(size, m_ReferenceResolution, m_ScreenMatchMode,
                                        m_MatchWidthOrHeight);
    }
    ApplySize(scale);
    prevReferencePixelsPerUnit_ = m_ReferencePixelsPerUnit;
}

void CameraScaler::HandleConstantPhysicalSize() {
    const float reported = Screen().dpi;
    const float dpi = reported == 0.0F ? m_FallbackScreenDPI : reported;
    float target = 1.0F;
    switch (m_PhysicalUnit) {
        case Unit::Centimeters:
            target = 2.54F;
            break;
        case Unit::Millimeters:
            target = 25.4F;
            break;
        case Unit::Inches:
            target = 1.0F;
            break;
        case Unit::Points:
            target = 72.0F;
            break;
        case Unit::Picas:
            target = 6.0F;
            break;
    }
    ApplySize(dpi / target);
    prevReferencePixelsPerUnit_ = target * m_ReferencePixelsPerUnit / m_DefaultSpriteDPI;
}

void CameraScaler::Awake() {
    LookUpView();
    Handle();
    if (m_CenterizePosition && ScreenScale() > 0.0F) {
        const Platform::Vector2 size = Screen().size;
        Platform::Transform& transform = GetTransform();
        Platform::Vector3 position = transform.LocalPosition();
        position.x = size.x / (2.0F * ScreenScale());
        position.y = size.y / (2.0F * ScreenScale());
        transform.SetLocalPosition(position);
    }
}

void CameraScaler::OnEnable() {
    LookUpView();
    Handle();
}

void CameraScaler::Update(const Platform::FrameTime& /*time*/) {
    Handle();
}

void CameraScaler::OnDisable() {
    ApplySize(1.0F);
    prevReferencePixelsPerUnit_ = 100.0F;
}

}  // namespace ZazeZode::UI
