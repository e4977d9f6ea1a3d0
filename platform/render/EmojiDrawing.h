#pragma once
// Puts an emoji picture into a cairo drawing: placed, rotated and mirrored with bilinear
// filtering, over its shadow (the blurred silhouette, offset). The picture should come at
// the height it is drawn at (ArtFonts shrinks it there); a smaller one is grown.

#include <cairo.h>

#include "platform/render/ArtDescriptor.h"
#include "platform/render/ArtFonts.h"

namespace Platform {

// The height of the layer's picture in an image of width by height pixels.
double EmojiHeight(const ArtLayer& layer, int width, int height);

// The layer's picture over an image of width by height pixels.
void DrawEmoji(cairo_t* cr, const EmojiPicture& picture, const ArtLayer& layer, int width,
               int height);

}  // namespace Platform
