#pragma once
// What a tween animates, for two purposes: the tween dies with it (a destroyed node or
// component), and TweenManager::Kill finds every tween of it. A target made from a plain
// object only names it; an empty target never dies.

#include <memory>
#include <type_traits>

#include "platform/engine/Component.h"

namespace Platform {

class Node;

class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(Node& node);
    TweenTarget(Component& component);

    // A component when the object is one (also through an interface it implements), else a
    // plain identity.
    template <class T>
    static TweenTarget Of(T& object) {
        if constexpr (std::is_base_of_v<Component, T>) {
            return TweenTarget(static_cast<Component&>(object));
        } else if constexpr (std::is_polymorphic_v<T>) {
            if (auto* component = dynamic_cast<Component*>(&object)) return TweenTarget(*component);
            return Object(&object);
        } else {
            return Object(&object);
        }
    }
    static TweenTarget Object(const void* key);

    bool IsEmpty() const { return key_ == nullptr; }
    // False once the node or component is destroyed.
    bool IsAlive() const;
    const void* Key() const { return key_; }

private:
    enum class Kind : unsigned char { None, Node, Component, Object };

    Kind kind_ = Kind::None;
    const void* key_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace Platform
