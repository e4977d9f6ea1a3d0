/*
 * Replays draw lists of quads, meshes, clips and render targets through an SDL renderer, and
 * writes the pixels itself where the target offers a CPU surface. A frame runs BeginFrame, Submit
 * and Present. Submit finds the last opaque quad that covers the frame, then the boxes that
 * changed, then the opaque quads that hide earlier drawing; Replay then walks the commands, once
 * for each box or once for the whole frame. SDL and the loops here write to the same surface, so
 * SDL's queue is flushed before a loop touches it. Clips, open targets, the repaint box and the
 * occluders are members shared by these steps, so their order matters.
 */
#include "platform/render/SdlRenderBackend.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>

#include "platform/log/Log.h"
#include "platform/render/PixelRows.h"
#include "platform/render/VertexExtent.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("SdlRenderBackend");

// Joins several lambdas into one callable, so that std::visit picks one by command type. A command
// type that no lambda accepts fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Pixels whose centres fall inside the rect, so abutting rects share no pixel.
SDL_Rect PixelRect(const RectF& rect) {
    // The edges are rounded, not the size. A rect at x 0.4 with width 1.2 takes pixels 0 and 1,
    // since its right edge 1.6 rounds to 2, and a neighbour starting at 1.6 begins at 2.
    const int left = static_cast<int>(std::lround(rect.x));
    const int top = static_cast<int>(std::lround(rect.y));
    const int right = static_cast<int>(std::lround(rect.Right()));
    const int bottom = static_cast<int>(std::lround(rect.Bottom()));
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// Alpha is the fourth byte of each pixel, so the scan starts at 3 and steps by 4. It stops at the
// first texel that is not fully opaque.
bool IsOpaque(const Image& image) {
    const auto& pixels = image.Pixels();
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255) return false;
    }
    return true;
}

// The pixels SDL's software renderer fills for a float rect: its corner truncated, its size
// truncated to at least one pixel. Empty when the rect lies out of reach of int pixels.
std::optional<SDL_Rect> FillPixels(const RectF& rect) {
    // Floats hold every whole number up to this limit exactly, and the casts below stay within
    // int. The test is written as a negated "less than" so that a NaN is turned away too.
    constexpr float limit = 1 << 24;
    if (!(std::fabs(rect.x) < limit && std::fabs(rect.y) < limit && std::fabs(rect.width) < limit &&
          std::fabs(rect.height) < limit)) {
        return std::nullopt;
    }
    // A rect at x 5.9 with width 2.7 gives x 5 and width 2, and a width of 0.3 gives 1. This
    // differs from PixelRect, which rounds edges and can come out empty.
    return SDL_Rect{static_cast<int>(rect.x), static_cast<int>(rect.y),
                    std::max(static_cast<int>(rect.width), 1),
                    std::max(static_cast<int>(rect.height), 1)};
}

// Whether nothing SDL or our loops draw for the rect can fall inside the area: a pixel
// either way of the rounding, and a rect thinner than a pixel still takes one.
bool Apart(const RectF& rect, const SDL_Rect& area) {
    // A rect at x 10 with width 0.2 counts as reaching 10 + 1 + 2 = 13, so an area starting at 13
    // is apart and one starting at 12 is not. NaN fails every comparison and so is never taken as
    // apart.
    return rect.x + std::max(rect.width, 1.0f) + 2.0f <= float(area.x) ||
           rect.y + std::max(rect.height, 1.0f) + 2.0f <= float(area.y) ||
           rect.x - 2.0f >= float(area.x + area.w) || rect.y - 2.0f >= float(area.y + area.h);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    // Rects that do not meet give a zero size, and intersecting that again stays empty. Nested
    // clips therefore stay empty, and the draw methods can test the innermost one for a zero width
    // or height.
    if (!SDL_IntersectRect(&a, &b, &out)) return SDL_Rect{a.x, a.y, 0, 0};
    return out;
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<ISdlRenderTarget> target)
    : target_(std::move(target)) {
    assert(target_ && target_->Renderer() && "SdlRenderBackend needs a target with a renderer");
}

// Runs before the members are destroyed, so target_ still exists here. Entries that share an image
// may have no SDL texture.
SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [id, entry] : textures_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
}

// Call once a frame, before Submit: frame_ is the clock by which idle SDL copies are dropped and
// by which TexelsFor tells one frame's tint from the next.
void SdlRenderBackend::BeginFrame() {
    // Looked over now and then: a copy kept a little longer costs nothing.
    if (++frame_ % 32 == 0 && sdlCopies_ > 0) DropIdleCopies();
    // Submit compares only the first list of a frame with the last frame, and Present uses the
    // count to tell whether that comparison still describes the pixels.
    submits_ = 0;
    repaint_.reset();
    target_->BeginFrame();
    SDL_Renderer* renderer = target_->Renderer();
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    clips_.clear();
    targets_.clear();
    // A window's back buffer holds garbage after present; every frame starts from opaque black,
    // unless the frame's first command clears anyway.
    pendingClear_ = true;
}

// The flag falls before the clear, so the black is laid at most once a frame. Submit calls this
// when it draws a whole list; Present calls it for a frame into which nothing was submitted.
void SdlRenderBackend::ClearPending() {
    if (!pendingClear_) return;
    pendingClear_ = false;
    Clear(Color{0, 0, 0, 255});
}

void SdlRenderBackend::Clear(Color color) {
    SDL_Renderer* renderer = target_->Renderer();
    SDL_Surface* surface = target_->Surface();
    if (surface != nullptr && SDL_GetRenderTarget(renderer) == nullptr) {
        // SDL clears with streaming stores, which push the whole frame out of the cache just
        // before the quads blend into it. Like SDL's, this clear ignores the clip.
        SDL_RenderFlush(renderer);
        const std::uint32_t value = PixelOf(color);
        // Drawn again in part, the rest of the frame is as the last one left it.
        const SDL_Rect area = repaint_.value_or(SDL_Rect{0, 0, surface->w, surface->h});
        // The pitch counts bytes, so rows are stepped on a byte pointer, while area.x counts
        // pixels and is added after the cast. The box is not cut here: repaint_ has to lie within
        // the surface.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                    static_cast<std::ptrdiff_t>(area.y) * surface->pitch;
        for (int y = 0; y < area.h; ++y, row += surface->pitch) {
            FillRow(reinterpret_cast<std::uint32_t*>(row) + area.x, area.w, value);
        }
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer);
}

// True only if no pixel of the frame can keep what lay there before the quad. Submit leaves out
// the frame drawing before such a quad, so a wrong yes would leave stale pixels; a wrong no only
// costs time.
bool SdlRenderBackend::CoversFrame(const QuadCommand& quad) const {
    if (quad.color.a != 255) return false;
    const RectF& dest = quad.dest;
    const float width = static_cast<float>(Width());
    const float height = static_cast<float>(Height());
    // Negated so that a NaN in the rect answers no.
    if (!(dest.x <= 0.0f && dest.y <= 0.0f && dest.Right() >= width && dest.Bottom() >= height)) {
        return false;
    }
    if (!quad.texture.IsValid()) {
        // The pixels the fill takes, as SDL takes them too.
        const std::optional<SDL_Rect> pixels = FillPixels(dest);
        return pixels && pixels->x <= 0 && pixels->y <= 0 && pixels->x + pixels->w >= Width() &&
               pixels->y + pixels->h >= Height();
    }
    // Only the plain copy of an opaque texture, whose pixels replace what is below.
    return Replaced(quad).has_value();
}

// The pixels the quad overwrites completely, or nothing if something below could show through. The
// clip is not applied; callers cut the rect themselves or ask only about unclipped quads.
std::optional<SDL_Rect> SdlRenderBackend::Replaced(const QuadCommand& quad) const {
    if (quad.color.a != 255) return std::nullopt;
    if (!quad.texture.IsValid()) return FillPixels(quad.dest);
    const auto found = textures_.find(quad.texture.value);
    if (found == textures_.end() || !found->second.opaque) return std::nullopt;
    const TextureEntry& entry = found->second;
    const RectF& dest = quad.dest;
    const SDL_Rect source =
        quad.source.IsEmpty() ? SDL_Rect{0, 0, entry.width, entry.height} : PixelRect(quad.source);
    constexpr float limit = 1 << 24;
    // Scaled, fractional or partly outside copies need not set every pixel of their rect. A 32 by
    // 32 source drawn 32 by 32 at (10, 20) gives that rect; at x 10.5 it gives nothing.
    if (!(dest.width == float(source.w) && dest.height == float(source.h) && source.x >= 0 &&
          source.y >= 0 && source.x + source.w <= entry.width &&
          source.y + source.h <= entry.height && dest.x == std::floor(dest.x) &&
          dest.y == std::floor(dest.y) && std::fabs(dest.x) < limit && std::fabs(dest.y) < limit)) {
        return std::nullopt;
    }
    return SDL_Rect{static_cast<int>(dest.x), static_cast<int>(dest.y), source.w, source.h};
}

// Narrows the candidates left by FindCover to the quads that really hide what is under them, so
// FindCover must have run on the same list. Opaque quads that miss all the boxes are dropped
// early, as they could hide nothing that will be drawn.
void SdlRenderBackend::FindOccluders(const DrawList& list, std::size_t first,
                                     const std::vector<PixelBox>* boxes) {
    occluders_.clear();
    occluderImages_.clear();
    // With a target still open FindCover has not run, and the candidates would belong to an
    // earlier list.
    if (!targets_.empty() || target_->Surface() == nullptr) return;
    const std::vector<DrawCommand>& commands = list.Commands();
    // Most quads lie apart from all the boxes together.
    boxRects_.clear();
    // Without boxes the question is about the whole frame. The first box replaces this rect and
    // the later ones widen it.
    SDL_Rect around{0, 0, Width(), Height()};
    if (boxes != nullptr) {
        for (const PixelBox& box : *boxes) {
            const SDL_Rect rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
            if (boxRects_.empty()) {
                around = rect;
            } else {
                SDL_UnionRect(&around, &rect, &around);
            }
            boxRects_.push_back(rect);
        }
    }
    // The union may span gaps between the boxes. With boxes in the left and right corners, a quad
    // in the middle touches the union but neither box, so the boxes are then asked one by one.
    const auto apart = [&](const RectF& dest) {
        if (Apart(dest, around)) return true;
        return boxRects_.size() > 1 &&
               std::all_of(boxRects_.begin(), boxRects_.end(),
                           [&](const SDL_Rect& rect) { return Apart(dest, rect); });
    };
    for (const Occluder& candidate : candidates_) {
        if (candidate.index < first) continue;
        const QuadCommand& quad = std::get<QuadCommand>(commands[candidate.index]);
        if (apart(quad.dest)) continue;
        const std::optional<SDL_Rect> rect = Replaced(quad);
        if (!rect) continue;
        if (quad.texture.IsValid()) {
            // Drawn by our loops only while its pixels are there.
            const TextureEntry& entry = textures_.at(quad.texture.value);
            // Earlier drawing is cut away on the promise that this quad will be drawn. The image
            // is therefore held until the replay ends; if it went away in between, a hole would be
            // left.
            std::shared_ptr<const Image> hold;
            if (entry.pixels == nullptr || HeldPixels(entry, hold) == nullptr) continue;
            if (hold) occluderImages_.push_back(std::move(hold));
        }
        // The candidate carries its clip, so only the part that will show can hide anything.
        // Entries keep the order of the commands, which the binary search in OccludersOver needs.
        const SDL_Rect cut = Intersect(*rect, candidate.rect);
        if (cut.w > 0 && cut.h > 0) occluders_.push_back(Occluder{candidate.index, cut});
    }
}

// Collects in over_ the occluders that come after the command being drawn and touch the area. The
// search is for strictly later indices, so a quad never hides itself, and Replay must have set
// drawing_ first.
void SdlRenderBackend::OccludersOver(const SDL_Rect& area) {
    over_.clear();
    const auto later = std::upper_bound(
        occluders_.begin(), occluders_.end(), drawing_,
        [](std::size_t index, const Occluder& occluder) { return index < occluder.index; });
    for (auto it = later; it != occluders_.end(); ++it) {
        const SDL_Rect& rect = it->rect;
        if (rect.x < area.x + area.w && area.x < rect.x + rect.w && rect.y < area.y + area.h &&
            area.y < rect.y + rect.h) {
            over_.push_back(rect);
        }
    }
}

// Trims the span of row y at both ends where occluders cover it; the caller skips the row once
// first reaches end. An occluder in the middle leaves the span whole, which only means that some
// pixels are drawn twice.
void SdlRenderBackend::CutToShown(int y, int& first, int& end) const {
    // One cut can expose another, so passes repeat until nothing changes. For a span 100 to 200
    // with occluders 120 to 150 and then 100 to 130, the first pass moves first to 130 and the
    // second to 150.
    for (bool cut = !over_.empty(); cut && first < end;) {
        cut = false;
        for (const SDL_Rect& rect : over_) {
            if (y < rect.y || y >= rect.y + rect.h) continue;
            if (rect.x <= first && rect.x + rect.w > first) {
                first = rect.x + rect.w;
                cut = true;
            }
            if (rect.x < end && rect.x + rect.w >= end) {
                end = rect.x;
                cut = true;
            }
        }
    }
}

// Returns the index of the last quad that hides the whole frame, and leaves the opaque quads drawn
// into the frame in candidates_ for FindOccluders. It follows clips and targets on its own stack
// and counter, so the drawing state stays untouched.
std::optional<std::size_t> SdlRenderBackend::FindCover(const DrawList& list) {
    std::optional<std::size_t> cover;
    int targets = 0;
    clipRects_.clear();
    candidates_.clear();
    const std::vector<DrawCommand>& commands = list.Commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (std::holds_alternative<BeginTargetCommand>(command)) {
            ++targets;
        } else if (std::holds_alternative<EndTargetCommand>(command)) {
            // An end without a begin is ignored, as EndTarget does when drawing.
            targets = std::max(0, targets - 1);
        } else if (targets > 0) {
            // Drawing into a render texture hides nothing in the frame, and clips pushed there do
            // not outlast the target, so both are passed over.
            continue;
        } else if (const auto* clip = std::get_if<PushClipCommand>(&command)) {
            const SDL_Rect rect = PixelRect(clip->rect);
            clipRects_.push_back(clipRects_.empty() ? rect : Intersect(clipRects_.back(), rect));
        } else if (std::holds_alternative<PopClipCommand>(command)) {
            if (!clipRects_.empty()) clipRects_.pop_back();
        } else if (const auto* quad = std::get_if<QuadCommand>(&command)) {
            if (quad->color.a != 255) continue;
            // Most quads start inside the frame: no need to ask.
            if (clipRects_.empty() && quad->dest.x <= 0.0f && quad->dest.y <= 0.0f &&
                CoversFrame(*quad)) {
                cover = i;
            }
            // At this stage the rect is the clip in force, not the quad's own area. FindOccluders
            // intersects it with the pixels the quad replaces.
            candidates_.push_back(Occluder{
                i, clipRects_.empty() ? SDL_Rect{0, 0, Width(), Height()} : clipRects_.back()});
        }
    }
    return cover;
}

// The index of the end that matches the target opened at begin, counting nested pairs. For begin,
// quad, begin, end, end starting at 3 it gives 7. A target never closed gives the size of the
// list, which ends the caller's loop.
std::size_t SdlRenderBackend::EndOfTarget(const std::vector<DrawCommand>& commands,
                                          std::size_t begin) {
    int depth = 0;
    for (std::size_t i = begin; i < commands.size(); ++i) {
        if (std::holds_alternative<BeginTargetCommand>(commands[i])) ++depth;
        if (std::holds_alternative<EndTargetCommand>(commands[i]) && --depth == 0) return i;
    }
    return commands.size();
}

// Tells the damage tracking whether a command drawn under a smaller clip sets the same pixels
// there as when drawn whole. Commands that are neither a clear, a mesh nor a quad answer no.
bool SdlRenderBackend::ClipExact(const DrawCommand& command) const {
    if (std::holds_alternative<ClearCommand>(command)) return true;
    if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
        // SDL draws a rect of triangles as a scaled copy; ours take each pixel by itself.
        return FillsMeshIntoSurface(mesh->texture);
    }
    const auto* quad = std::get_if<QuadCommand>(&command);
    if (quad == nullptr) return false;
    // Our fill loop; SDL's takes a rect past the reach of int pixels.
    if (!quad->texture.IsValid()) return FillPixels(quad->dest).has_value();
    const auto found = textures_.find(quad->texture.value);
    // A texture that does not exist draws nothing, and that is the same under any clip.
    if (found == textures_.end()) return true;
    // An unscaled copy: clipping only moves where it starts. A scaled one picks its source
    // pixels from the rect left after clipping.
    const TextureEntry& entry = found->second;
    const SDL_Rect source = quad->source.IsEmpty() ? SDL_Rect{0, 0, entry.width, entry.height}
                                                   : PixelRect(quad->source);
    return quad->dest.width == float(source.w) && quad->dest.height == float(source.h) &&
           source.x >= 0 && source.y >= 0 && source.x + source.w <= entry.width &&
           source.y + source.h <= entry.height;
}

// The cover is found first because the comparison, the occluders and the replay all start from it.
// The list is then drawn once as a whole, or once for each changed box with repaint_ limiting both
// SDL and the loops here.
void SdlRenderBackend::Submit(const DrawList& list) {
    repaint_.reset();
    // A surface keeps its pixels from one frame to the next: only what differs from the
    // last frame, over the same textures, is drawn again.
    const bool keeps = target_->Surface() != nullptr && target_->KeepsPixelsAfterPresent();
    // Drawing into the frame before an opaque quad over all of it cannot be seen, nor can its
    // changes; drawing into render textures still happens.
    const std::optional<std::size_t> cover = targets_.empty() ? FindCover(list) : std::nullopt;
    std::optional<std::vector<PixelBox>> damage;
    if (keeps && submits_++ == 0) {
        // Made at the first list that can be compared, with the frame size of that moment.
        if (!damage_) damage_.emplace(Width(), Height());
        damage = damage_->Next(
            list, [this](const DrawCommand& command) { return ClipExact(command); },
            cover.value_or(0));
    }
    // The covering quad sets every pixel, so black underneath would never show. The same holds
    // below for a list that opens with its own clear.
    if (cover) pendingClear_ = false;
    if (pendingClear_ && !list.Empty() &&
        std::holds_alternative<ClearCommand>(list.Commands().front())) {
        pendingClear_ = false;
    }
    FindOccluders(list, cover.value_or(0), damage ? &*damage : nullptr);
    if (!damage) {
        ClearPending();
        Replay(list, cover);
        occluderImages_.clear();
        return;
    }
    // Each box apart from the others, as the whole list would draw it.
    const bool clear = pendingClear_;
    // Dropped even when there are no boxes. Nothing is drawn then, and a clear still pending would
    // make Present paint the kept frame black.
    pendingClear_ = false;
    bool intoTargets = true;
    for (const PixelBox& box : *damage) {
        repaint_ = SDL_Rect{box.left, box.top, box.right - box.left, box.bottom - box.top};
        // Hands the new box to SDL as its clip; the loops here read repaint_ directly through
        // SurfaceBounds. Without it SDL would go on drawing into the previous box.
        ApplyClip();
        if (clear) Clear(Color{0, 0, 0, 255});
        // Render textures are drawn whole, whatever the box: once is enough.
        Replay(list, cover, intoTargets);
        intoTargets = false;
    }
    // The replays are over, so shared images held for the occluders may go now.
    occluderImages_.clear();
    repaint_.reset();
    ApplyClip();
}

// Draws the commands in order, leaving out what cannot show. Clips and targets run even when the
// drawing around them is skipped, since later commands depend on their stacks.
void SdlRenderBackend::Replay(const DrawList& list, std::optional<std::size_t> cover,
                              bool intoTargets) {
    const std::vector<DrawCommand>& commands = list.Commands();
    // Most quads of a frame drawn again in part lie apart from the part: told apart by what
    // stands until the next clip or target, without asking the target for each.
    bool intoSurface = false;
    SDL_Rect bounds{};
    // Must be called again whenever the clip or the render target changes, because the quick test
    // in the loop trusts these two values.
    const auto place = [&] {
        intoSurface = BlendsIntoSurface();
        if (intoSurface) bounds = SurfaceBounds();
    };
    place();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        if (const auto* quad = std::get_if<QuadCommand>(&command);
            quad != nullptr && intoSurface && (quad->color.a == 0 || Apart(quad->dest, bounds))) {
            continue;
        }
        if (!intoTargets && std::holds_alternative<BeginTargetCommand>(command)) {
            // Lands on the matching end, and the loop's own step then moves past it. Neither half
            // of the pair runs, so the target stack stays balanced.
            i = EndOfTarget(commands, i);
            continue;
        }
        // A clear right before another clear is never seen (clears ignore the clip).
        if (std::holds_alternative<ClearCommand>(command) && i + 1 < commands.size() &&
            std::holds_alternative<ClearCommand>(commands[i + 1])) {
            continue;
        }
        // Only drawing into the frame is dropped before the cover. While a target is open the
        // drawing goes to a render texture that a later quad may show, so it still runs.
        if (cover && i < *cover && targets_.empty() &&
            (std::holds_alternative<ClearCommand>(command) ||
             std::holds_alternative<QuadCommand>(command) ||
             std::holds_alternative<MeshCommand>(command))) {
            continue;
        }
        // Set before the command runs: OccludersOver uses it to tell later quads from earlier
        // ones.
        drawing_ = i;
        std::visit(
            Overloaded{[this](const ClearCommand& clear) { Clear(clear.color); },
                       [this](const QuadCommand& quad) { DrawQuad(quad); },
                       [this, &list](const MeshCommand& mesh) { DrawMesh(list, mesh); },
                       [this](const PushClipCommand& clip) {
                           const SDL_Rect rect = PixelRect(clip.rect);
                           // Each level is stored already cut by the one around it, so the
                           // innermost entry alone is the clip in force and a pop needs no
                           // recomputing.
                           clips_.push_back(clips_.empty() ? rect : Intersect(clips_.back(), rect));
                           ApplyClip();
                       },
                       [this](const PopClipCommand&) {
                           if (clips_.empty()) return;  // unbalanced: nothing to undo
                           clips_.pop_back();
                           ApplyClip();
                       },
                       [this](const BeginTargetCommand& begin) { BeginTarget(begin); },
                       [this](const EndTargetCommand&) { EndTarget(); }},
            command);
        // Clips and targets may move the destination or its bounds. Quads, meshes and clears leave
        // both alone, so the values stand for them.
        if (!std::holds_alternative<QuadCommand>(command) &&
            !std::holds_alternative<MeshCommand>(command) &&
            !std::holds_alternative<ClearCommand>(command)) {
            place();
        }
    }
    if (!targets_.empty() || !clips_.empty()) {
        Log::Warning(kTag + "A draw list left render targets or clips open; closing them");
        while (!targets_.empty()) EndTarget();
        // Comes after the targets, because each EndTarget puts back the clips that were in force
        // outside it.
        clips_.clear();
        ApplyClip();
    }
}

// Gives SDL the innermost clip cut to the repaint box; call it after changing clips_, repaint_ or
// the render target. A clip {0, 0, 100, 50} with the box {80, 40, 64, 64} becomes {80, 40, 20,
// 10}.
void SdlRenderBackend::ApplyClip() {
    // Inside a render target the frame's repaint does not apply.
    const bool repaint = repaint_ && SDL_GetRenderTarget(target_->Renderer()) == nullptr;
    if (clips_.empty() && !repaint) {
        SDL_RenderSetClipRect(target_->Renderer(), nullptr);
        return;
    }
    SDL_Rect clip = clips_.empty() ? *repaint_ : clips_.back();
    if (repaint && !clips_.empty()) clip = Intersect(clip, *repaint_);
    SDL_RenderSetClipRect(target_->Renderer(), &clip);
}

// Tries the loops for the surface first and falls back to SDL. Those loops answer false only
// before they have changed a pixel, so a quad is never blended twice.
void SdlRenderBackend::DrawQuad(const QuadCommand& quad) {
    if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
    // Nothing of it could show, or (blended at no alpha) nothing would change.
    if (BlendsIntoSurface() && (Apart(quad.dest, SurfaceBounds()) || quad.color.a == 0)) return;
    SDL_Renderer* renderer = target_->Renderer();
    const SDL_FRect dest{quad.dest.x, quad.dest.y, quad.dest.width, quad.dest.height};
    const Color c = quad.color;
    if (!quad.texture.IsValid()) {
        if (FillIntoSurface(quad.dest, c)) return;
        SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &dest);
        return;
    }
    const auto found = textures_.find(quad.texture.value);
    // An unknown or destroyed texture draws nothing and is not an error.
    if (found == textures_.end()) return;
    TextureEntry& entry = found->second;
    const SDL_Rect source =
        quad.source.IsEmpty() ? SDL_Rect{0, 0, entry.width, entry.height} : PixelRect(quad.source);
    // Opaque pixels copied one to one blend to themselves, and a plain copy is far cheaper.
    // Scaled copies keep blending: SDL's scalers for the two modes need not pick the same pixels.
    const bool copy = entry.opaque && c.a == 255 && quad.dest.width == float(source.w) &&
                      quad.dest.height == float(source.h);
    const SDL_BlendMode mode = copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (BlendIntoSurface(entry, source, quad.dest, c, !copy)) return;
    SDL_Texture* texture = SdlTexture(entry);
    if (texture == nullptr) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // The entry remembers the mode last given to SDL, so code that sets the mode elsewhere has to
    // update entry.blend as well.
    if (entry.blend != mode) {
        SDL_SetTextureBlendMode(texture, mode);
        entry.blend = mode;
    }
    SDL_RenderCopyF(renderer, texture, quad.source.IsEmpty() ? nullptr : &source, &dest);
}

// True while drawing lands in the frame's own surface. Inside a render texture it is false, even
// if the target has a surface.
bool SdlRenderBackend::BlendsIntoSurface() const {
    return target_->Surface() != nullptr && SDL_GetRenderTarget(target_->Renderer()) == nullptr;
}

// The part of the surface that drawing may touch: its size cut by the innermost clip and the
// repaint box. The surface must exist, so callers ask BlendsIntoSurface first. Cuts that do not
// meet give a zero size.
SDL_Rect SdlRenderBackend::SurfaceBounds() const {
    SDL_Surface* surface = target_->Surface();
    // Asked for every quad: plain arithmetic, no calls.
    int left = 0;
    int top = 0;
    int right = surface->w;
    int bottom = surface->h;
    const auto cut = [&](const SDL_Rect& rect) {
        left = std::max(left, rect.x);
        top = std::max(top, rect.y);
        right = std::min(right, rect.x + rect.w);
        bottom = std::min(bottom, rect.y + rect.h);
    };
    if (!clips_.empty()) cut(clips_.back());
    if (repaint_) cut(*repaint_);
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// True means the fill is dealt with, also when none of it is visible. False means no pixel was
// touched and SDL should draw it.
bool SdlRenderBackend::FillIntoSurface(const RectF& dest, Color color) {
    if (!BlendsIntoSurface()) return false;
    const std::optional<SDL_Rect> pixels = FillPixels(dest);
    if (!pixels) return false;
    const SDL_Rect bounds = SurfaceBounds();
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&*pixels, &bounds, &visible)) return true;
    // Whatever SDL still holds queued lies below this fill.
    SDL_RenderFlush(target_->Renderer());
    SDL_Surface* surface = target_->Surface();
    const std::uint32_t value = PixelOf(color);
    // What a later opaque copy or fill sets needs no filling first.
    OccludersOver(visible);
    auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(visible.y) * surface->pitch;
    for (int y = 0; y < visible.h; ++y, row += surface->pitch) {
        int first = visible.x;
        int end = visible.x + visible.w;
        CutToShown(visible.y + y, first, end);
        if (first >= end) continue;
        std::uint32_t* pixels = reinterpret_cast<std::uint32_t*>(row) + first;
        // BlendFillRow takes alphas 1 to 254. 255 goes to the plain fill, and DrawQuad has already
        // returned for 0 on a surface.
        if (color.a == 255) {
            FillRow(pixels, end - first, value);
        } else {
            BlendFillRow(pixels, end - first, color);
        }
    }
    return true;
}

// Returns true when the quad is done, also when none of it is visible, and false with nothing
// drawn when SDL has to do it. The local hold keeps a shared image alive until the last row is
// read.
bool SdlRenderBackend::BlendIntoSurface(const TextureEntry& entry, const SDL_Rect& source,
                                        const RectF& dest, Color tint, bool blend) {
    const bool tinted = tint != Color{255, 255, 255, 255};
    SDL_Surface* surface = target_->Surface();
    SDL_Renderer* renderer = target_->Renderer();
    std::shared_ptr<const Image> hold;
    const std::uint32_t* pixels = HeldPixels(entry, hold);
    if (pixels == nullptr || !BlendsIntoSurface()) return false;
    // Only whole-pixel, unscaled copies from inside the texture, where the result is SDL's
    // to the bit; the rest goes through SDL.
    const SDL_Rect to{static_cast<int>(dest.x), static_cast<int>(dest.y), source.w, source.h};
    // Casting to int and back shows whether a value is whole: 10.5 becomes 10 and no longer
    // matches. Comparing the size with the source turns scaled copies away in the same test.
    if (float(to.x) != dest.x || float(to.y) != dest.y || float(to.w) != dest.width ||
        float(to.h) != dest.height || source.x < 0 || source.y < 0 ||
        source.x + source.w > entry.width || source.y + source.h > entry.height) {
        return false;
    }
    const SDL_Rect bounds = SurfaceBounds();
    SDL_Rect visible{};
    if (!SDL_IntersectRect(&to, &bounds, &visible)) return true;
    // Whatever SDL still holds queued lies below this quad.
    SDL_RenderFlush(renderer);
    // Moves the start in the texture by what was clipped off the left and top. With the quad at x
    // -4, source x 16 and visible x 0, reading starts at texel column 16 + 0 + 4 = 20.
    const int sourceX = source.x + visible.x - to.x;
    const int sourceY = source.y + visible.y - to.y;
    auto* row = static_cast<std::uint8_t*>(surface->pixels) +
                static_cast<std::ptrdiff_t>(visible.y) * surface->pitch;
    // Blended, texels of no alpha leave the pixels as they are: each row keeps to the columns
    // that show.
    const bool trim = blend && !entry.shown.empty();
    // What a later opaque copy or fill sets needs no drawing first.
    OccludersOver(visible);
    for (int y = 0; y < visible.h; ++y, row += surface->pitch) {
        int first = 0;
        int count = visible.w;
        if (trim) {
            const TexelSpan& span = entry.shown[static_cast<std::size_t>(sourceY + y)];
            // Turns the row's texel columns into offsets from the visible left edge. For a span 5
            // to 12, sourceX 8 and a visible width of 10, first is -3 clamped to 0 and count is 4.
            first = std::clamp(int(span.first) - sourceX, 0, visible.w);
            count = std::clamp(int(span.end) - sourceX, first, visible.w) - first;
            if (count == 0) continue;
        }
        if (!over_.empty()) {
            // CutToShown works in surface columns, so the offsets are converted for the call and
            // back afterwards.
            int left = visible.x + first;
            int right = left + count;
            CutToShown(visible.y + y, left, right);
            if (left >= right) continue;
            first = left - visible.x;
            count = right - left;
        }
        // Steps rows by the texture's width, not by a pitch. That holds because pixels is set only
        // for tightly packed rows.
        const std::uint32_t* from =
            pixels + static_cast<std::size_t>(sourceY + y) * entry.width + sourceX + first;
        std::uint32_t* to = reinterpret_cast<std::uint32_t*>(row) + visible.x + first;
        if (tinted) {
            TintRow(from, to, count, tint, blend);
        } else if (!blend) {
            std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(std::uint32_t));
        } else {
            BlendRow(from, to, count);
        }
    }
    return true;
}

// A missing texture counts as yes, since DrawMesh draws nothing for it. A texture without readable
// pixels has to be drawn by SDL.
bool SdlRenderBackend::FillsMeshIntoSurface(TextureId texture) const {
    if (target_->Surface() == nullptr) return false;
    if (!texture.IsValid()) return true;
    const auto found = textures_.find(texture.value);
    // Render textures keep their pixels in SDL alone.
    return found == textures_.end() || found->second.pixels != nullptr;
}

// Draws the triangles with the filler here if it can read the texture and reach the surface, else
// hands them to SDL. Both ways use the vertices and indices where they lie in the list.
void SdlRenderBackend::DrawMesh(const DrawList& list, const MeshCommand& mesh) {
    if (!clips_.empty() && (clips_.back().w == 0 || clips_.back().h == 0)) return;
    const Vertex* vertices = list.Vertices().data() + mesh.firstVertex;
    const std::uint32_t* indices = list.Indices().data() + mesh.firstIndex;
    // Every index is checked before anything is drawn, so a bad mesh is skipped whole and neither
    // way of drawing reads past its vertices.
    for (std::uint32_t i = 0; i < mesh.indexCount; ++i) {
        if (indices[i] >= mesh.vertexCount) {
            Log::Error(kTag + "A mesh names a vertex it does not have; skipped");
            return;
        }
    }
    // Drawn again in part, most meshes lie apart from the part, and some lie off the frame
    // (a skeleton placed far away for a picture of it): nothing to look up or tint for them.
    if (mesh.vertexCount > 0 && BlendsIntoSurface() &&
        Apart(ExtentOf(vertices, mesh.vertexCount).Rect(), SurfaceBounds())) {
        return;
    }
    TextureEntry* entry = nullptr;
    if (mesh.texture.IsValid()) {
        const auto found = textures_.find(mesh.texture.value);
        if (found == textures_.end()) return;
        entry = &found->second;
    }
    if (BlendsIntoSurface() && FillsMeshIntoSurface(mesh.texture)) {
        const SDL_Rect bounds = SurfaceBounds();
        if (bounds.w <= 0 || bounds.h <= 0) return;
        // Whatever SDL still holds queued lies below these triangles.
        SDL_RenderFlush(target_->Renderer());
        SDL_Surface* surface = target_->Surface();
        // The pitch becomes pixels, 3200 bytes being 800, and the box has exclusive ends: bounds
        // {10, 20, 30, 40} become 10, 20, 40, 60.
        const PixelTarget into{
            static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4,
            PixelBox{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h}};
        // One colour shared by all the vertices lets TexelsFor hand out a copy tinted beforehand.
        // Mixed colours, or a mesh without vertices, leave this empty.
        std::optional<Color> color =
            mesh.vertexCount > 0 ? std::optional(vertices[0].color) : std::nullopt;
        for (std::uint32_t i = 1; i < mesh.vertexCount && color; ++i) {
            if (vertices[i].color != *color) color.reset();
        }
        // Stays in scope until the triangles are drawn, because the texels point straight into the
        // shared image. If the image is gone, the mesh draws nothing.
        std::shared_ptr<const Image> hold;
        if (entry != nullptr && HeldPixels(*entry, hold) == nullptr) return;
        const Texels texels = entry != nullptr ? TexelsFor(*entry, color) : Texels{};
        triangles_.Draw(into, vertices, mesh.vertexCount, indices, mesh.indexCount,
                        entry != nullptr ? &texels : nullptr);
        return;
    }
    SDL_Texture* texture = nullptr;
    if (entry != nullptr) {
        texture = SdlTexture(*entry);
        if (texture == nullptr) return;
        if (entry->blend != SDL_BLENDMODE_BLEND) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            entry->blend = SDL_BLENDMODE_BLEND;
        }
        // Quads leave their tint on the SDL texture. Here the colour comes from the vertices, so a
        // leftover tint would be applied on top of it.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    static_assert(sizeof(Color) == sizeof(SDL_Color), "vertex colours are read as SDL_Color");
    // Positions, colours and texture coordinates are read from the same vertex array, each with
    // the whole vertex as its stride.
    SDL_RenderGeometryRaw(target_->Renderer(), texture, &vertices->x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&vertices->color), sizeof(Vertex),
                          &vertices->u, sizeof(Vertex), static_cast<int>(mesh.vertexCount), indices,
                          static_cast<int>(mesh.indexCount), sizeof(std::uint32_t));
}

// Collects what the triangle filler reads from a texture. The entry's pixels must be present, and
// the pointers hold only until the texture is next changed or tinted anew.
Texels SdlRenderBackend::TexelsFor(TextureEntry& entry, std::optional<Color> color) {
    // Tinting the whole texture pays once its colour holds from one frame to the next: a
    // colour that changes every frame is tinted pixel by pixel, however often a frame draws
    // it (once in each box drawn again).
    if (color && *color != Color{255, 255, 255, 255} &&
        (entry.tinted.empty() || entry.tint != *color)) {
        // If red first comes in frame 10, it is only noted, and further red draws in that frame
        // change nothing. Red again in frame 11 tints the whole texture, and later frames reuse
        // that copy until another colour has held as long.
        if (entry.lastTint != color) {
            entry.lastTint = color;
            entry.lastTintFrame = frame_;
        } else if (entry.lastTintFrame != frame_) {
            const std::size_t count = static_cast<std::size_t>(entry.width) * entry.height;
            entry.tinted.resize(count);
            TintRow(entry.pixels, entry.tinted.data(), static_cast<int>(count), *color, false);
            entry.tint = *color;
        }
    }
    // The tinted copy may still be of an earlier colour, so entry.tint goes along to say which
    // colour it holds.
    return Texels{entry.pixels,
                  entry.width,
                  entry.height,
                  entry.shown.empty() ? nullptr : entry.shown.data(),
                  entry.tinted.empty() ? nullptr : entry.tinted.data(),
                  entry.tint};
}

// Saves the current target and clips, then draws into the texture unclipped. Without a clear
// colour the texture keeps what was drawn into it before.
void SdlRenderBackend::BeginTarget(const BeginTargetCommand& command) {
    SDL_Renderer* renderer = target_->Renderer();
    const auto found = textures_.find(command.target.value);
    if (found == textures_.end() || !found->second.isTarget) {
        Log::Error(kTag + "Drawing into something that is not a render texture; drawing on");
        // Keep the pairing with the EndTarget that follows.
        targets_.push_back(TargetFrame{SDL_GetRenderTarget(renderer), clips_});
        return;
    }
    // The clips are moved out, as they belong to the outer target. The failed case above copies
    // them instead, because drawing goes on in the same place under the same clips.
    targets_.push_back(TargetFrame{SDL_GetRenderTarget(renderer), std::move(clips_)});
    clips_.clear();
    SDL_SetRenderTarget(renderer, found->second.texture);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (command.clear) {
        const Color c = *command.clear;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(renderer);
    }
}

// The target is put back before ApplyClip, which asks SDL for the current target to decide whether
// the repaint box applies.
void SdlRenderBackend::EndTarget() {
    if (targets_.empty()) return;
    TargetFrame frame = std::move(targets_.back());
    targets_.pop_back();
    SDL_SetRenderTarget(target_->Renderer(), frame.previous);
    clips_ = std::move(frame.clips);
    ApplyClip();
}

void SdlRenderBackend::Present() {
    ClearPending();
    // Pixels drawn by no list or by several are not the last list's.
    if (damage_ && submits_ != 1) damage_->Forget();
    // Read before presenting, since such a target may not have the pixels afterwards.
    if (capture_ && !target_->KeepsPixelsAfterPresent()) {
        captured_ = ReadPixels();
    }
    SDL_RenderPresent(target_->Renderer());
    presented_ = true;
}

// Empty before the first Present. A target that keeps its pixels is read on demand; any other
// returns what Present captured, which is nothing if capturing was never on.
std::optional<Image> SdlRenderBackend::ReadLastFrame() {
    if (!presented_) {
        return std::nullopt;
    }
    if (target_->KeepsPixelsAfterPresent()) {
        return ReadPixels();
    }
    return captured_;
}

// Reads the frame itself even while a render texture is the target, then puts that target back on
// success and failure alike. A frame of no size gives nothing.
std::optional<Image> SdlRenderBackend::ReadPixels() const {
    Image image(target_->Width(), target_->Height());
    if (image.Empty()) {
        return std::nullopt;
    }
    SDL_Renderer* renderer = target_->Renderer();
    SDL_Texture* current = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, nullptr);
    // RGBA32 names the byte order in memory, which is the order Image keeps.
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                          image.Pixels().data(), image.Pitch());
    SDL_SetRenderTarget(renderer, current);
    if (read != 0) {
        Log::Error(LogTag("SdlRenderBackend") + "Cannot read the frame back: " + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

// The entry takes over the SDL texture, which is destroyed with it. Ids only count up, so one left
// over from a destroyed texture never names a new one.
TextureId SdlRenderBackend::Add(SDL_Texture* texture, int width, int height, bool isTarget) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id{nextTexture_++};
    TextureEntry entry;
    entry.texture = texture;
    entry.width = width;
    entry.height = height;
    entry.isTarget = isTarget;
    textures_.emplace(id.value, std::move(entry));
    return id;
}

// Puts new pixels into the entry's own SDL texture. That texture must exist and have the image's
// size, which CreateTexture and Updatable see to.
bool SdlRenderBackend::Upload(TextureEntry& entry, const Image& image) {
    // Everything derived from the old pixels goes first, so a failed upload leaves no stale spans
    // or tints and the texture is not taken for opaque.
    entry.opaque = false;
    entry.pixels = nullptr;
    entry.shown.clear();
    entry.tinted.clear();
    entry.lastTint.reset();
    if (target_->Surface() == nullptr) {
        if (SDL_UpdateTexture(entry.texture, nullptr, image.Pixels().data(), image.Pitch()) != 0) {
            return false;
        }
        entry.opaque = IsOpaque(image);
        return true;
    }
    // A software texture's lock hands out its surface's own rows, which stay where they are
    // while it lives.
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(entry.texture, nullptr, &locked, &pitch) != 0) return false;
    auto* rows = static_cast<std::uint8_t*>(locked);
    for (int y = 0; y < image.Height(); ++y) {
        std::memcpy(rows + static_cast<std::ptrdiff_t>(y) * pitch,
                    image.Pixels().data() + static_cast<std::size_t>(y) * image.Pitch(),
                    static_cast<std::size_t>(image.Pitch()));
    }
    SDL_UnlockTexture(entry.texture);
    entry.opaque = IsOpaque(image);
    // Rows packed as our loops read them; else SDL draws it all.
    if (pitch == image.Pitch()) {
        entry.pixels = static_cast<const std::uint32_t*>(locked);
        entry.shown = ShownTexels(entry.pixels, entry.width, entry.height);
    }
    return true;
}

// For a shared image this takes a strong reference into hold, and the returned pointer is good
// only while the caller keeps it. Null means there are no pixels to read, for instance because the
// image is gone.
const std::uint32_t* SdlRenderBackend::HeldPixels(const TextureEntry& entry,
                                                  std::shared_ptr<const Image>& hold) {
    if (!entry.sharesImage) return entry.pixels;
    hold = entry.image.lock();
    return hold ? entry.pixels : nullptr;
}

SDL_Texture* SdlRenderBackend::NewTexture(int access, int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(target_->Renderer(), SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (texture == nullptr) Log::Error(kTag + "Cannot create a texture: " + SDL_GetError());
    return texture;
}

// The texture SDL draws from. An entry that shares an image gets a copy only when SDL first has to
// draw it, and each use renews its stamp so that DropIdleCopies leaves it alone.
SDL_Texture* SdlRenderBackend::SdlTexture(TextureEntry& entry) {
    if (!entry.sharesImage) return entry.texture;
    entry.sdlDrawn = frame_;
    if (entry.texture != nullptr) return entry.texture;
    const std::shared_ptr<const Image> image = entry.image.lock();
    if (!image) return nullptr;
    SDL_Texture* texture = NewTexture(SDL_TEXTUREACCESS_STATIC, image->Width(), image->Height());
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, image->Pixels().data(), image->Pitch());
    // A new texture starts in SDL's default mode, while the callers compare against entry.blend,
    // so the two are brought in line here.
    SDL_SetTextureBlendMode(texture, entry.blend);
    entry.texture = texture;
    ++sdlCopies_;
    return texture;
}

// Only copies of shared images are dropped, as SdlTexture can make them again while the image
// lives. BeginFrame looks every 32nd frame, so a copy may outlast the limit by up to 31 frames.
void SdlRenderBackend::DropIdleCopies() {
    for (auto& [id, entry] : textures_) {
        if (entry.sharesImage && entry.texture != nullptr &&
            frame_ - entry.sdlDrawn > kKeepIdleCopyFrames) {
            SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
            --sdlCopies_;
        }
    }
}

// An empty image or a failed SDL texture gives an invalid id. The entry is added before the
// upload, which fills in its opacity and readable pixels.
TextureId SdlRenderBackend::CreateTexture(const Image& image) {
    if (image.Empty()) return {};
    // On a surface the texture streams, so that our loops can read the pixels SDL keeps.
    const int access =
        target_->Surface() != nullptr ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    SDL_Texture* texture = NewTexture(access, image.Width(), image.Height());
    if (texture == nullptr) return {};
    const TextureId id = Add(texture, image.Width(), image.Height(), false);
    Upload(textures_.at(id.value), image);
    return id;
}

// The entry refers to the image only weakly, so the caller has to keep it alive; once it is gone
// the loops here draw nothing for it. Without a surface the pixels are copied into an ordinary
// texture instead.
TextureId SdlRenderBackend::CreateTextureSharing(std::shared_ptr<const Image> image) {
    if (!image || image->Empty()) return {};
    if (target_->Surface() == nullptr) return CreateTexture(*image);
    const TextureId id{nextTexture_++};
    TextureEntry entry;
    entry.width = image->Width();
    entry.height = image->Height();
    Share(entry, std::move(image));
    textures_.emplace(id.value, std::move(entry));
    return id;
}

// Points the entry at the image without copying pixels. The entry's size must already match the
// image, since the spans are worked out from it.
void SdlRenderBackend::Share(TextureEntry& entry, std::shared_ptr<const Image> image) {
    if (entry.texture != nullptr) {
        SDL_DestroyTexture(entry.texture);
        // sdlCopies_ counts only SDL textures made for shared images, so a texture the entry owned
        // is destroyed without touching the count.
        if (entry.sharesImage) --sdlCopies_;
        entry.texture = nullptr;
    }
    entry.tinted.clear();
    entry.lastTint.reset();
    // Releasing the old image is harmless even if it is the one passed in, because the argument
    // holds its own reference.
    entry.owned.reset();
    entry.opaque = IsOpaque(*image);
    entry.pixels = reinterpret_cast<const std::uint32_t*>(image->Pixels().data());
    entry.shown = ShownTexels(entry.pixels, entry.width, entry.height);
    entry.sharesImage = true;
    entry.image = std::move(image);
}

// Gives an id and a size before there are pixels. A later update must bring an image of exactly
// this size, or Updatable refuses it.
TextureId SdlRenderBackend::ReserveTexture(int width, int height) {
    if (target_->Surface() == nullptr) return IRenderBackend::ReserveTexture(width, height);
    if (width <= 0 || height <= 0) return {};
    // A shared image that is gone already: drawn, it draws nothing.
    const TextureId id{nextTexture_++};
    TextureEntry entry;
    entry.width = width;
    entry.height = height;
    entry.sharesImage = true;
    textures_.emplace(id.value, std::move(entry));
    return id;
}

TextureId SdlRenderBackend::CreateRenderTexture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    SDL_Renderer* renderer = target_->Renderer();
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture == nullptr) {
        Log::Error(kTag + "Cannot create a render texture: " + SDL_GetError());
        return {};
    }
    SDL_Texture* current = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, texture);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    // A new target texture has undefined contents, so it starts out fully transparent.
    SDL_RenderClear(renderer);
    SDL_SetRenderTarget(renderer, current);
    // The target was switched and switched back, so the clip is set again for the one now current.
    ApplyClip();
    return Add(texture, width, height, true);
}

// The damage tracking is told first, even if the update is then refused. Render textures, unknown
// ids and images of another size give null.
SdlRenderBackend::TextureEntry* SdlRenderBackend::Updatable(TextureId texture, const Image& image) {
    if (damage_) damage_->TextureChanged(texture.value);
    const auto found = textures_.find(texture.value);
    if (found == textures_.end() || found->second.isTarget ||
        found->second.width != image.Width() || found->second.height != image.Height()) {
        return nullptr;
    }
    return &found->second;
}

bool SdlRenderBackend::UpdateTexture(TextureId texture, const Image& image) {
    TextureEntry* found = Updatable(texture, image);
    if (found == nullptr) return false;
    TextureEntry& entry = *found;
    if (entry.sharesImage) {
        // New pixels are the texture's own from now on.
        SDL_Texture* texture =
            NewTexture(SDL_TEXTUREACCESS_STREAMING, image.Width(), image.Height());
        // The new texture is made before the old one is dropped, so a failure here leaves the
        // entry sharing its image as before.
        if (texture == nullptr) return false;
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
            --sdlCopies_;
        }
        SDL_SetTextureBlendMode(texture, entry.blend);
        entry.texture = texture;
        entry.sharesImage = false;
        entry.image.reset();
        // This may free the image that entry.pixels still points into, so Upload has to follow at
        // once: it resets that pointer before anything reads it.
        entry.owned.reset();
    }
    return Upload(entry, image);
}

// Unlike CreateTextureSharing, the entry keeps a strong reference, so the caller may let go of the
// image. Without a surface the pixels are copied and no reference is kept.
bool SdlRenderBackend::UpdateTextureTaking(TextureId texture, std::shared_ptr<const Image> image) {
    if (!image) return false;
    if (target_->Surface() == nullptr) return UpdateTexture(texture, *image);
    TextureEntry* entry = Updatable(texture, *image);
    if (entry == nullptr) return false;
    Share(*entry, image);
    // Set after Share, which clears owned.
    entry->owned = std::move(image);
    return true;
}

// Reports the change before the lookup, so that what was drawn with the texture is not taken as
// unchanged. Unknown ids are ignored.
void SdlRenderBackend::DestroyTexture(TextureId texture) {
    if (damage_) damage_->TextureChanged(texture.value);
    const auto found = textures_.find(texture.value);
    if (found == textures_.end()) return;
    if (found->second.texture != nullptr) {
        SDL_DestroyTexture(found->second.texture);
        if (found->second.sharesImage) --sdlCopies_;
    }
    textures_.erase(found);
}

// Answers from the entry alone, so a reserved texture without pixels has a size too.
std::optional<TextureSize> SdlRenderBackend::SizeOf(TextureId texture) const {
    const auto found = textures_.find(texture.value);
    if (found == textures_.end()) return std::nullopt;
    return TextureSize{found->second.width, found->second.height};
}

}  // namespace Platform
