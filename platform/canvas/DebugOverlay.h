#pragma once
// Debug drawing over the world, as a scene editor's overlay would show it: shapes in world
// units placed by the current drawing matrix and coloured by the current colour, drawn by
// every camera that draws to the screen, after its world, for the one frame they were given
// in (the renderer clears them once it has drawn). Off by default; while off, shapes are
// not recorded, so the calls cost next to nothing. The matrix and colour stay as last set.

#include <vector>

#include "platform/engine/ColorF.h"
#include "platform/engine/Matrix2D.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class DrawList;

class DebugOverlay {
public:
    enum class ShapeKind { WireCircle, Circle, WireRect, Rect };

    struct Shape {
        ShapeKind kind = ShapeKind::WireCircle;
        // The drawing matrix when the shape was given.
        Matrix2D matrix;
        Vector2 center;
        // Circles: the radius in x and y; rects: the full width and height.
        Vector2 size;
        ColorF color;
    };

    // Width of outlines in screen pixels.
    static constexpr float OutlinePixels = 2.0f;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const Matrix2D& Matrix() const { return matrix_; }
    void SetMatrix(const Matrix2D& matrix) { matrix_ = matrix; }
    ColorF Color() const { return color_; }
    void SetColor(ColorF color) { color_ = color; }

    // A sphere is drawn as its circle, a cube as its rect; z is ignored.
    void DrawWireSphere(Vector3 center, float radius);
    void DrawSphere(Vector3 center, float radius);
    void DrawWireCube(Vector3 center, Vector3 size);
    void DrawCube(Vector3 center, Vector3 size);

    const std::vector<Shape>& Shapes() const { return shapes_; }
    void Clear() { shapes_.clear(); }

    // Appends the shapes, each through its matrix and then worldToPixels.
    void DrawInto(DrawList& list, const Matrix2D& worldToPixels) const;

private:
    void Add(ShapeKind kind, Vector3 center, Vector2 size);

    bool enabled_ = false;
    Matrix2D matrix_;
    ColorF color_ = ColorF::White();
    std::vector<Shape> shapes_;
};

}  // namespace Platform
