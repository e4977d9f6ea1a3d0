#pragma once
// Sprites by address: the loader the asset manager uses for catalogue rows of type "Sprite".
// A ".json" file is an art descriptor (ArtDescriptor) drawn when loaded, with its slicing
// borders and pivot; any other file is a picture read through SDL_image (PNG and the like),
// whole and without borders. Layers an art descriptor had to leave out (a picture the emoji
// font lacks) are logged as warnings; a missing font is logged once by the fonts. With a
// cache, art drawn in full is kept and read back at the next start instead of drawn again.
// With a pool that is on, art is painted on the main loop's workers (see ArtPaintingPool).
// A painting that ends with no other in flight lets the emoji font go (ArtFonts::ReleaseEmoji).

#include <memory>

#include "platform/assets/AssetManager.h"
#include "platform/render/ArtCache.h"
#include "platform/render/ArtDescriptor.h"
#include "platform/render/ArtFonts.h"
#include "platform/render/ArtPaintingPool.h"
#include "platform/render/Sprite.h"

namespace Platform {

void RegisterSpriteLoader(AssetManager& manager,
                          std::shared_ptr<ArtFonts> fonts = std::make_shared<ArtFonts>(),
                          std::shared_ptr<ArtCache> cache = nullptr,
                          std::shared_ptr<ArtPaintingPool> pool = nullptr);

// The same, for one file outside a catalogue; throws std::runtime_error or JsonError. The
// report, when given, receives the layers the drawing left out instead of the log (a sprite
// read from the cache left none out).
std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& path, std::string name,
                                       ArtFonts& fonts, ArtPaintReport* report = nullptr,
                                       ArtCache* cache = nullptr);
// With the default fonts, opened for this file alone.
std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& path, std::string name);

}  // namespace Platform
