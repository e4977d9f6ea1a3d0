#pragma once
// Skeletons by address: the loader the asset manager uses for catalogue rows of type
// "Skeleton" loaded as SkeletonData. The file is our skeleton JSON (SkeletonJson); the
// sprites its regions name are loaded by address through the same manager and kept by the
// data. A sprite that fails to load is logged and its region draws nothing; a skeleton file
// that fails to read fails the load.

#include <filesystem>
#include <memory>

#include "platform/assets/AssetManager.h"
#include "platform/skeleton/SkeletonData.h"

namespace Platform {

// Needs the sprite loader registered on the same manager for regions to draw.
void RegisterSkeletonLoader(AssetManager& manager);

// One skeleton file without sprites bound; throws std::runtime_error or JsonError.
std::shared_ptr<SkeletonData> ReadSkeletonFile(const std::filesystem::path& path);

}  // namespace Platform
