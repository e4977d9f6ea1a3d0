#pragma once
// Between cairo's image surfaces (premultiplied native-endian ARGB32 words) and our images
// (straight RGBA bytes), for code that draws with cairo.

#include <cairo.h>

#include "platform/render/Image.h"

namespace Platform {

// The surface must be an ARGB32 image surface, flushed.
Image ImageFromCairo(cairo_surface_t* surface);

// A new ARGB32 surface holding the image; the caller destroys it.
cairo_surface_t* CairoFromImage(const Image& image);

}  // namespace Platform
