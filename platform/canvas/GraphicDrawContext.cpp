#include "platform/canvas/GraphicDrawContext.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasRenderer.h"

namespace Platform {

namespace {

constexpr float kEpsilon = 1e-3f;

bool Same(float a, float b) {
    return std::fabs(a - b) <= kEpsilon;
}

}  // namespace

bool GraphicDrawContext::IsAxisAligned() const {
    return toPixels_.b == 0.0f && toPixels_.c == 0.0f && toPixels_.a > 0.0f && toPixels_.d < 0.0f;
}

RectF PixelBoundsOf(const Matrix2D& toPixels, const Rect& local) {
    const Vector3 corners[4] = {
        toPixels.MultiplyPoint({local.x, local.y, 0.0f}),
        toPixels.MultiplyPoint({local.x + local.width, local.y, 0.0f}),
        toPixels.MultiplyPoint({local.x, local.y + local.height, 0.0f}),
        toPixels.MultiplyPoint({local.x + local.width, local.y + local.height, 0.0f})};
    float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
    for (const Vector3& corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    return RectF{left, top, right - left, bottom - top};
}

RectF GraphicDrawContext::PixelBounds(const Rect& local) const {
    return PixelBoundsOf(toPixels_, local);
}

namespace {

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Only what places a vertex in x and y.
bool SamePlacement(const Matrix2D& a, const Matrix2D& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

}  // namespace

bool GraphicDrawContext::ReplaysPlacement(const PlacedMeshMemo& memo, float textureWidth,
                                          float textureHeight, const Image* source) const {
    const ScaledTextureCache* scaled = renderer_->scaled_.get();
    return memo.kept_ && memo.renderer_ == renderer_->serial_ &&
           memo.scaledGeneration_ == (scaled != nullptr ? scaled->Generation() : 0) &&
           memo.alpha_ == alpha_ && memo.textureWidth_ == textureWidth &&
           memo.textureHeight_ == textureHeight && memo.source_ == source &&
           SamePlacement(memo.toPixels_, toPixels_);
}

bool GraphicDrawContext::Replays(const PlacedMeshMemo& memo, const Mesh& mesh, float textureWidth,
                                 float textureHeight, const Image* source) const {
    return ReplaysPlacement(memo, textureWidth, textureHeight, source) &&
           memo.local_.texture == mesh.texture && memo.local_.indices == mesh.indices &&
           std::equal(memo.local_.vertices.begin(), memo.local_.vertices.end(),
                      mesh.vertices.begin(), mesh.vertices.end(), SameVertex);
}

void GraphicDrawContext::Replay(const PlacedMeshMemo& memo) {
    if (memo.asMesh_) {
        list_->AddMesh(memo.placed_);
        return;
    }
    for (const QuadCommand& quad : memo.quads_) {
        list_->AddQuad(quad.texture, quad.dest, quad.source, quad.color);
    }
    for (const ScaledTextureCache::Ticket& ticket : memo.scaled_) {
        renderer_->scaled_->MarkDrawn(ticket);
    }
}

bool GraphicDrawContext::AddKeptMesh(PlacedMeshMemo& memo, float textureWidth, float textureHeight,
                                     const std::shared_ptr<const Image>& source, Mesh& scratch) {
    if (!memo.kept_) return false;
    if (ReplaysPlacement(memo, textureWidth, textureHeight, source.get())) {
        Replay(memo);
        return true;
    }
    scratch.texture = memo.local_.texture;
    scratch.vertices = memo.local_.vertices;
    scratch.indices = memo.local_.indices;
    AddLocalMesh(scratch, textureWidth, textureHeight, source, &memo);
    return true;
}

void GraphicDrawContext::Keep(PlacedMeshMemo& memo, const Mesh& mesh, float textureWidth,
                              float textureHeight, const Image* source) const {
    const ScaledTextureCache* scaled = renderer_->scaled_.get();
    memo.kept_ = true;
    memo.renderer_ = renderer_->serial_;
    memo.scaledGeneration_ = scaled != nullptr ? scaled->Generation() : 0;
    memo.toPixels_ = toPixels_;
    memo.alpha_ = alpha_;
    memo.textureWidth_ = textureWidth;
    memo.textureHeight_ = textureHeight;
    memo.source_ = source;
    memo.local_.texture = mesh.texture;
    memo.local_.vertices = mesh.vertices;
    memo.local_.indices = mesh.indices;
    memo.asMesh_ = false;
    memo.placed_.Clear();
    memo.quads_.clear();
    memo.scaled_.clear();
}

void GraphicDrawContext::AddLocalMesh(Mesh& mesh, float textureWidth, float textureHeight,
                                      const std::shared_ptr<const Image>& source,
                                      PlacedMeshMemo* memo) {
    if (mesh.vertices.empty() || mesh.indices.empty()) {
        if (memo != nullptr) memo->Forget();
        return;
    }
    if (memo != nullptr) {
        if (Replays(*memo, mesh, textureWidth, textureHeight, source.get())) {
            Replay(*memo);
            return;
        }
        Keep(*memo, mesh, textureWidth, textureHeight, source.get());
    }
    const bool fade = alpha_ < 1.0f;
    for (Vertex& vertex : mesh.vertices) {
        const Vector3 pixel = toPixels_.MultiplyPoint({vertex.x, vertex.y, 0.0f});
        vertex.x = pixel.x;
        vertex.y = pixel.y;
        if (fade) {
            vertex.color.a = static_cast<std::uint8_t>(std::lround(vertex.color.a * alpha_));
        }
    }
    if (IsAxisAligned() && AddAsQuads(mesh, textureWidth, textureHeight, source, memo)) return;
    list_->AddMesh(mesh);
    if (memo != nullptr) {
        memo->quads_.clear();
        memo->scaled_.clear();
        memo->asMesh_ = true;
        memo->placed_ = mesh;
    }
}

void GraphicDrawContext::AddQuad(TextureId texture, const RectF& dest, const RectF& source,
                                 Color color, PlacedMeshMemo* memo) {
    list_->AddQuad(texture, dest, source, color);
    if (memo != nullptr) memo->quads_.push_back(QuadCommand{texture, dest, source, color});
}

bool GraphicDrawContext::AddAsQuads(const Mesh& mesh, float textureWidth, float textureHeight,
                                    const std::shared_ptr<const Image>& source,
                                    PlacedMeshMemo* memo) {
    const std::size_t quads = mesh.vertices.size() / 4;
    if (mesh.vertices.size() != quads * 4 || mesh.indices.size() != quads * 6) return false;
    if (mesh.texture.IsValid() && (!(textureWidth > 0.0f) || !(textureHeight > 0.0f))) return false;
    for (std::size_t q = 0; q < quads; ++q) {
        const auto first = static_cast<std::uint32_t>(q * 4);
        const std::uint32_t* index = &mesh.indices[q * 6];
        if (index[0] != first || index[1] != first + 1 || index[2] != first + 2 ||
            index[3] != first || index[4] != first + 2 || index[5] != first + 3) {
            return false;
        }
        // Top-left, top-right, bottom-right, bottom-left, unmirrored, one colour.
        const Vertex* v = &mesh.vertices[first];
        if (!Same(v[0].y, v[1].y) || !Same(v[2].y, v[3].y) || !Same(v[0].x, v[3].x) ||
            !Same(v[1].x, v[2].x) || v[1].x < v[0].x || v[3].y < v[0].y) {
            return false;
        }
        if (!Same(v[0].u, v[3].u) || !Same(v[1].u, v[2].u) || !Same(v[0].v, v[1].v) ||
            !Same(v[2].v, v[3].v) || v[1].u < v[0].u || v[3].v < v[0].v) {
            return false;
        }
        if (!(v[0].color == v[1].color && v[0].color == v[2].color && v[0].color == v[3].color)) {
            return false;
        }
    }
    for (std::size_t q = 0; q < quads; ++q) {
        const Vertex* v = &mesh.vertices[q * 4];
        const RectF dest{v[0].x, v[0].y, v[1].x - v[0].x, v[3].y - v[0].y};
        if (dest.IsEmpty() || v[0].color.a == 0) continue;
        if (!mesh.texture.IsValid()) {
            AddQuad(TextureId{}, dest, RectF{}, v[0].color, memo);
            continue;
        }
        const RectF from{v[0].u * textureWidth, v[0].v * textureHeight,
                         (v[1].u - v[0].u) * textureWidth, (v[3].v - v[0].v) * textureHeight};
        // An empty source would mean the whole texture.
        if (from.IsEmpty()) continue;
        // Pictures land on rounded pixel edges: the software copy cuts a fractional rect down,
        // which left a row or column unpainted between the patches of a sliced picture.
        const float left = std::round(dest.x), top = std::round(dest.y);
        const int width = static_cast<int>(std::round(dest.Right()) - left);
        const int height = static_cast<int>(std::round(dest.Bottom()) - top);
        if (width <= 0 || height <= 0) continue;
        const RectF pixels{left, top, static_cast<float>(width), static_cast<float>(height)};
        if (source && renderer_->Prescaling() &&
            (width != static_cast<int>(std::lround(from.width)) ||
             height != static_cast<int>(std::lround(from.height)))) {
            ScaledTextureCache::Ticket ticket;
            const TextureId scaled = renderer_->scaled_->Get(source, from, width, height, &ticket);
            if (scaled.IsValid()) {
                AddQuad(scaled, pixels, RectF{}, v[0].color, memo);
                if (memo != nullptr) memo->scaled_.push_back(ticket);
                continue;
            }
            // No copy this frame: the next tries again.
            if (memo != nullptr) memo->Forget();
        }
        AddQuad(mesh.texture, pixels, from, v[0].color, memo);
    }
    return true;
}

TextureCache& GraphicDrawContext::Textures() const {
    return renderer_->textures_;
}

TextureId GraphicDrawContext::TextureOf(const std::shared_ptr<const Image>& image) const {
    return renderer_->textures_.Get(image);
}

TextureId GraphicDrawContext::InvertedTextureOf(const std::shared_ptr<const Image>& image) const {
    return renderer_->InvertedTextureOf(image);
}

void GraphicDrawContext::ShowsRenderTexture(TextureId texture) const {
    if (texture.IsValid()) renderer_->shownTargets_.push_back(texture.value);
}

TextLayouter& GraphicDrawContext::Layouter() const {
    return renderer_->layouter_;
}

TextRenderer& GraphicDrawContext::Text() const {
    return renderer_->text_;
}

const std::shared_ptr<FontLibrary>& GraphicDrawContext::Fonts() const {
    return renderer_->fonts_;
}

AssetManager* GraphicDrawContext::Assets() const {
    return renderer_->assets_.get();
}

}  // namespace Platform
