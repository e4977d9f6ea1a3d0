#include "ui/widgets/OrthographicScaler.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/ScreenCalculator.h"

namespace ZazeZode::UI {

void OrthographicScaler::VisitFields(Platform::FieldVisitor& fields) {
    fields("m_UiScaleMode", m_UiScaleMode)("m_ReferencePixelsPerUnit", m_ReferencePixelsPerUnit);
    fields("m_ScaleFactor", m_ScaleFactor)("m_ReferenceResolution", m_ReferenceResolution);
    fields("m_ScreenMatchMode", m_ScreenMatchMode)("m_MatchWidthOrHeight", m_MatchWidthOrHeight);
    fields("m_CenterizePosition", m_CenterizePosition)("m_PhysicalUnit", m_PhysicalUnit);
    fields("m_FallbackScreenDPI", m_FallbackScreenDPI)("m_DefaultSpriteDPI", m_DefaultSpriteDPI);
}

void OrthographicScaler::Inject(Platform::IObjectResolver& resolver) {
    renderer_ = resolver.ResolveOptional<Platform::CanvasRenderer>();
}

Platform::ScreenMetrics OrthographicScaler::Screen() const {
    return renderer_ ? renderer_->Screen() : screen_;
}

Platform::Vector2 OrthographicScaler::ScreenSize() const {
    const Platform::Vector2 size = Screen().size;
    const float scale = ScreenScale();
    if (scale <= 0.0F) return {};
    return {size.x / scale, size.y / scale};
}

void OrthographicScaler::LookUpCamera() {
    camera_ = Platform::ComponentRef<Platform::Camera>(GetComponent<Platform::Camera>());
}

void OrthographicScaler::ApplySize(float size) {
    if (Platform::Camera* camera = camera_.Get()) {
        // A zero size would make the camera see nothing at all.
        if (size > 0.0F) camera->SetOrthographicSize(Screen().size.y / (2.0F * size));
    }
    prevOrthographicSize_ = size;
}

void OrthographicScaler::Handle() {
    if (!camera_) return;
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

void OrthographicScaler::HandleConstantPixelSize() {
    ApplySize(m_ScaleFactor);
    prevReferencePixelsPerUnit_ = m_ReferencePixelsPerUnit;
}

void OrthographicScaler::HandleScaleWithScreenSize() {
    const Platform::Vector2 size = Screen().size;
    float scale = 0.0F;
    if (size.x > 0.0F && size.y > 0.0F) {
        scale = ScreenCalculator::Scale(size, m_ReferenceResolution, m_ScreenMatchMode,
                                        m_MatchWidthOrHeight);
    }
    ApplySize(scale);
    prevReferencePixelsPerUnit_ = m_ReferencePixelsPerUnit;
}

void OrthographicScaler::HandleConstantPhysicalSize() {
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

void OrthographicScaler::Awake() {
    LookUpCamera();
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

void OrthographicScaler::OnEnable() {
    LookUpCamera();
    Handle();
}

void OrthographicScaler::Update(const Platform::FrameTime& /*time*/) {
    Handle();
}

void OrthographicScaler::OnDisable() {
    ApplySize(1.0F);
    prevReferencePixelsPerUnit_ = 100.0F;
}

}  // namespace ZazeZode::UI
