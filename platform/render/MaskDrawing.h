#pragma once
// Masks drawn without a stencil. A rect mask is a clip (DrawList::PushClipRect). An inverted
// mask covers an area with a colour except for a hole: four rects around the hole's box,
// and, for a hole with a shape (a rounded or soft-edged sprite), the box itself filled with
// the shape's inverse (InvertAlpha of the shape image), tinted with the same colour.

#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace Platform {

// A hole outside the area, or an empty one, leaves the whole area covered.
void AddInvertedRectMask(DrawList& list, const RectF& area, const RectF& hole, Color color);

// invertedShape: a texture made from InvertAlpha(shape); source in its pixels (empty: all).
void AddInvertedShapeMask(DrawList& list, const RectF& area, const RectF& hole, Color color,
                          TextureId invertedShape, const RectF& source = {});

// White, with each pixel's alpha turned to 255 - alpha.
Image InvertAlpha(const Image& shape);

}  // namespace Platform
