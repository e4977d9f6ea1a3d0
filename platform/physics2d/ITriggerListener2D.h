#pragma once
// Implemented by components that want to hear when a collider of their node starts or stops
// overlapping another collider, one of the two being a trigger. Only running components
// are called; `other` may already be disabled or destroyed when the overlap ends because of
// it.

namespace Platform {

class Collider2D;

class ITriggerListener2D {
public:
    virtual ~ITriggerListener2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

}  // namespace Platform
