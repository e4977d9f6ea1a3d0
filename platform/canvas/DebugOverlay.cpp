#include "platform/canvas/DebugOverlay.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"

namespace Platform {

namespace {

constexpr int kCircleSegments = 48;

std::vector<Vector2> Outline(const DebugOverlay::Shape& shape, const Matrix2D& toPixels) {
    std::vector<Vector2> points;
    if (shape.kind == DebugOverlay::ShapeKind::WireCircle ||
        shape.kind == DebugOverlay::ShapeKind::Circle) {
        points.reserve(kCircleSegments);
        for (int i = 0; i < kCircleSegments; ++i) {
            const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) /
                                static_cast<float>(kCircleSegments);
            const Vector3 local{shape.center.x + shape.size.x * std::cos(angle),
                                shape.center.y + shape.size.y * std::sin(angle), 0.0f};
            points.push_back(toPixels.MultiplyPoint(local).XY());
        }
    } else {
        const float halfX = shape.size.x * 0.5f;
        const float halfY = shape.size.y * 0.5f;
        for (const Vector2 corner : {Vector2{-halfX, -halfY}, Vector2{halfX, -halfY},
                                     Vector2{halfX, halfY}, Vector2{-halfX, halfY}}) {
            const Vector3 local{shape.center.x + corner.x, shape.center.y + corner.y, 0.0f};
            points.push_back(toPixels.MultiplyPoint(local).XY());
        }
    }
    return points;
}

Vertex At(Vector2 point, Color color) {
    Vertex vertex;
    vertex.x = point.x;
    vertex.y = point.y;
    vertex.color = color;
    return vertex;
}

// A fan around the first point: the shapes are convex.
void AddFill(Mesh& mesh, const std::vector<Vector2>& points, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vector2& point : points) mesh.vertices.push_back(At(point, color));
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

// Each edge of the closed outline as a band of the outline's width centred on it.
void AddOutline(Mesh& mesh, const std::vector<Vector2>& points, Color color) {
    const float half = DebugOverlay::OutlinePixels * 0.5f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 from = points[i];
        const Vector2 to = points[(i + 1) % points.size()];
        const float dx = to.x - from.x;
        const float dy = to.y - from.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0.0f) continue;
        const Vector2 normal{-dy / length * half, dx / length * half};
        mesh.AddQuad(At({from.x + normal.x, from.y + normal.y}, color),
                     At({to.x + normal.x, to.y + normal.y}, color),
                     At({to.x - normal.x, to.y - normal.y}, color),
                     At({from.x - normal.x, from.y - normal.y}, color));
    }
}

}  // namespace

void DebugOverlay::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) shapes_.clear();
}

void DebugOverlay::DrawWireSphere(Vector3 center, float radius) {
    Add(ShapeKind::WireCircle, center, {radius, radius});
}

void DebugOverlay::DrawSphere(Vector3 center, float radius) {
    Add(ShapeKind::Circle, center, {radius, radius});
}

void DebugOverlay::DrawWireCube(Vector3 center, Vector3 size) {
    Add(ShapeKind::WireRect, center, size.XY());
}

void DebugOverlay::DrawCube(Vector3 center, Vector3 size) {
    Add(ShapeKind::Rect, center, size.XY());
}

void DebugOverlay::Add(ShapeKind kind, Vector3 center, Vector2 size) {
    if (!enabled_) return;
    shapes_.push_back(Shape{kind, matrix_, center.XY(), size, color_});
}

void DebugOverlay::DrawInto(DrawList& list, const Matrix2D& worldToPixels) const {
    Mesh mesh;
    for (const Shape& shape : shapes_) {
        const Platform::Color color = shape.color.ToColor();
        if (color.a == 0) continue;
        mesh.Clear();
        const std::vector<Vector2> points = Outline(shape, worldToPixels * shape.matrix);
        if (shape.kind == ShapeKind::Circle || shape.kind == ShapeKind::Rect) {
            AddFill(mesh, points, color);
        } else {
            AddOutline(mesh, points, color);
        }
        list.AddMesh(mesh);
    }
}

}  // namespace Platform
