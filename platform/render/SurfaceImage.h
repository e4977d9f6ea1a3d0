#pragma once
// The render library's own step from an SDL surface to an Image; not for other libraries.

#include <optional>
#include <string>

#include "platform/render/Image.h"

struct SDL_Surface;

namespace Platform {

// Converts to RGBA8 and frees the surface; none (with the reason in error) on failure.
std::optional<Image> TakeSurfaceImage(SDL_Surface* loaded, std::string* error);

}  // namespace Platform
