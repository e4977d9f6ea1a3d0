#include "platform/render/TriangleRasterizer.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/render/PixelRows.h"

namespace Platform {

namespace {

// Vertices snap to 1/256 of a pixel, so that which centres an edge takes is integer
// arithmetic, exact wherever the drawing is cut.
constexpr std::int64_t kSub = 256;
constexpr std::int64_t kHalf = kSub / 2;
// Far past any screen, near enough that the edge products fit 64 bits.
constexpr float kReach = float(1 << 20);
constexpr std::int64_t kUnusable = std::numeric_limits<std::int64_t>::min();

// For d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {
    return -FloorDiv(-n, d);
}

// The pixels whose centres lie in [low, high] (fixed point), as [first, end).
std::pair<std::int64_t, std::int64_t> Centres(std::int64_t low, std::int64_t high) {
    return {CeilDiv(low - kHalf, kSub), FloorDiv(high - kHalf, kSub) + 1};
}

// A value across the triangle, at the centre of pixel (c, r): at + dx * (c - c0) + dy * (r - r0),
// with (c0, r0) the triangle's first pixel, so that it is the same whatever the cut.
struct Plane {
    float dx = 0;
    float dy = 0;
    float at = 0;

    bool Finite() const { return std::isfinite(dx) && std::isfinite(dy) && std::isfinite(at); }
};

// What the three vertices give a plane: their positions relative to the first pixel's
// centre and the triangle's doubled area.
struct PlaneSetup {
    double x[3];
    double y[3];
    double area;

    Plane Of(double a0, double a1, double a2) const {
        const double dx = ((a1 - a0) * (y[2] - y[0]) - (a2 - a0) * (y[1] - y[0])) / area;
        const double dy = ((a2 - a0) * (x[1] - x[0]) - (a1 - a0) * (x[2] - x[0])) / area;
        return Plane{float(dx), float(dy), float(a0 - dx * x[0] - dy * y[0])};
    }
};

// An edge from a to b, with the interior on the side where dx * (py - ay) - dy * (px - ax)
// is positive; a centre on the edge is inside only on a top or left edge.
struct Edge {
    std::int64_t ax;
    std::int64_t ay;
    std::int64_t dx;
    std::int64_t dy;
    std::int64_t bias;

    Edge(const auto& a, const auto& b)
        : ax(a.x),
          ay(a.y),
          dx(b.x - a.x),
          dy(b.y - a.y),
          bias((dy < 0 || (dy == 0 && dx > 0)) ? 0 : 1) {}
};

// Where an edge cuts the rows from one down to the next: the columns of row py (fixed
// point) inside it, as a quotient and remainder stepped by a whole row at a time, so that
// each row costs additions where dividing afresh would cost three divisions.
class EdgeWalk {
public:
    EdgeWalk(const Edge& edge, std::int64_t py) {
        const std::int64_t k = edge.dx * (py - edge.ay) - edge.dy * (kHalf - edge.ax) - edge.bias;
        const std::int64_t step = -edge.dy * kSub;
        const std::int64_t rowDelta = edge.dx * kSub;
        if (step > 0) {
            // first >= CeilDiv(-k, step) = -FloorDiv(k, step)
            kind_ = Kind::First;
            Start(k, step, rowDelta);
        } else if (step < 0) {
            // end <= FloorDiv(k, -step) + 1
            kind_ = Kind::End;
            Start(k, -step, rowDelta);
        } else {
            kind_ = Kind::Flat;
            k_ = k;
            delta_ = rowDelta;
        }
    }

    void Cut(std::int64_t& first, std::int64_t& end) const {
        switch (kind_) {
            case Kind::First:
                first = std::max(first, -quotient_);
                break;
            case Kind::End:
                end = std::min(end, quotient_ + 1);
                break;
            case Kind::Flat:
                if (k_ < 0) end = first;
                break;
        }
    }

    void NextRow() {
        if (kind_ == Kind::Flat) {
            k_ += delta_;
            return;
        }
        quotient_ += deltaQuotient_;
        remainder_ += deltaRemainder_;
        if (remainder_ >= divisor_) {
            remainder_ -= divisor_;
            ++quotient_;
        }
    }

private:
    enum class Kind { First, End, Flat };

    // quotient_ = FloorDiv(n, d) with 0 <= remainder_ < d, for n = k and each row's n + delta.
    void Start(std::int64_t n, std::int64_t d, std::int64_t delta) {
        divisor_ = d;
        quotient_ = FloorDiv(n, d);
        remainder_ = n - quotient_ * d;
        deltaQuotient_ = FloorDiv(delta, d);
        deltaRemainder_ = delta - deltaQuotient_ * d;
    }

    Kind kind_ = Kind::Flat;
    std::int64_t k_ = 0;
    std::int64_t delta_ = 0;
    std::int64_t divisor_ = 1;
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;
    std::int64_t deltaQuotient_ = 0;
    std::int64_t deltaRemainder_ = 0;
};

// The texel columns (or rows) of count pixels from column on: at + step * column, clamped
// to [0, last] and truncated. Four a step, every lane computing what one pixel alone would;
// out has room for count rounded up to four.
void TexelCoordinates(float at, float step, std::int64_t column, int count, float last, int* out) {
    const __m128 origin = _mm_set1_ps(at);
    const __m128 delta = _mm_set1_ps(step);
    const __m128 high = _mm_set1_ps(last);
    const __m128 zero = _mm_setzero_ps();
    const __m128i lanes = _mm_setr_epi32(0, 1, 2, 3);
    for (int i = 0; i < count; i += 4) {
        const __m128 c =
            _mm_cvtepi32_ps(_mm_add_epi32(_mm_set1_epi32(static_cast<int>(column + i)), lanes));
        const __m128 x = _mm_add_ps(origin, _mm_mul_ps(delta, c));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(x, zero), high)));
    }
}

// The texel row of a straight drawing's pixel row, rowOffset rows below its first.
int StraightRow(const Plane& v, std::int64_t rowOffset, float lastRow) {
    return int(std::clamp(v.at + v.dy * float(rowOffset), 0.0f, lastRow));
}

std::uint8_t Channel(float value) {
    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
}

bool Same(const Plane& a, const Plane& b) {
    return a.dx == b.dx && a.dy == b.dy && a.at == b.at;
}

}  // namespace

std::vector<TexelSpan> ShownTexels(const std::uint32_t* pixels, int width, int height) {
    if (width > std::numeric_limits<std::uint16_t>::max()) return {};
    std::vector<TexelSpan> rows(std::size_t(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + std::size_t(y) * std::size_t(width);
        int first = 0;
        int end = width;
        while (first < end && (row[first] >> 24) == 0) ++first;
        while (end > first && (row[end - 1] >> 24) == 0) --end;
        rows[std::size_t(y)] = TexelSpan{std::uint16_t(first), std::uint16_t(end)};
    }
    return rows;
}

void TriangleRasterizer::Draw(const PixelTarget& target, const Vertex* vertices,
                              std::uint32_t vertexCount, const std::uint32_t* indices,
                              std::uint32_t indexCount, const Texels* texels) {
    if (target.clip.Empty() || vertexCount == 0 || indexCount < 3) return;
    if (texels != nullptr &&
        (texels->pixels == nullptr || texels->width <= 0 || texels->height <= 0)) {
        return;
    }
    points_.resize(vertexCount);
    std::int64_t minX = std::numeric_limits<std::int64_t>::max();
    std::int64_t minY = minX;
    std::int64_t maxX = std::numeric_limits<std::int64_t>::min();
    std::int64_t maxY = maxX;
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        const Vertex& vertex = vertices[i];
        const bool usable =
            std::fabs(vertex.x) < kReach && std::fabs(vertex.y) < kReach &&
            (texels == nullptr || (std::isfinite(vertex.u) && std::isfinite(vertex.v)));
        if (!usable) {
            points_[i] = Point{kUnusable, kUnusable};
            continue;
        }
        // To nearest, as the processor rounds.
        const Point point{_mm_cvtss_si64(_mm_set_ss(vertex.x * float(kSub))),
                          _mm_cvtss_si64(_mm_set_ss(vertex.y * float(kSub)))};
        points_[i] = point;
        minX = std::min(minX, point.x);
        maxX = std::max(maxX, point.x);
        minY = std::min(minY, point.y);
        maxY = std::max(maxY, point.y);
    }
    if (minX > maxX) return;
    // Nothing of the mesh inside the cut: no triangle to set up.
    const auto [firstColumn, endColumn] = Centres(minX, maxX);
    const auto [firstRow, endRow] = Centres(minY, maxY);
    if (endColumn <= target.clip.left || firstColumn >= target.clip.right ||
        endRow <= target.clip.top || firstRow >= target.clip.bottom) {
        return;
    }
    for (std::uint32_t i = 0; i + 3 <= indexCount;) {
        if (i + 6 <= indexCount && Rect(target, indices + i, vertices, texels)) {
            i += 6;
            continue;
        }
        Triangle(target, indices[i], indices[i + 1], indices[i + 2], vertices, texels);
        i += 3;
    }
}

void TriangleRasterizer::LeadingColumns(int count, int low, int high, bool mirrored) {
    leading_.resize(std::size_t(high - low + 2));
    int i = 0;
    if (!mirrored) {
        for (int texel = low; texel <= high + 1; ++texel) {
            while (i < count && columns_[std::size_t(i)] < texel) ++i;
            leading_[std::size_t(texel - low)] = i;
        }
        return;
    }
    for (int texel = high + 1; texel >= low; --texel) {
        while (i < count && columns_[std::size_t(i)] >= texel) ++i;
        leading_[std::size_t(texel - low)] = i;
    }
}

// What the pixels of one triangle get from its vertices: its first pixel and the pixel past its
// last, its colour (or the planes of its channels) and its texel planes.
struct TriangleRasterizer::Shading {
    std::int64_t c0;
    std::int64_t c1;
    std::int64_t r0;
    std::int64_t r1;
    Color color;
    bool flat;
    Plane channels[4];
    Plane u;
    Plane w;
};

namespace {

// The shading of a triangle whose doubled area (fixed point) is positive; false when a plane
// does not come out finite.
bool Shade(const auto& p, const auto& v, std::int64_t area, const Texels* texels, auto& out) {
    std::tie(out.c0, out.c1) =
        Centres(std::min({p[0].x, p[1].x, p[2].x}), std::max({p[0].x, p[1].x, p[2].x}));
    std::tie(out.r0, out.r1) =
        Centres(std::min({p[0].y, p[1].y, p[2].y}), std::max({p[0].y, p[1].y, p[2].y}));
    PlaneSetup setup{};
    for (int k = 0; k < 3; ++k) {
        setup.x[k] = double(p[k].x) / double(kSub) - (double(out.c0) + 0.5);
        setup.y[k] = double(p[k].y) / double(kSub) - (double(out.r0) + 0.5);
    }
    setup.area = double(area) / double(kSub * kSub);

    out.color = v[0]->color;
    out.flat = v[1]->color == out.color && v[2]->color == out.color;
    if (!out.flat) {
        out.channels[0] = setup.Of(v[0]->color.r, v[1]->color.r, v[2]->color.r);
        out.channels[1] = setup.Of(v[0]->color.g, v[1]->color.g, v[2]->color.g);
        out.channels[2] = setup.Of(v[0]->color.b, v[1]->color.b, v[2]->color.b);
        out.channels[3] = setup.Of(v[0]->color.a, v[1]->color.a, v[2]->color.a);
        for (const Plane& plane : out.channels) {
            if (!plane.Finite()) return false;
        }
    }
    if (texels != nullptr) {
        const double width = texels->width;
        const double height = texels->height;
        out.u = setup.Of(v[0]->u * width, v[1]->u * width, v[2]->u * width);
        out.w = setup.Of(v[0]->v * height, v[1]->v * height, v[2]->v * height);
        if (!out.u.Finite() || !out.w.Finite()) return false;
    }
    return true;
}

// The triangle's vertices turned so that its doubled area is positive; that area, 0 for a
// triangle that covers nothing.
std::int64_t Oriented(auto& p, auto& v) {
    std::int64_t area =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(p[1], p[2]);
        area = -area;
    }
    return area;
}

}  // namespace

void TriangleRasterizer::Triangle(const PixelTarget& target, std::uint32_t i0, std::uint32_t i1,
                                  std::uint32_t i2, const Vertex* vertices, const Texels* texels) {
    const Vertex* v[3] = {&vertices[i0], &vertices[i1], &vertices[i2]};
    // Modulated by colours of no alpha, every pixel stays as it is.
    if (v[0]->color.a == 0 && v[1]->color.a == 0 && v[2]->color.a == 0) return;
    Point p[3] = {points_[i0], points_[i1], points_[i2]};
    if (p[0].x == kUnusable || p[1].x == kUnusable || p[2].x == kUnusable) return;
    const std::int64_t area = Oriented(p, v);
    if (area == 0) return;
    Shading shading;
    if (!Shade(p, v, area, texels, shading)) return;
    const std::int64_t left = std::max<std::int64_t>(shading.c0, target.clip.left);
    const std::int64_t right = std::min<std::int64_t>(shading.c1, target.clip.right);
    const std::int64_t top = std::max<std::int64_t>(shading.r0, target.clip.top);
    const std::int64_t bottom = std::min<std::int64_t>(shading.r1, target.clip.bottom);
    if (left >= right || top >= bottom) return;

    const Edge edges[3] = {Edge(p[0], p[1]), Edge(p[1], p[2]), Edge(p[2], p[0])};
    EdgeWalk walks[3] = {EdgeWalk(edges[0], top * kSub + kHalf),
                         EdgeWalk(edges[1], top * kSub + kHalf),
                         EdgeWalk(edges[2], top * kSub + kHalf)};
    Rows(target, shading, texels, left, right, top, bottom,
         [&walks](std::int64_t& first, std::int64_t& end) {
             for (EdgeWalk& walk : walks) {
                 walk.Cut(first, end);
                 walk.NextRow();
             }
         });
}

bool TriangleRasterizer::Rect(const PixelTarget& target, const std::uint32_t* indices,
                              const Vertex* vertices, const Texels* texels) {
    if (indices[3] != indices[0] || indices[4] != indices[2]) return false;
    const std::uint32_t corners[4] = {indices[0], indices[1], indices[2], indices[5]};
    Point q[4];
    const Color color = vertices[corners[0]].color;
    for (int k = 0; k < 4; ++k) {
        q[k] = points_[corners[k]];
        if (q[k].x == kUnusable || vertices[corners[k]].color != color) return false;
    }
    if (color.a == 0) return false;
    const bool across =
        q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
    const bool down = q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y;
    if ((!across && !down) || q[0].x == q[2].x || q[0].y == q[2].y) return false;
    // Both triangles hold the opposite corners 0 and 2, so both start at the rect's first
    // pixel; when their texel planes agree too, each pixel gets from the rect what it gets from
    // its own triangle.
    Shading shadings[2];
    for (int t = 0; t < 2; ++t) {
        const Vertex* v[3] = {&vertices[indices[3 * t]], &vertices[indices[3 * t + 1]],
                              &vertices[indices[3 * t + 2]]};
        Point p[3] = {points_[indices[3 * t]], points_[indices[3 * t + 1]],
                      points_[indices[3 * t + 2]]};
        const std::int64_t area = Oriented(p, v);
        if (!Shade(p, v, area, texels, shadings[t])) return false;
    }
    if (texels != nullptr &&
        !(Same(shadings[0].u, shadings[1].u) && Same(shadings[0].w, shadings[1].w))) {
        return false;
    }
    // The centres inside, those on its top and left sides too, as the two triangles share them.
    const std::int64_t minX = std::min(q[0].x, q[2].x);
    const std::int64_t maxX = std::max(q[0].x, q[2].x);
    const std::int64_t minY = std::min(q[0].y, q[2].y);
    const std::int64_t maxY = std::max(q[0].y, q[2].y);
    const std::int64_t left = std::max<std::int64_t>(CeilDiv(minX - kHalf, kSub), target.clip.left);
    const std::int64_t right =
        std::min<std::int64_t>(CeilDiv(maxX - kHalf, kSub), target.clip.right);
    const std::int64_t top = std::max<std::int64_t>(CeilDiv(minY - kHalf, kSub), target.clip.top);
    const std::int64_t bottom =
        std::min<std::int64_t>(CeilDiv(maxY - kHalf, kSub), target.clip.bottom);
    if (left < right && top < bottom) {
        Rows(target, shadings[0], texels, left, right, top, bottom,
             [](std::int64_t&, std::int64_t&) {});
    }
    return true;
}

template <class Cut>
void TriangleRasterizer::Rows(const PixelTarget& target, const Shading& shading,
                              const Texels* texels, std::int64_t left, std::int64_t right,
                              std::int64_t top, std::int64_t bottom, Cut&& cut) {
    const std::int64_t c0 = shading.c0;
    const std::int64_t r0 = shading.r0;
    const Color color = shading.color;
    const bool flat = shading.flat;
    const Plane* channels = shading.channels;
    const Plane& u = shading.u;
    const Plane& w = shading.w;
    const float lastColumn = texels != nullptr ? float(texels->width - 1) : 0.0f;
    const float lastRow = texels != nullptr ? float(texels->height - 1) : 0.0f;
    // A rect drawn straight takes one texture row per pixel row.
    const bool straight = texels != nullptr && u.dy == 0.0f && w.dx == 0.0f;
    // Texels already tinted by the triangle's one colour need no tinting a pixel.
    const bool pretinted =
        texels != nullptr && flat && texels->tinted != nullptr && color == texels->tint;
    const std::uint32_t* texelPixels =
        texels == nullptr ? nullptr : (pretinted ? texels->tinted : texels->pixels);
    const bool white = flat && (pretinted || color == Color{255, 255, 255, 255});
    const std::uint32_t packed = PixelOf(color);
    int lowColumn = 0;
    int highColumn = 0;
    if (row_.size() < std::size_t(right - left)) row_.resize(std::size_t(right - left));

    bool inPlace = false;
    if (straight) {
        // Every row takes the same texel columns: those of the rect's other triangle, often.
        const StraightColumns key{u.at,         u.dx,       left - c0,
                                  right - left, lastColumn, texels->shown != nullptr};
        if (!made_ || !made_->Same(key)) {
            made_.reset();
            const int count = int(right - left);
            const std::size_t room = std::size_t(count) + 4;
            if (columns_.size() < room) columns_.resize(room);
            TexelCoordinates(u.at, u.dx, left - c0, count, lastColumn, columns_.data());
            StraightColumns made = key;
            if (made.spans) {
                made.low = std::min(columns_[0], columns_[std::size_t(count - 1)]);
                made.high = std::max(columns_[0], columns_[std::size_t(count - 1)]);
            }
            // A texture drawn at its own size takes its texels as they lie in the row: read in
            // place instead of gathered into a copy.
            made.inPlace = true;
            for (int c = 1; made.inPlace && c < count; ++c) {
                made.inPlace = columns_[std::size_t(c)] == columns_[0] + c;
            }
            made_ = made;
        }
        lowColumn = made_->low;
        highColumn = made_->high;
        inPlace = made_->inPlace;
    }
    for (std::int64_t r = top; r < bottom; ++r) {
        std::int64_t first = left;
        std::int64_t end = right;
        cut(first, end);
        if (first >= end) continue;
        // A straight drawing's one texel row for the whole pixel row.
        const int ty = straight ? StraightRow(w, r - r0, lastRow) : 0;
        if (straight && texels->shown != nullptr) {
            // Texels of no alpha leave the pixels as they are: the row's span keeps to the
            // columns that show. The columns only grow (or only shrink) along the row, so
            // the columns that show lie together, where the table of leading columns says.
            // A span over every column drawn leaves the row as it is (the panels' opaque
            // parts): the table is made when a row first needs it.
            const TexelSpan span = texels->shown[ty];
            if (span.first > lowColumn || span.end <= highColumn) {
                const bool mirrored = u.dx < 0.0f;
                if (!made_->leading) {
                    LeadingColumns(int(right - left), lowColumn, highColumn, mirrored);
                    made_->leading = true;
                }
                const auto leading = [&](int texel) {
                    return left + leading_[std::size_t(
                                      std::clamp(texel, lowColumn, highColumn + 1) - lowColumn)];
                };
                first = std::max(first, leading(mirrored ? span.end : span.first));
                end = std::min(end, leading(mirrored ? span.first : span.end));
                if (first >= end) continue;
            }
        }
        const int count = int(end - first);
        std::uint32_t* dest = target.pixels + r * target.stride + first;
        std::uint32_t* source = row_.data();
        const float rowOffset = float(r - r0);
        const std::int64_t column = first - c0;
        if (texels == nullptr && flat) {
            if (color.a == 255) {
                FillRow(dest, count, packed);
                continue;
            }
            std::fill(source, source + count, packed);
        } else if (texels != nullptr) {
            if (straight) {
                const int* tx = columns_.data() + (first - left);
                const std::uint32_t* texRow = texelPixels + std::size_t(ty) * texels->width;
                if (inPlace && flat) {
                    if (white) {
                        BlendRow(texRow + tx[0], dest, count);
                    } else {
                        TintRow(texRow + tx[0], source, count, color, false);
                        BlendRow(source, dest, count);
                    }
                    continue;
                }
                if (white) {
                    BlendGatheredRow(texRow, tx, dest, count);
                    continue;
                }
                for (int i = 0; i < count; ++i) source[i] = texRow[tx[i]];
            } else {
                const float uRow = u.at + u.dy * rowOffset;
                const float vRow = w.at + w.dy * rowOffset;
                const std::size_t room = std::size_t(count) + 4;
                made_.reset();
                if (columns_.size() < room) columns_.resize(room);
                if (rows_.size() < room) rows_.resize(room);
                int* tx = columns_.data();
                int* ty = rows_.data();
                TexelCoordinates(uRow, u.dx, column, count, lastColumn, tx);
                TexelCoordinates(vRow, w.dx, column, count, lastRow, ty);
                const std::size_t width = std::size_t(texels->width);
                for (int i = 0; i < count; ++i) {
                    source[i] = texelPixels[std::size_t(ty[i]) * width + std::size_t(tx[i])];
                }
            }
            if (!flat) {
                for (int i = 0; i < count; ++i) {
                    const float c = float(column + i);
                    std::uint8_t texel[4];
                    std::memcpy(texel, source + i, sizeof texel);
                    for (int k = 0; k < 4; ++k) {
                        const Plane& plane = channels[k];
                        const std::uint32_t m =
                            Channel(plane.at + plane.dy * rowOffset + plane.dx * c);
                        texel[k] = static_cast<std::uint8_t>(Div255(texel[k] * m));
                    }
                    std::memcpy(source + i, texel, sizeof texel);
                }
            } else if (!white) {
                TintRow(source, source, count, color, false);
            }
        } else {
            for (int i = 0; i < count; ++i) {
                const float c = float(column + i);
                std::uint8_t out[4];
                for (int k = 0; k < 4; ++k) {
                    const Plane& plane = channels[k];
                    out[k] = Channel(plane.at + plane.dy * rowOffset + plane.dx * c);
                }
                std::memcpy(source + i, out, sizeof out);
            }
        }
        BlendRow(source, dest, count);
    }
}

}  // namespace Platform
