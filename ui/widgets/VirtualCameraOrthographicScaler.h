#pragma once

#include "platform/canvas/VirtualCamera.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/CameraScaler.h"

namespace ZazeZode::UI {

// Sizes the camera rig beside it: a size factor s becomes the rig's lens size itself, which
// the rig hands to its camera at the end of the frame.
class VirtualCameraOrthographicScaler final : public CameraScaler {
    BUNKER_TYPE("ZazeZode.UI", VirtualCameraOrthographicScaler, "ZazeZode.UI")

protected:
    bool LookUpView() override;
    bool HasView() const override { return static_cast<bool>(virtualCamera_); }
    void SizeView(float size) override;

private:
    Platform::ComponentRef<Platform::VirtualCamera> virtualCamera_;
};

}  // namespace ZazeZode::UI
