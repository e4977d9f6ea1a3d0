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
    // The frame's drawing before `firstShown` (an opaque quad over the whole frame, outside
    // any clip) cannot be seen: it is left out of the comparison.
    std::optional<std::vector<PixelBox>> Next(const DrawList& list, const ClipExact& clipExact,
                                              std::size_t firstShown = 0);

private:
    // The commands of the list outside render-target sections from `firstShown` on, into
    // screen_; the targets drawn into count as changed.
    void FindScreenCommands(const DrawList& list, std::size_t firstShown);
    // Also tells, into kept_, which commands cover what they covered last time.
    std::optional<std::vector<PixelBox>> Changes(const DrawList& list);
    // unmoved: whether each vertex stands where it stood.
    PixelBox MeshChange(const MeshCommand& now, const DrawList& list, const MeshCommand& then,
                        const PixelBox& clip, std::vector<char>& moved, bool& unmoved) const;
    // The cover of each of screen_'s commands in its clip, into covers_ (none for clips); the
    // last list's where a command covers the same.
    void FindCovers(const DrawList& list);
    // False when growing reaches no end short of the whole frame.
    bool Grow(const DrawList& list, const ClipExact& clipExact, PixelBox& damage);
    bool Changed(TextureId texture) const { return changedTextures_.contains(texture.value); }
    // The pixels a command may touch, at most the frame, cut to the clip it is drawn in.
    PixelBox Cover(const DrawCommand& command, const std::vector<Vertex>& vertices,
                   const PixelBox& clip) const;
    PixelBox Around(float left, float top, float right, float bottom) const;

    PixelBox frame_;
    bool remembered_ = false;
    std::vector<DrawCommand> commands_;
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // Indices of the commands drawn into the frame, this list's and the last one's.
    std::vector<std::size_t> screen_;
    std::vector<std::size_t> lastScreen_;
    // Per screen_ command, for growing: its cover, found once for every box and pass, and
    // whether a clip leaves it exact (-1 not asked yet).
    std::vector<PixelBox> covers_;
    std::vector<signed char> exact_;
    // Whether covers_ are the last list's, and per screen_ command whether its cover is.
    bool coversKept_ = false;
    std::vector<char> kept_;
    std::unordered_set<std::uint32_t> changedTextures_;
};

}  // namespace Platform
