#pragma once
// What a 2D query hit: the collider (null for nothing), the point and how far along the ray.

#include "platform/engine/Vector2.h"

namespace Platform {

class Collider2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0.0f;
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace Platform
