#pragma once
// Sprites by address: the loader the asset manager uses for catalogue rows of type "Sprite".
// A ".json" file is an art descriptor (ArtDescriptor) drawn when loaded, with its slicing
// borders and pivot; any other file is a picture read through SDL_image (PNG and the like),
// whole and without borders.

#include "platform/assets/AssetManager.h"
#include "platform/render/Sprite.h"

namespace Platform {

void RegisterSpriteLoader(AssetManager& manager);

// The same, for one file outside a catalogue; throws std::runtime_error or JsonError.
std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& path, std::string name);

}  // namespace Platform
