#pragma once

#include <memory>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "ui/screens/BaseScreen.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::Battle {

// The subscription groups of the screen a widget stands in: its scope's, else those of the
// screen above it in the tree (a view without a scope of its own); null outside a screen.
inline std::shared_ptr<ZazeZode::UI::ScreenDisposables> ScreenDisposablesOf(
    const Platform::Component& widget, Platform::IObjectResolver& resolver) {
    if (auto disposables = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>()) {
        return disposables;
    }
    if (auto* screen = widget.GetNode().GetComponentInParent<ZazeZode::UI::BaseScreen>(true)) {
        return screen->DisposablesPtr();
    }
    return nullptr;
}

}  // namespace Tarnwell::Game::Battle
