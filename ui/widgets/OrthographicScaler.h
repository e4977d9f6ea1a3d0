#pragma once

#include "platform/canvas/Camera.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/CameraScaler.h"

namespace ZazeZode::UI {

// Sizes the orthographic camera beside it: a size factor s shows half the screen's height
// divided by s world units above and below the camera.
class OrthographicScaler final : public CameraScaler {
    BUNKER_TYPE("ZazeZode.UI", OrthographicScaler, "ZazeZode.UI")

protected:
    bool LookUpView() override;
    bool HasView() const override { return static_cast<bool>(camera_); }
    void SizeView(float size) override;

private:
    Platform::ComponentRef<Platform::Camera> camera_;
};

}  // namespace ZazeZode::UI
