#pragma once

#include <memory>

#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/ScreenMetrics.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector2.h"

namespace ZazeZode::UI {

// Sizes a 2D view every frame by the canvas scaler's rules, so 2D scenes scale with the UI:
// the rules and fields shared by the scalers of a camera and of a camera rig, which differ
// only in what a size factor does to their view. The screen is the canvas renderer's (the
// window on a desktop); without one, the screen given to SetScreen.
class CameraScaler : public Platform::Component {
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

    Platform::ScreenMetrics Screen() const;
    // Finds the view on the same node; reports whether there is one.
    virtual bool LookUpView() = 0;
    virtual bool HasView() const = 0;
    // Gives the view the size factor s (pixels per reference pixel).
    virtual void SizeView(float size) = 0;

private:
    void ApplySize(float size);

    std::shared_ptr<Platform::CanvasRenderer> renderer_;
    Platform::ScreenMetrics screen_;
    float prevOrthographicSize_ = 1.0F;
    float prevReferencePixelsPerUnit_ = 100.0F;
};

}  // namespace ZazeZode::UI
