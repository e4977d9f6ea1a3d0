#pragma once
// The board's scene components (its field, its slot selection) are services of the game
// scene's scope, while screens are injected from the root container: the main screen looks
// them up in the loaded scenes when it starts.

#include <cstddef>
#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tarnwell::Game::UI::Main {

// The first loaded scene's service of type T, in load order; null when none has one.
template <class T>
std::shared_ptr<T> ResolveFromScenes(Platform::IObjectResolver& root) {
    std::shared_ptr<Platform::SceneManager> scenes = root.ResolveOptional<Platform::SceneManager>();
    if (!scenes) return nullptr;
    for (std::size_t i = 0; i < scenes->SceneCount(); ++i) {
        Platform::IObjectResolver* scope = scenes->SceneAt(i).Resolver();
        if (scope == nullptr || scope == &root) continue;
        if (std::shared_ptr<T> found = scope->ResolveOptional<T>()) return found;
    }
    return nullptr;
}

}  // namespace Tarnwell::Game::UI::Main
