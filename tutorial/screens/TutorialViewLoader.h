#pragma once

#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The overlay's views made from prefabs by asset reference: created under a parent and
// injected, kept loaded until released. A parent or container gone by the time the load ends
// gives null.
struct TutorialViewLoader {
    static Platform::Task<Platform::Node*> Create(Platform::AssetManager& assets,
                                                  const Platform::AssetReference& asset,
                                                  Platform::Node& parent,
                                                  Platform::IObjectResolver* resolver);
    // Destroys the view and releases its load; nothing for null.
    static void Release(Platform::AssetManager& assets, Platform::Node* view);
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
