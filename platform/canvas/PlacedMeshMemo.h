#pragma once
// What a graphic's mesh became the last time it was drawn: the mesh as handed in, the
// placement and alpha it was drawn under, and the quads (or the placed mesh) it turned into.
// A graphic that hands in the same mesh under the same placement gets those added again,
// without placing its vertices, cutting them into quads or looking up scaled copies anew.
// Anything that differs - a vertex, a colour, the texture, the rect, the placement, a scaled
// copy let go - makes it draw afresh.

#include <cstdint>
#include <vector>

#include "platform/canvas/ScaledTextureCache.h"
#include "platform/engine/Matrix2D.h"
#include "platform/render/DrawCommand.h"
#include "platform/render/Mesh.h"

namespace Platform {

class Image;

class PlacedMeshMemo {
public:
    // The next draw starts afresh.
    void Forget() { kept_ = false; }

private:
    friend class GraphicDrawContext;

    bool kept_ = false;
    std::uint64_t renderer_ = 0;
    std::uint64_t scaledGeneration_ = 0;
    Matrix2D toPixels_;
    float alpha_ = 1.0f;
    float textureWidth_ = 0.0f;
    float textureHeight_ = 0.0f;
    const Image* source_ = nullptr;
    Mesh local_;

    bool asMesh_ = false;
    Mesh placed_;
    std::vector<QuadCommand> quads_;
    std::vector<ScaledTextureCache::Ticket> scaled_;
};

}  // namespace Platform
