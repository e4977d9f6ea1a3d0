#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/skeleton/SkeletonComponent.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::Battle {

// Loads the skeleton data at the address and puts it into the skeleton, replacing its state,
// then loops "idle" when the data has it. The handle keeps the data loaded; a failed load
// leaves the skeleton as it was (logged). The skeleton's component must outlive the load.
Platform::Task<Platform::AssetHandle<Platform::SkeletonData>> LoadSkeleton(
    Platform::SkeletonComponent& skeleton, Platform::AssetManager& assets,
    const Platform::AssetReference& reference);

// LoadSkeleton for a view that keeps the data: held (the owner's) takes the new handle in place
// of the one it had. False when the owner went during the load, whose data is then released.
Platform::Task<bool> LoadSkeletonFor(Platform::Component& owner,
                                     Platform::SkeletonComponent& skeleton,
                                     Platform::AssetManager& assets,
                                     Platform::AssetReference reference,
                                     Platform::AssetHandle<Platform::SkeletonData>& held);

}  // namespace Tarnwell::Game::Battle
