#include "ui/widgets/VirtualCameraOrthographicScaler.h"

#include "platform/engine/Node.h"

namespace ZazeZode::UI {

bool VirtualCameraOrthographicScaler::LookUpView() {
    virtualCamera_ =
        Platform::ComponentRef<Platform::VirtualCamera>(GetComponent<Platform::VirtualCamera>());
    return HasView();
}

void VirtualCameraOrthographicScaler::SizeView(float size) {
    virtualCamera_->SetLensOrthographicSize(size);
}

}  // namespace ZazeZode::UI
