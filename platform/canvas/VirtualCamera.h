#pragma once
// A rig for a camera: while enabled it drives the camera it names, every frame after the
// updates, so that camera stands where the rig stands (its world position, z included) and
// shows lensOrthographicSize world units above and below it. Moving or resizing the view
// means moving the rig or changing its lens; the camera's own transform and size are left to
// it. Without a camera it drives nothing.

#include "platform/canvas/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Platform {

class VirtualCamera final : public Component {
    BUNKER_TYPE("Platform", VirtualCamera, "Platform")

public:
    ComponentRef<Camera> camera;

    void VisitFields(FieldVisitor& fields) override {
        fields("camera", camera)("lensOrthographicSize", lensOrthographicSize_);
    }

    float LensOrthographicSize() const { return lensOrthographicSize_; }
    void SetLensOrthographicSize(float size) { lensOrthographicSize_ = size; }

    // Puts the camera where the rig says now, not waiting for the frame's end.
    void Drive();

protected:
    void OnEnable() override { Drive(); }
    void LateUpdate(const FrameTime& /*time*/) override { Drive(); }

private:
    float lensOrthographicSize_ = 5.0f;
};

}  // namespace Platform
