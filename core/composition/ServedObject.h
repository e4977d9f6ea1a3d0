#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace ZazeZode::Core {

// Throws the object as a pointer to its class T, so a check that knows only an interface I
// can learn by catching I* whether T converts to I, and where that base lies. Checks only:
// the container itself is told every interface at compile time.
template <class T>
[[noreturn]] void ThrowAsClass(const std::shared_ptr<void>& object) {
    throw static_cast<T*>(object.get());
}

// The object's base of type I, or null when its class is no I.
template <class I>
I* AsInterface(void (*throwAsClass)(const std::shared_ptr<void>&),
               const std::shared_ptr<void>& object) {
    try {
        throwAsClass(object);
    } catch (I* found) {
        return found;
    } catch (...) {
    }
    return nullptr;
}

// One class a Registry serves, as the checks see it.
struct ServedClass {
    std::string Name;
    std::type_index Type;
    void (*ThrowAsClass)(const std::shared_ptr<void>&);
};

}  // namespace ZazeZode::Core
