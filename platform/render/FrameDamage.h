#pragma once
// Which part of a frame kept in the same pixels has to be drawn again, given the list drawn
// last time: everything each changed command covered then and covers now, grown until no
// drawing that a clip would change (a scaled copy, triangles SDL draws) is cut by it.
// Drawing the new list only there, clipped to it, leaves the frame as drawing all of it
// would. Drawing into render textures is not the frame's: it is left out of the comparison,
// and a texture drawn into counts as changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_set>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PixelBox.h"

namespace Platform {

class FrameDamage {
public:
    // Whether a drawing command, clipped to any rect, gives there the pixels it gives unclipped.
    using ClipExact = std::function<bool(const DrawCommand&)>;

    FrameDamage(int width, int height) : frame_{0, 0, width, height} {}

    // A texture's pixels changed or it went away: what named it is drawn again.
    void TextureChanged(std::uint32_t id) { changedTextures_.insert(id); }
    // The frame's pixels came from something else than the last list: the next is drawn whole.
    void Forget();

    // The boxes to draw the list into, apart from each other: none when it is the last frame
    // again, nothing when the whole frame has to be drawn. The list becomes the last frame.
    // Commands are compared with the last list's at the same place: one more or fewer at the
    // end is drawn again where it covers; one of another kind elsewhere, the whole frame.
    // The frame's drawing before `firstShown` (an opaque quad over the whole frame, outside
    // any clip) cannot be seen: it is left out of the comparison. clipExact is asked once for
    // a command that stays the same over textures that stay the same.
    std::optional<std::vector<PixelBox>> Next(const DrawList& list, const ClipExact& clipExact,
                                              std::size_t firstShown = 0);

private:
    // Compares the list's k-th command drawn into the frame with the last list's and puts it
    // in its place, with its cover; compared_ turns false where they cannot be compared.
    void Take(const DrawCommand& command, const DrawList& list, std::size_t k);
    void TakeQuad(const QuadCommand& quad, std::size_t k);
    void TakeMesh(const MeshCommand& mesh, const DrawList& list, std::size_t k);
    // A command past the last list's end: all it covers changed.
    void Append(const DrawCommand& command, const DrawList& list);
    // The mesh with its data copied into the next pools.
    MeshCommand Keep(const MeshCommand& mesh, const DrawList& list);
    // Opens or closes the clip a clip command opens or closes.
    void FollowClip(const DrawCommand& command);
    // The k-th command is to be asked whether a clip leaves it exact.
    void Unask(std::size_t k);
    // unmoved: whether each vertex stands where it stood. Where it stood before, when that is
    // another box, goes into changes_.
    PixelBox MeshChange(const MeshCommand& now, const DrawList& list, const MeshCommand& then,
                        const PixelBox& clip, bool& unmoved);
    // False when growing reaches no end short of the whole frame.
    bool Grow(PixelBox& damage) const;
    bool Changed(TextureId texture) const {
        return !changedTextures_.empty() && changedTextures_.contains(texture.value);
    }
    // The pixels a command may touch, at most the frame, cut to the clip it is drawn in.
    PixelBox Cover(const DrawCommand& command, const std::vector<Vertex>& vertices,
                   const PixelBox& clip) const;
    PixelBox Around(float left, float top, float right, float bottom) const;
    const PixelBox& Clip() const { return clips_.empty() ? frame_ : clips_.back(); }

    PixelBox frame_;
    bool remembered_ = false;
    // The last list's commands drawn into the frame, their meshes' data in these pools; while
    // a list is taken, its own meshes go into the next pools.
    std::vector<DrawCommand> last_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vertex> nextVertices_;
    std::vector<std::uint32_t> nextIndices_;
    // Per command of last_: its cover in its clip (none for clips), and whether a clip leaves
    // it exact (-1 not asked yet).
    std::vector<PixelBox> covers_;
    std::vector<signed char> exact_;
    // While a list is taken: whether it still compares with the last, what changed, the clips
    // it is drawn in, and room for a flag a mesh's vertex.
    bool compared_ = false;
    std::vector<PixelBox> changes_;
    std::vector<PixelBox> clips_;
    std::vector<char> moved_;
    // The commands a clip does not leave exact, for growing, and those not asked yet (or all).
    std::vector<std::size_t> inexact_;
    std::vector<std::size_t> unasked_;
    bool askAll_ = false;
    std::unordered_set<std::uint32_t> changedTextures_;
};

}  // namespace Platform
