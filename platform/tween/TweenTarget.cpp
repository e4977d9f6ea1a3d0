#include "platform/tween/TweenTarget.h"

#include "platform/engine/Node.h"

namespace Platform {

TweenTarget::TweenTarget(Node& node)
    : kind_(Kind::Node), key_(&node), life_(node.weak_from_this()) {}

TweenTarget::TweenTarget(Component& component)
    : kind_(Kind::Component), key_(&component), life_(component.weak_from_this()) {}

TweenTarget TweenTarget::Object(const void* key) {
    TweenTarget target;
    target.kind_ = key != nullptr ? Kind::Object : Kind::None;
    target.key_ = key;
    return target;
}

bool TweenTarget::IsAlive() const {
    switch (kind_) {
        case Kind::None:
        case Kind::Object:
            return true;
        case Kind::Node:
            return !life_.expired() && !static_cast<const Node*>(key_)->IsDestroyed();
        case Kind::Component:
            return !life_.expired() && !static_cast<const Component*>(key_)->IsDestroyed();
    }
    return true;
}

}  // namespace Platform
