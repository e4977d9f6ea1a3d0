#include "platform/canvas/Camera.h"

#include "platform/engine/Transform.h"

namespace Platform {

bool Camera::SeesLayer(int layer) const {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(cullingMask_) >> layer & 1u) != 0;
}

Vector2 Camera::PixelSize() const {
    if (target_)
        return {static_cast<float>(target_->Width()), static_cast<float>(target_->Height())};
    return screenSize_;
}

float Camera::PixelsPerUnit() const {
    const float size = orthographicSize_ > 0.0f ? orthographicSize_ : 1.0f;
    return PixelSize().y / (2.0f * size);
}

Matrix2D Camera::WorldToScreenMatrix() const {
    const float k = PixelsPerUnit();
    const Vector3 position = GetTransform().Position();
    const Vector2 centre = PixelSize() * 0.5f;
    Matrix2D m;
    m.a = k;
    m.d = k;
    m.tx = centre.x - position.x * k;
    m.ty = centre.y - position.y * k;
    m.tz = -position.z;
    return m;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToScreenMatrix().MultiplyPoint(world);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return WorldToScreenMatrix().Inverse().MultiplyPoint(screen);
}

}  // namespace Platform
