#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/render/VertexExtent.h"

namespace Platform {

namespace {

// Growing past this many passes means the damage keeps meeting more cut drawing: the
// whole frame is cheaper to judge.
constexpr int kMaxGrowPasses = 8;
// Rounding of SDL's rects and triangle edges stays within a pixel; one more for safety.
constexpr float kMargin = 2.0f;
// Each box is a pass over the list; past this many, one box around them all.
constexpr std::size_t kMaxBoxes = 4;

bool SameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Bit for bit: the same bits draw the same pixels, and a few wide loads compare them.
bool SameQuad(const QuadCommand& a, const QuadCommand& b) {
    static_assert(sizeof(QuadCommand) == 40 && std::is_trivially_copyable_v<QuadCommand>);
    const auto differ = [&](std::size_t at) {
        std::uint64_t x = 0;
        std::uint64_t y = 0;
        std::memcpy(&x, reinterpret_cast<const char*>(&a) + at, sizeof x);
        std::memcpy(&y, reinterpret_cast<const char*>(&b) + at, sizeof y);
        return x ^ y;
    };
    return (differ(0) | differ(8) | differ(16) | differ(24) | differ(32)) == 0;
}

PixelBox Bounds(const std::vector<PixelBox>& boxes) {
    PixelBox bounds;
    for (const PixelBox& box : boxes) bounds = bounds.Union(box);
    return bounds;
}

// Joins boxes that overlap until none do; whether any were joined.
bool MergeMeeting(std::vector<PixelBox>& boxes) {
    bool merged = false;
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < boxes.size() && !again; ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (!boxes[i].Overlaps(boxes[j])) continue;
                boxes[i] = boxes[i].Union(boxes[j]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                again = merged = true;
                break;
            }
        }
    }
    std::erase_if(boxes, [](const PixelBox& box) { return box.Empty(); });
    return merged;
}

}  // namespace

void FrameDamage::Forget() {
    remembered_ = false;
    last_.clear();
    vertices_.clear();
    indices_.clear();
    covers_.clear();
    exact_.clear();
    unasked_.clear();
    inexact_.clear();
    askAll_ = false;
    changedTextures_.clear();
}

std::optional<std::vector<PixelBox>> FrameDamage::Next(const DrawList& list,
                                                       const ClipExact& clipExact,
                                                       std::size_t firstShown) {
    const std::vector<DrawCommand>& commands = list.Commands();
    compared_ = remembered_;
    changes_.clear();
    clips_.clear();
    nextVertices_.clear();
    nextIndices_.clear();
    // A render texture drawn into after a command showing it changed that command too.
    bool drawnAfterShown = false;
    int targets = 0;
    std::size_t k = 0;
    const std::size_t lastCount = last_.size();
    // Taking a command never moves the others.
    last_.reserve(commands.size());
    const DrawCommand* last = last_.data();
    const DrawCommand* const all = commands.data();
    const std::size_t count = commands.size();
    for (std::size_t i = 0; i < count; ++i) {
        const DrawCommand& command = all[i];
        // Most of a frame's commands are quads drawn as they were: nothing to take.
        if (const auto* quad = std::get_if<QuadCommand>(&command);
            quad != nullptr && targets == 0 && i >= firstShown) {
            const QuadCommand* then =
                compared_ && k < lastCount ? std::get_if<QuadCommand>(&last[k]) : nullptr;
            if (then == nullptr || !SameQuad(*quad, *then) || Changed(quad->texture)) {
                Take(command, list, k);
            }
            ++k;
        } else if (const auto* begin = std::get_if<BeginTargetCommand>(&command)) {
            ++targets;
            if (changedTextures_.insert(begin->target.value).second && k > 0) {
                drawnAfterShown = true;
            }
        } else if (std::holds_alternative<EndTargetCommand>(command)) {
            targets = std::max(0, targets - 1);
        } else if (targets == 0 && i >= firstShown) {
            Take(command, list, k++);
        }
    }
    // What the last list drew past this one's end is drawn again.
    if (compared_) {
        for (std::size_t j = k; j < last_.size(); ++j) changes_.push_back(covers_[j]);
    }
    last_.resize(k);
    covers_.resize(k);
    exact_.resize(k);
    if (drawnAfterShown && compared_) {
        for (std::size_t j = 0; j < k; ++j) {
            const auto* quad = std::get_if<QuadCommand>(&last_[j]);
            const auto* mesh = std::get_if<MeshCommand>(&last_[j]);
            if ((quad != nullptr && Changed(quad->texture)) ||
                (mesh != nullptr && Changed(mesh->texture))) {
                changes_.push_back(covers_[j]);
            }
        }
    }
    vertices_.swap(nextVertices_);
    indices_.swap(nextIndices_);
    remembered_ = true;
    changedTextures_.clear();
    if (!compared_) return std::nullopt;
    MergeMeeting(changes_);
    if (changes_.empty()) return std::vector<PixelBox>{};
    std::vector<PixelBox> boxes =
        changes_.size() > kMaxBoxes ? std::vector<PixelBox>{Bounds(changes_)} : changes_;
    // Only commands taken anew since the last growing are asked; the others' answers stand.
    const auto ask = [&](std::size_t j) {
        if (j >= k || covers_[j].Empty()) return;
        if (exact_[j] < 0) exact_[j] = clipExact(last_[j]) ? 1 : 0;
        if (exact_[j] == 0) inexact_.push_back(j);
    };
    if (askAll_) {
        inexact_.clear();
        for (std::size_t j = 0; j < k; ++j) ask(j);
    }
    for (const std::size_t j : unasked_) ask(j);
    unasked_.clear();
    askAll_ = false;
    std::erase_if(inexact_,
                  [&](std::size_t j) { return j >= k || exact_[j] != 0 || covers_[j].Empty(); });
    // In the list's order, as growing met them when it went through the whole list.
    std::sort(inexact_.begin(), inexact_.end());
    inexact_.erase(std::unique(inexact_.begin(), inexact_.end()), inexact_.end());
    // Two boxes that meet become one, which may meet more cut drawing: until neither changes.
    for (int pass = 0; pass < kMaxGrowPasses; ++pass) {
        for (PixelBox& box : boxes) {
            if (!Grow(box)) return std::nullopt;
        }
        if (!MergeMeeting(boxes)) {
            if (boxes.size() == 1 && boxes.front().Contains(frame_)) return std::nullopt;
            return boxes;
        }
    }
    return std::nullopt;
}

void FrameDamage::Unask(std::size_t k) {
    exact_[k] = -1;
    if (askAll_) return;
    // Past one a command, asking them all again is as cheap.
    if (unasked_.size() >= last_.size()) {
        askAll_ = true;
        unasked_.clear();
    } else {
        unasked_.push_back(k);
    }
}

void FrameDamage::Take(const DrawCommand& command, const DrawList& list, std::size_t k) {
    if (k >= last_.size()) {
        Append(command, list);
        return;
    }
    if (const auto* quad = std::get_if<QuadCommand>(&command)) {
        TakeQuad(*quad, k);
        return;
    }
    if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
        TakeMesh(*mesh, list, k);
        return;
    }
    const DrawCommand& then = last_[k];
    if (compared_) {
        if (command.index() != then.index()) {
            compared_ = false;
        } else if (const auto* clear = std::get_if<ClearCommand>(&command)) {
            compared_ = clear->color == std::get<ClearCommand>(then).color;
        } else if (const auto* clip = std::get_if<PushClipCommand>(&command)) {
            compared_ = clip->rect == std::get<PushClipCommand>(then).rect;
        }
    }
    FollowClip(command);
    // Still compared, it is the last list's command.
    if (compared_) return;
    last_[k] = command;
    covers_[k] = Cover(command, vertices_, Clip());
    Unask(k);
}

void FrameDamage::FollowClip(const DrawCommand& command) {
    if (const auto* clip = std::get_if<PushClipCommand>(&command)) {
        const PixelBox rect =
            Around(clip->rect.x, clip->rect.y, clip->rect.Right(), clip->rect.Bottom());
        clips_.push_back(Clip().Intersect(rect));
    } else if (std::holds_alternative<PopClipCommand>(command)) {
        if (!clips_.empty()) clips_.pop_back();
    }
}

void FrameDamage::Append(const DrawCommand& command, const DrawList& list) {
    const std::size_t k = last_.size();
    if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
        last_.emplace_back(Keep(*mesh, list));
        covers_.push_back(Cover(last_[k], nextVertices_, Clip()));
    } else {
        last_.push_back(command);
        FollowClip(command);
        covers_.push_back(Cover(command, vertices_, Clip()));
    }
    exact_.push_back(-1);
    Unask(k);
    // Drawn over what the last frame left there, as the clips before it stood then too.
    if (compared_) changes_.push_back(covers_[k]);
}

MeshCommand FrameDamage::Keep(const MeshCommand& mesh, const DrawList& list) {
    MeshCommand kept = mesh;
    kept.firstVertex = static_cast<std::uint32_t>(nextVertices_.size());
    kept.firstIndex = static_cast<std::uint32_t>(nextIndices_.size());
    const auto vertices = list.Vertices().begin() + mesh.firstVertex;
    const auto indices = list.Indices().begin() + mesh.firstIndex;
    nextVertices_.insert(nextVertices_.end(), vertices, vertices + mesh.vertexCount);
    nextIndices_.insert(nextIndices_.end(), indices, indices + mesh.indexCount);
    return kept;
}

void FrameDamage::TakeQuad(const QuadCommand& quad, std::size_t k) {
    const auto* then = std::get_if<QuadCommand>(&last_[k]);
    if (then == nullptr) compared_ = false;
    // While the lists compare, the clips are the last list's.
    if (!compared_) {
        covers_[k] = Cover(quad, vertices_, Clip());
        Unask(k);
    } else if (!SameQuad(quad, *then) || Changed(quad.texture)) {
        const PixelBox was = covers_[k];
        if (!(quad.dest == then->dest)) covers_[k] = Cover(quad, vertices_, Clip());
        changes_.push_back(was.Union(covers_[k]));
        Unask(k);
    }
    last_[k] = quad;
}

void FrameDamage::TakeMesh(const MeshCommand& mesh, const DrawList& list, std::size_t k) {
    const MeshCommand kept = Keep(mesh, list);
    const auto* then = std::get_if<MeshCommand>(&last_[k]);
    if (then == nullptr) compared_ = false;
    bool unmoved = false;
    if (compared_) {
        const PixelBox change = MeshChange(mesh, list, *then, Clip(), unmoved);
        if (!change.Empty()) changes_.push_back(change);
    }
    last_[k] = kept;
    if (!unmoved) {
        covers_[k] = Cover(kept, nextVertices_, Clip());
        Unask(k);
    }
}

PixelBox FrameDamage::Around(float left, float top, float right, float bottom) const {
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
          std::isfinite(bottom))) {
        return frame_;
    }
    // Clamped before converting: a rect far off the frame must not overflow an int. Between
    // whole bounds, rounding after clamping is rounding before; the conversions round without
    // a call to the maths library, which the frame's every command pays.
    const auto floorIn = [](float x, int low, int high) {
        const float clamped = std::clamp(x, float(low), float(high));
        const int whole = static_cast<int>(clamped);
        return float(whole) > clamped ? whole - 1 : whole;
    };
    const auto ceilIn = [](float x, int low, int high) {
        const float clamped = std::clamp(x, float(low), float(high));
        const int whole = static_cast<int>(clamped);
        return float(whole) < clamped ? whole + 1 : whole;
    };
    return PixelBox{floorIn(left - kMargin, frame_.left, frame_.right),
                    floorIn(top - kMargin, frame_.top, frame_.bottom),
                    ceilIn(right + kMargin, frame_.left, frame_.right),
                    ceilIn(bottom + kMargin, frame_.top, frame_.bottom)}
        .Intersect(frame_);
}

PixelBox FrameDamage::Cover(const DrawCommand& command, const std::vector<Vertex>& vertices,
                            const PixelBox& clip) const {
    if (const auto* quad = std::get_if<QuadCommand>(&command)) {
        const RectF& dest = quad->dest;
        // A fill takes at least one pixel, even for a rect thinner than that.
        return Around(dest.x, dest.y, dest.x + std::max(dest.width, 1.0f),
                      dest.y + std::max(dest.height, 1.0f))
            .Intersect(clip);
    }
    if (const auto* mesh = std::get_if<MeshCommand>(&command)) {
        if (mesh->vertexCount == 0) return {};
        const VertexExtent extent =
            ExtentOf(vertices.data() + mesh->firstVertex, mesh->vertexCount);
        return Around(extent.left, extent.top, extent.right, extent.bottom).Intersect(clip);
    }
    // A clear takes the whole target, whatever the clip.
    if (std::holds_alternative<ClearCommand>(command)) return frame_;
    return {};
}

// Where a mesh drawn again differs from its last drawing, in its clip: nothing when it is the
// same; where its changed triangles were and are when it keeps its texture and triangles;
// else all of it now, and all of it then put in the changes.
PixelBox FrameDamage::MeshChange(const MeshCommand& now, const DrawList& list,
                                 const MeshCommand& then, const PixelBox& clip, bool& unmoved) {
    unmoved = false;
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<std::uint32_t>& indices = list.Indices();
    // Apart, where it was and where it is are two boxes.
    const auto whole = [&] {
        changes_.push_back(Cover(then, vertices_, clip));
        return Cover(now, vertices, clip);
    };
    if (Changed(now.texture) || now.texture != then.texture ||
        now.vertexCount != then.vertexCount || now.indexCount != then.indexCount ||
        !std::equal(indices.begin() + now.firstIndex,
                    indices.begin() + now.firstIndex + now.indexCount,
                    indices_.begin() + then.firstIndex)) {
        return whole();
    }
    std::vector<char>& moved = moved_;
    moved.resize(now.vertexCount);
    bool any = false;
    for (std::uint32_t i = 0; i < now.vertexCount; ++i) {
        moved[i] = !SameVertex(vertices[now.firstVertex + i], vertices_[then.firstVertex + i]);
        any = any || moved[i] != 0;
    }
    if (!any) {
        unmoved = true;
        return {};
    }
    // Each pixel is drawn by the triangles that cover it alone, so only where a changed one
    // was and is can differ.
    const auto cover = [&](const Vertex* drawn, const std::uint32_t* triangle) {
        const Vertex& a = drawn[triangle[0]];
        const Vertex& b = drawn[triangle[1]];
        const Vertex& c = drawn[triangle[2]];
        return Around(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                      std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}))
            .Intersect(clip);
    };
    PixelBox damage;
    const std::uint32_t* triangle = indices.data() + now.firstIndex;
    for (std::uint32_t k = 0; k + 3 <= now.indexCount; k += 3, triangle += 3) {
        if (triangle[0] >= now.vertexCount || triangle[1] >= now.vertexCount ||
            triangle[2] >= now.vertexCount) {
            return whole();
        }
        if (!moved[triangle[0]] && !moved[triangle[1]] && !moved[triangle[2]]) continue;
        damage = damage.Union(cover(vertices_.data() + then.firstVertex, triangle))
                     .Union(cover(vertices.data() + now.firstVertex, triangle));
    }
    return damage;
}

bool FrameDamage::Grow(PixelBox& damage) const {
    for (int pass = 0; pass < kMaxGrowPasses; ++pass) {
        bool grew = false;
        for (const std::size_t k : inexact_) {
            const PixelBox& cover = covers_[k];
            if (!cover.Overlaps(damage) || damage.Contains(cover)) continue;
            damage = damage.Union(cover);
            grew = true;
        }
        if (!grew) return true;
    }
    return false;
}

}  // namespace Platform
