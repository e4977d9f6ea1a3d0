#include "platform/render/FrameDamage.h"

#include <algorithm>
#include <cmath>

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

bool SameQuad(const QuadCommand& a, const QuadCommand& b) {
    return a.texture == b.texture && a.dest == b.dest && a.source == b.source && a.color == b.color;
}

// The clip a command is drawn in, kept the way the back end nests them.
class ClipStack {
public:
    explicit ClipStack(const PixelBox& frame) : frame_(frame) {}
    const PixelBox& Current() const { return clips_.empty() ? frame_ : clips_.back(); }
    void Push(const PixelBox& rect) { clips_.push_back(Current().Intersect(rect)); }
    void Pop() {
        if (!clips_.empty()) clips_.pop_back();
    }

private:
    PixelBox frame_;
    std::vector<PixelBox> clips_;
};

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
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    lastScreen_.clear();
    changedTextures_.clear();
    coversKept_ = false;
}

void FrameDamage::FindScreenCommands(const DrawList& list, std::size_t firstShown) {
    screen_.clear();
    int targets = 0;
    for (std::size_t i = 0; i < list.Commands().size(); ++i) {
        const DrawCommand& command = list.Commands()[i];
        if (const auto* begin = std::get_if<BeginTargetCommand>(&command)) {
            ++targets;
            changedTextures_.insert(begin->target.value);
        } else if (std::holds_alternative<EndTargetCommand>(command)) {
            targets = std::max(0, targets - 1);
        } else if (targets == 0 && i >= firstShown) {
            screen_.push_back(i);
        }
    }
}

std::optional<std::vector<PixelBox>> FrameDamage::Next(const DrawList& list,
                                                       const ClipExact& clipExact,
                                                       std::size_t firstShown) {
    FindScreenCommands(list, firstShown);
    std::optional<std::vector<PixelBox>> damage = Changes(list);
    remembered_ = true;
    commands_ = list.Commands();
    vertices_ = list.Vertices();
    indices_ = list.Indices();
    lastScreen_ = screen_;
    changedTextures_.clear();
    // With no covers to find this time, the last list's stay this one's only if every command
    // covers the same.
    if (!damage || (damage->empty() && std::find(kept_.begin(), kept_.end(), 0) != kept_.end())) {
        coversKept_ = false;
    }
    if (!damage || damage->empty()) return damage;
    std::vector<PixelBox>& boxes = *damage;
    if (boxes.size() > kMaxBoxes) boxes = {Bounds(boxes)};
    FindCovers(list);
    // Two boxes that meet become one, which may meet more cut drawing: until neither changes.
    for (int pass = 0; pass < kMaxGrowPasses; ++pass) {
        for (PixelBox& box : boxes) {
            if (!Grow(list, clipExact, box)) return std::nullopt;
        }
        if (!MergeMeeting(boxes)) {
            if (boxes.size() == 1 && boxes.front().Contains(frame_)) return std::nullopt;
            return damage;
        }
    }
    return std::nullopt;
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
        float left = vertices[mesh->firstVertex].x;
        float top = vertices[mesh->firstVertex].y;
        float right = left;
        float bottom = top;
        for (std::uint32_t i = 1; i < mesh->vertexCount; ++i) {
            const Vertex& vertex = vertices[mesh->firstVertex + i];
            left = std::min(left, vertex.x);
            right = std::max(right, vertex.x);
            top = std::min(top, vertex.y);
            bottom = std::max(bottom, vertex.y);
        }
        return Around(left, top, right, bottom).Intersect(clip);
    }
    // A clear takes the whole target, whatever the clip.
    if (std::holds_alternative<ClearCommand>(command)) return frame_;
    return {};
}

// Where a mesh drawn again differs from its last drawing, in its clip: nothing when it is the
// same; where its changed triangles were and are when it keeps its texture and triangles;
// else all of it, then and now. moved is room for a flag a vertex.
PixelBox FrameDamage::MeshChange(const MeshCommand& now, const DrawList& list,
                                 const MeshCommand& then, const PixelBox& clip,
                                 std::vector<char>& moved, bool& unmoved) const {
    unmoved = false;
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<std::uint32_t>& indices = list.Indices();
    const auto whole = [&] {
        return Cover(then, vertices_, clip).Union(Cover(now, vertices, clip));
    };
    if (Changed(now.texture) || now.texture != then.texture ||
        now.vertexCount != then.vertexCount || now.indexCount != then.indexCount ||
        !std::equal(indices.begin() + now.firstIndex,
                    indices.begin() + now.firstIndex + now.indexCount,
                    indices_.begin() + then.firstIndex)) {
        return whole();
    }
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

std::optional<std::vector<PixelBox>> FrameDamage::Changes(const DrawList& list) {
    const std::vector<DrawCommand>& commands = list.Commands();
    if (!remembered_ || screen_.size() != lastScreen_.size()) return std::nullopt;
    kept_.assign(screen_.size(), 1);
    std::vector<PixelBox> damage;
    std::vector<char> moved;
    ClipStack clips(frame_);
    for (std::size_t k = 0; k < screen_.size(); ++k) {
        const DrawCommand& now = commands[screen_[k]];
        const DrawCommand& then = commands_[lastScreen_[k]];
        if (now.index() != then.index()) return std::nullopt;
        bool same = true;
        if (const auto* quad = std::get_if<QuadCommand>(&now)) {
            const QuadCommand& last = std::get<QuadCommand>(then);
            same = SameQuad(*quad, last) && !Changed(quad->texture);
            kept_[k] = quad->dest == last.dest ? 1 : 0;
        } else if (const auto* mesh = std::get_if<MeshCommand>(&now)) {
            bool unmoved = false;
            const PixelBox change = MeshChange(*mesh, list, std::get<MeshCommand>(then),
                                               clips.Current(), moved, unmoved);
            kept_[k] = unmoved ? 1 : 0;
            if (!change.Empty()) damage.push_back(change);
        } else if (const auto* clear = std::get_if<ClearCommand>(&now)) {
            if (clear->color != std::get<ClearCommand>(then).color) return std::nullopt;
        } else if (const auto* clip = std::get_if<PushClipCommand>(&now)) {
            if (!(clip->rect == std::get<PushClipCommand>(then).rect)) return std::nullopt;
            clips.Push(Around(clip->rect.x, clip->rect.y, clip->rect.Right(), clip->rect.Bottom()));
        } else if (std::holds_alternative<PopClipCommand>(now)) {
            clips.Pop();
        } else {
            return std::nullopt;
        }
        if (!same) {
            damage.push_back(Cover(then, vertices_, clips.Current())
                                 .Union(Cover(now, list.Vertices(), clips.Current())));
        }
    }
    MergeMeeting(damage);
    return damage;
}

void FrameDamage::FindCovers(const DrawList& list) {
    // The clips are the last list's: any other makes the lists not compared.
    const bool reuse = coversKept_ && covers_.size() == screen_.size();
    covers_.resize(screen_.size());
    coversKept_ = true;
    exact_.assign(screen_.size(), -1);
    ClipStack clips(frame_);
    for (std::size_t k = 0; k < screen_.size(); ++k) {
        const DrawCommand& command = list.Commands()[screen_[k]];
        if (const auto* clip = std::get_if<PushClipCommand>(&command)) {
            clips.Push(Around(clip->rect.x, clip->rect.y, clip->rect.Right(), clip->rect.Bottom()));
            covers_[k] = {};
        } else if (std::holds_alternative<PopClipCommand>(command)) {
            clips.Pop();
            covers_[k] = {};
        } else if (!reuse || kept_[k] == 0) {
            covers_[k] = Cover(command, list.Vertices(), clips.Current());
        }
    }
}

bool FrameDamage::Grow(const DrawList& list, const ClipExact& clipExact, PixelBox& damage) {
    for (int pass = 0; pass < kMaxGrowPasses; ++pass) {
        bool grew = false;
        for (std::size_t k = 0; k < screen_.size(); ++k) {
            const PixelBox& cover = covers_[k];
            if (!cover.Overlaps(damage) || damage.Contains(cover)) continue;
            if (exact_[k] < 0) exact_[k] = clipExact(list.Commands()[screen_[k]]) ? 1 : 0;
            if (exact_[k] != 0) continue;
            damage = damage.Union(cover);
            grew = true;
        }
        if (!grew) return true;
    }
    return false;
}

}  // namespace Platform
