#include "ui/widgets/OrthographicScaler.h"

#include "platform/engine/Node.h"

namespace ZazeZode::UI {

bool OrthographicScaler::LookUpView() {
    camera_ = Platform::ComponentRef<Platform::Camera>(GetComponent<Platform::Camera>());
    return HasView();
}

void OrthographicScaler::SizeView(float size) {
    // A zero size would make the camera see nothing at all.
    if (size > 0.0F) camera_->SetOrthographicSize(Screen().size.y / (2.0F * size));
}

}  // namespace ZazeZode::UI
