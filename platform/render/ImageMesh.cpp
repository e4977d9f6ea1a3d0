#include "platform/render/ImageMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace Platform {

namespace {

// Texture coordinates of a quad: u to the right, v down.
struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

constexpr int kMaxTiles = 4096;

UvRect UvOf(const SpriteFrame* sprite) {
    if (sprite == nullptr || sprite->textureWidth <= 0 || sprite->textureHeight <= 0) return {};
    return UvRect{sprite->rect.x / sprite->textureWidth, sprite->rect.y / sprite->textureHeight,
                  sprite->rect.Right() / sprite->textureWidth,
                  sprite->rect.Bottom() / sprite->textureHeight};
}

void AddQuad(Mesh& mesh, const RectF& dest, const UvRect& uv, Color color) {
    if (dest.IsEmpty()) return;
    mesh.AddQuad(Vertex{dest.x, dest.y, uv.u0, uv.v0, color},
                 Vertex{dest.Right(), dest.y, uv.u1, uv.v0, color},
                 Vertex{dest.Right(), dest.Bottom(), uv.u1, uv.v1, color},
                 Vertex{dest.x, dest.Bottom(), uv.u0, uv.v1, color});
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

RectF FitAspect(const RectF& rect, const SpriteFrame* sprite) {
    if (sprite == nullptr || sprite->rect.IsEmpty()) return rect;
    const float aspect = sprite->rect.width / sprite->rect.height;
    if (rect.width / rect.height > aspect) {
        const float width = rect.height * aspect;
        return RectF{rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    }
    const float height = rect.width / aspect;
    return RectF{rect.x, rect.y + (rect.height - height) * 0.5f, rect.width, height};
}

void BuildSliced(const RectF& rect, const SpriteFrame& sprite, const ImageMeshSettings& settings,
                 const UvRect& uv, Mesh& mesh) {
    const float scale = settings.pixelsPerUnitMultiplier > 0 ? settings.pixelsPerUnitMultiplier : 1;
    float left = sprite.border.left / scale, right = sprite.border.right / scale;
    float top = sprite.border.top / scale, bottom = sprite.border.bottom / scale;
    // A rect smaller than its borders shrinks them in proportion rather than overlapping them.
    if (left + right > rect.width && left + right > 0) {
        const float shrink = rect.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > rect.height && top + bottom > 0) {
        const float shrink = rect.height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.Right() - right, rect.Right()};
    const float ys[4] = {rect.y, rect.y + top, rect.Bottom() - bottom, rect.Bottom()};
    const float tw = sprite.textureWidth, th = sprite.textureHeight;
    const float us[4] = {uv.u0, (sprite.rect.x + sprite.border.left) / tw,
                         (sprite.rect.Right() - sprite.border.right) / tw, uv.u1};
    const float vs[4] = {uv.v0, (sprite.rect.y + sprite.border.top) / th,
                         (sprite.rect.Bottom() - sprite.border.bottom) / th, uv.v1};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1 && !settings.fillCenter) continue;
            AddQuad(mesh,
                    RectF{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]},
                    UvRect{us[column], vs[row], us[column + 1], vs[row + 1]}, settings.color);
        }
    }
}

void BuildTiled(const RectF& rect, const SpriteFrame& sprite, const ImageMeshSettings& settings,
                const UvRect& uv, Mesh& mesh) {
    const float scale = settings.pixelsPerUnitMultiplier > 0 ? settings.pixelsPerUnitMultiplier : 1;
    float tileW = sprite.rect.width / scale, tileH = sprite.rect.height / scale;
    if (!(tileW > 0) || !(tileH > 0)) return;
    // A tiny sprite over a big rect would make millions of quads; grow the tiles instead.
    while (std::ceil(rect.width / tileW) * std::ceil(rect.height / tileH) > kMaxTiles) {
        tileW *= 2;
        tileH *= 2;
    }
    for (float y = rect.y; y < rect.Bottom(); y += tileH) {
        const float h = std::min(tileH, rect.Bottom() - y);
        for (float x = rect.x; x < rect.Right(); x += tileW) {
            const float w = std::min(tileW, rect.Right() - x);
            AddQuad(
                mesh, RectF{x, y, w, h},
                UvRect{uv.u0, uv.v0, Lerp(uv.u0, uv.u1, w / tileW), Lerp(uv.v0, uv.v1, h / tileH)},
                settings.color);
        }
    }
}

// Points inside the rect in units of its size, x to the right and y up from the bottom-left.
struct Point {
    float x, y;
};

Point RayToEdge(Point centre, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float dx = std::cos(radians), dy = std::sin(radians);
    constexpr float kTiny = 1e-6f;
    float t = std::numeric_limits<float>::infinity();
    if (dx > kTiny) t = std::min(t, (1.0f - centre.x) / dx);
    if (dx < -kTiny) t = std::min(t, -centre.x / dx);
    if (dy > kTiny) t = std::min(t, (1.0f - centre.y) / dy);
    if (dy < -kTiny) t = std::min(t, -centre.y / dy);
    return Point{std::clamp(centre.x + dx * t, 0.0f, 1.0f),
                 std::clamp(centre.y + dy * t, 0.0f, 1.0f)};
}

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

void BuildRadial(const RectF& rect, const ImageMeshSettings& settings, const UvRect& uv,
                 Mesh& mesh) {
    // Centre and the clockwise start direction (degrees, counter-clockwise from the right).
    Point centre{0.5f, 0.5f};
    float start = 0.0f, range = 360.0f;
    const int origin = ((settings.fillOrigin % 4) + 4) % 4;
    switch (settings.fillMethod) {
        case FillMethod::Radial90: {
            const Point corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float starts[4] = {90, 0, -90, 180};
            centre = corners[origin];
            start = starts[origin];
            range = 90;
            break;
        }
        case FillMethod::Radial180: {
            const Point middles[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float starts[4] = {180, 90, 0, -90};
            centre = middles[origin];
            start = starts[origin];
            range = 180;
            break;
        }
        default: {
            const float starts[4] = {-90, 0, 90, 180};
            start = starts[origin];
            break;
        }
    }
    const float sweep = range * std::clamp(settings.fillAmount, 0.0f, 1.0f);
    const float direction = settings.fillClockwise ? -1.0f : 1.0f;
    // Counter-clockwise fills start from the other end of the range.
    if (!settings.fillClockwise) start = start - range;

    std::vector<std::pair<float, Point>> points;
    points.push_back({0.0f, RayToEdge(centre, start)});
    const Point corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Point corner : corners) {
        const float dx = corner.x - centre.x, dy = corner.y - centre.y;
        if (std::abs(dx) < 1e-6f && std::abs(dy) < 1e-6f) continue;
        const float angle = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
        const float offset = Wrap360(direction * (angle - start));
        if (offset > 0.0f && offset < sweep) points.push_back({offset, corner});
    }
    std::sort(points.begin() + 1, points.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    points.push_back({sweep, RayToEdge(centre, start + direction * sweep)});

    const auto toVertex = [&](Point p) {
        return Vertex{rect.x + p.x * rect.width, rect.Bottom() - p.y * rect.height,
                      Lerp(uv.u0, uv.u1, p.x), Lerp(uv.v1, uv.v0, p.y), settings.color};
    };
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back(toVertex(centre));
    for (const auto& [offset, point] : points) mesh.vertices.push_back(toVertex(point));
    for (std::uint32_t i = 1; i + 1 < points.size() + 1; ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

void BuildFilled(const RectF& rect, const ImageMeshSettings& settings, const UvRect& uv,
                 Mesh& mesh) {
    const float amount = std::clamp(settings.fillAmount, 0.0f, 1.0f);
    if (settings.fillMethod == FillMethod::Horizontal) {
        const float w = rect.width * amount;
        if (settings.fillOrigin == 1) {
            AddQuad(mesh, RectF{rect.Right() - w, rect.y, w, rect.height},
                    UvRect{Lerp(uv.u1, uv.u0, amount), uv.v0, uv.u1, uv.v1}, settings.color);
        } else {
            AddQuad(mesh, RectF{rect.x, rect.y, w, rect.height},
                    UvRect{uv.u0, uv.v0, Lerp(uv.u0, uv.u1, amount), uv.v1}, settings.color);
        }
        return;
    }
    if (settings.fillMethod == FillMethod::Vertical) {
        const float h = rect.height * amount;
        if (settings.fillOrigin == 1) {  // from the top down
            AddQuad(mesh, RectF{rect.x, rect.y, rect.width, h},
                    UvRect{uv.u0, uv.v0, uv.u1, Lerp(uv.v0, uv.v1, amount)}, settings.color);
        } else {
            AddQuad(mesh, RectF{rect.x, rect.Bottom() - h, rect.width, h},
                    UvRect{uv.u0, Lerp(uv.v1, uv.v0, amount), uv.u1, uv.v1}, settings.color);
        }
        return;
    }
    BuildRadial(rect, settings, uv, mesh);
}

}  // namespace

SpriteFrame SpriteFrame::Of(const Sprite& sprite, TextureId texture) {
    SpriteFrame frame;
    frame.texture = texture;
    if (sprite.image) {
        frame.textureWidth = static_cast<float>(sprite.image->Width());
        frame.textureHeight = static_cast<float>(sprite.image->Height());
    }
    frame.rect = sprite.rect;
    frame.border = sprite.border;
    return frame;
}

bool SameFrame(const SpriteFrame& a, const SpriteFrame& b) {
    return a.texture == b.texture && a.textureWidth == b.textureWidth &&
           a.textureHeight == b.textureHeight && a.rect == b.rect &&
           a.border.left == b.border.left && a.border.bottom == b.border.bottom &&
           a.border.right == b.border.right && a.border.top == b.border.top;
}

bool SameSettings(const ImageMeshSettings& s, const ImageMeshSettings& t) {
    return s.type == t.type && s.color == t.color && s.preserveAspect == t.preserveAspect &&
           s.fillCenter == t.fillCenter && s.fillMethod == t.fillMethod &&
           s.fillOrigin == t.fillOrigin && s.fillAmount == t.fillAmount &&
           s.fillClockwise == t.fillClockwise &&
           s.pixelsPerUnitMultiplier == t.pixelsPerUnitMultiplier;
}

void BuildImageMesh(const RectF& rect, const SpriteFrame* sprite, const ImageMeshSettings& settings,
                    Mesh& out) {
    out.Clear();
    out.texture = sprite ? sprite->texture : TextureId{};
    if (rect.IsEmpty()) return;
    const UvRect uv = UvOf(sprite);
    switch (settings.type) {
        case ImageType::Sliced:
            if (sprite != nullptr && !sprite->border.IsZero()) {
                BuildSliced(rect, *sprite, settings, uv, out);
                return;
            }
            break;
        case ImageType::Tiled:
            if (sprite != nullptr) {
                BuildTiled(rect, *sprite, settings, uv, out);
                return;
            }
            break;
        case ImageType::Filled:
            if (settings.fillAmount <= 0.0f) return;
            BuildFilled(settings.preserveAspect ? FitAspect(rect, sprite) : rect, settings, uv,
                        out);
            return;
        case ImageType::Simple:
            break;
    }
    AddQuad(out, settings.preserveAspect ? FitAspect(rect, sprite) : rect, uv, settings.color);
}

}  // namespace Platform
