#pragma once

#include <memory>

#include "platform/canvas/Camera.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/ScreenMetrics.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector2.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// Sizes the orthographic camera beside it every frame by the canvas scaler's rules, so 2D
// scenes scale with the UI. The screen is the canvas renderer's (the window on a desktop);
// without one, the screen given to SetScreen.
class OrthographicScaler final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", OrthographicScaler, "ZazeZode.UI")

public:
    using ScaleMode = Platform::CanvasScaleMode;
    using ScreenMatchMode = Platform::ScreenMatchMode;
    using Unit = Platform::PhysicalUnit;
    static constexpr float kLogBase = 2.0F;

    ScaleMode m_UiScaleMode = ScaleMode::ConstantPixelSize;
    float m_ReferencePixelsPerUnit = 100.0F;
    float m_ScaleFactor = 1.0F;
    Platform::Vector2 m_ReferenceResolution{800.0F, 600.0F};
    ScreenMatchMode m_ScreenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_MatchWidthOrHeight = 0.0F;
    bool m_CenterizePosition = true;
    Unit m_PhysicalUnit = Unit::Points;
    float m_FallbackScreenDPI = 96.0F;
    float m_DefaultSpriteDPI = 96.0F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Pixels per world unit as last applied, and the screen in world units.
    float ScreenScale() const { return prevOrthographicSize_ * prevReferencePixelsPerUnit_; }
    Platform::Vector2 ScreenSize() const;
    void SetScreen(const Platform::ScreenMetrics& screen) { screen_ = screen; }

    virtual void Handle();
    virtual void HandleConstantPixelSize();
    virtual void HandleScaleWithScreenSize();
    virtual void HandleConstantPhysicalSize();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(const Platform::FrameTime& time) override;
    void OnDisable() override;

private:
    Platform::ScreenMetrics Screen() const;
    void ApplySize(float size);
    void LookUpCamera();

    Platform::ComponentRef<Platform::Camera> camera_;
    std::shared_ptr<Platform::CanvasRenderer> renderer_;
    Platform::ScreenMetrics screen_;
    float prevOrthographicSize_ = 1.0F;
    float prevReferencePixelsPerUnit_ = 100.0F;
};

}  // namespace ZazeZode::UI
