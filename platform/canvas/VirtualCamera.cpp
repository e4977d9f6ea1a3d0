#include "platform/canvas/VirtualCamera.h"

#include "platform/engine/Transform.h"

namespace Platform {

void VirtualCamera::Drive() {
    Camera* driven = camera.Get();
    if (driven == nullptr) return;
    // A lens of no size would make the camera see nothing at all.
    if (lensOrthographicSize_ > 0.0f) driven->SetOrthographicSize(lensOrthographicSize_);
    Transform& own = GetTransform();
    Transform& target = driven->GetTransform();
    if (&own != &target) target.SetPosition(own.Position());
}

}  // namespace Platform
