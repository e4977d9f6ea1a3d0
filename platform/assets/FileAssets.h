#pragma once
// The plain asset kinds every run has: a text (prefab and skeleton JSON until their own
// loaders take over, configs, term tables) and raw bytes (sound clips before decoding).
// Both are read whole from the catalogue's file; a missing or unreadable file fails the load.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/AssetManager.h"

namespace Platform {

struct TextAsset {
    std::string Text;
};

struct BinaryAsset {
    std::vector<std::uint8_t> Bytes;
};

// TextAsset for "Text", "Prefab", "Skeleton" and "Config"; BinaryAsset for "Clip" and "Bytes".
void RegisterFileAssetLoaders(AssetManager& manager);

}  // namespace Platform
