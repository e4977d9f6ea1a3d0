#pragma once
// The placement of a transform: a 2D affine map of x and y (rotation about z, scale,
// translation) with z scaled and offset on its own, since the tree is flat in z.
//   x' = a*x + c*y + tx,  y' = b*x + d*y + ty,  z' = sz*z + tz

#include <cmath>
#include <numbers>

#include "platform/engine/Vector3.h"

namespace Platform {

struct Matrix2D {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
    float sz = 1.0f, tz = 0.0f;

    static Matrix2D Identity() { return {}; }

    // Scale first, then rotate by degrees counter-clockwise, then translate.
    static Matrix2D TRS(Vector3 position, float rotationDegrees, Vector3 scale) {
        const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        Matrix2D m;
        m.a = cosine * scale.x;
        m.b = sine * scale.x;
        m.c = -sine * scale.y;
        m.d = cosine * scale.y;
        m.tx = position.x;
        m.ty = position.y;
        m.sz = scale.z;
        m.tz = position.z;
        return m;
    }

    // this ∘ other: other applies first.
    Matrix2D operator*(const Matrix2D& o) const {
        Matrix2D m;
        m.a = a * o.a + c * o.b;
        m.b = b * o.a + d * o.b;
        m.c = a * o.c + c * o.d;
        m.d = b * o.c + d * o.d;
        m.tx = a * o.tx + c * o.ty + tx;
        m.ty = b * o.tx + d * o.ty + ty;
        m.sz = sz * o.sz;
        m.tz = sz * o.tz + tz;
        return m;
    }

    Vector3 MultiplyPoint(Vector3 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, sz * p.z + tz};
    }
    Vector3 MultiplyVector(Vector3 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y, sz * v.z};
    }

    float Determinant() const { return a * d - b * c; }

    // A degenerate map (a zero scale) inverts to the identity rather than to infinities.
    Matrix2D Inverse() const {
        const float det = Determinant();
        if (det == 0.0f || sz == 0.0f) return Identity();
        Matrix2D m;
        m.a = d / det;
        m.b = -b / det;
        m.c = -c / det;
        m.d = a / det;
        m.tx = -(m.a * tx + m.c * ty);
        m.ty = -(m.b * tx + m.d * ty);
        m.sz = 1.0f / sz;
        m.tz = -tz / sz;
        return m;
    }

    // Rotation in degrees and the scale of the x and y axes, for reading placements back.
    float RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }
    Vector3 Scale() const {
        const float sx = std::sqrt(a * a + b * b);
        float sy = std::sqrt(c * c + d * d);
        if (Determinant() < 0.0f) sy = -sy;
        return {sx, sy, sz};
    }
};

}  // namespace Platform
