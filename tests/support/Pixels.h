#pragma once
// Reading drawn frames back: colours within a tolerance, and how many pixels of a box have
// one. Header only, for the suites that draw.

#include <cstdlib>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"

namespace TestSupport {

inline bool Near(Platform::Color a, Platform::Color b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

// Pixels in the box within tolerance of the colour.
inline int CountNear(const Platform::Image& image, const Platform::RectF& box,
                     Platform::Color color, int tolerance) {
    int count = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.Bottom()); ++y) {
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.Right()); ++x) {
            if (Near(image.PixelAt(x, y), color, tolerance)) ++count;
        }
    }
    return count;
}

}  // namespace TestSupport
