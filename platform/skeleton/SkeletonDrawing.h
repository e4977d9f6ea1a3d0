#pragma once
// Turns a posed skeleton into triangles: every shown region, slot by slot in draw order, as a
// textured quad coloured by skeleton colour x slot colour x attachment colour x tint.
// Consecutive regions of one texture share a mesh command. Regions whose sprite did not
// load, or whose texture the back end cannot make (a null back end), draw nothing.

#include "platform/engine/ColorF.h"
#include "platform/engine/Matrix2D.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/Skeleton.h"

namespace Platform {

// skeletonToTarget maps skeleton space to target pixels (x right, y down). scratch is reused
// between calls so a steady frame does not allocate.
void DrawSkeleton(const Skeleton& skeleton, const Matrix2D& skeletonToTarget, ColorF tint,
                  TextureCache& textures, DrawList& list, Mesh& scratch);

}  // namespace Platform
