#pragma once
// Puts an emoji picture into a cairo drawing: resampled to its size by area averaging (no
// aliasing however far it shrinks), then placed, rotated and mirrored with bilinear
// filtering, over its shadow (the blurred silhouette, offset).

#include <cairo.h>

#include "platform/render/ArtDescriptor.h"
#include "platform/render/ArtFonts.h"

namespace Platform {

// The layer's picture over an image of width by height pixels.
void DrawEmoji(cairo_t* cr, const EmojiPicture& picture, const ArtLayer& layer, int width,
               int height);

}  // namespace Platform
