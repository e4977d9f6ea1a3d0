#pragma once
// A scene's own components are services of that scene's scope, while much else (screens) is
// injected from the root container: such code looks them up in the loaded scenes.

#include <cstddef>
#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Platform {

// The first loaded scene's service of type T, in load order; null when none has one.
template <class T>
std::shared_ptr<T> ResolveFromScenes(IObjectResolver& root) {
    std::shared_ptr<SceneManager> scenes = root.ResolveOptional<SceneManager>();
    if (!scenes) return nullptr;
    for (std::size_t i = 0; i < scenes->SceneCount(); ++i) {
        IObjectResolver* scope = scenes->SceneAt(i).Resolver();
        if (scope == nullptr || scope == &root) continue;
        if (std::shared_ptr<T> found = scope->ResolveOptional<T>()) return found;
    }
    return nullptr;
}

// The resolver's own service of type T, else the first loaded scene's.
template <class T>
std::shared_ptr<T> ResolveHereOrFromScenes(IObjectResolver& resolver) {
    if (std::shared_ptr<T> own = resolver.ResolveOptional<T>()) return own;
    return ResolveFromScenes<T>(resolver);
}

}  // namespace Platform
