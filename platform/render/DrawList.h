#pragma once
// One frame's drawing, recorded in order and replayed by a back end. The host resets it at
// the start of every frame and hands it to the application to fill. Mesh data goes into the
// list's own pools, so a steady frame reuses their capacity and does not allocate.

#include <cstddef>
#include <vector>

#include "platform/render/DrawCommand.h"
#include "platform/render/Mesh.h"

namespace Platform {

class DrawList {
public:
    void AddClear(Color color) { commands_.emplace_back(ClearCommand{color}); }
    void AddRect(const RectF& dest, Color color) {
        commands_.emplace_back(QuadCommand{TextureId{}, dest, RectF{}, color});
    }
    // An empty source draws the whole texture.
    void AddQuad(TextureId texture, const RectF& dest, const RectF& source, Color tint) {
        commands_.emplace_back(QuadCommand{texture, dest, source, tint});
    }
    // Nothing is added for a mesh without triangles.
    void AddMesh(const Mesh& mesh);

    void PushClipRect(const RectF& rect) { commands_.emplace_back(PushClipCommand{rect}); }
    void PopClip() { commands_.emplace_back(PopClipCommand{}); }
    void BeginRenderTarget(TextureId target, std::optional<Color> clear = Color{0, 0, 0, 0}) {
        commands_.emplace_back(BeginTargetCommand{target, clear});
    }
    void EndRenderTarget() { commands_.emplace_back(EndTargetCommand{}); }

    // Copies count commands of another list from first on, with their mesh data.
    void Append(const DrawList& other, std::size_t first, std::size_t count);
    void Append(const DrawList& other) { Append(other, 0, other.Size()); }

    // Keeps the capacity so a steady frame does not allocate.
    void Reset() {
        commands_.clear();
        vertices_.clear();
        indices_.clear();
    }

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    std::size_t Size() const { return commands_.size(); }
    bool Empty() const { return commands_.empty(); }

private:
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
};

}  // namespace Platform
