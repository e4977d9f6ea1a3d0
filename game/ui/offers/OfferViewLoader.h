#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

// Makes an offer's view from its asset under a parent, injected; the asset loader keeps the
// load until the view is released through it, which destroys the view.
class OfferViewLoader {
public:
    // Null when the asset cannot be made or the parent went away meanwhile.
    static Platform::Task<Platform::Node*> Create(Platform::AssetManager& assets,
                                                  Platform::AssetReference asset,
                                                  Platform::Node& parent,
                                                  Platform::IObjectResolver& resolver);
    static void Release(Platform::AssetManager& assets, Platform::Node* view);
};

}  // namespace Tarnwell::Game::UI
