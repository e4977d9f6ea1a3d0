#include "platform/render/PixelBox.h"

#include <algorithm>

namespace Platform {

PixelBox PixelBox::Union(const PixelBox& other) const {
    if (Empty()) return other;
    if (other.Empty()) return *this;
    return PixelBox{std::min(left, other.left), std::min(top, other.top),
                    std::max(right, other.right), std::max(bottom, other.bottom)};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    const PixelBox out{std::max(left, other.left), std::max(top, other.top),
                       std::min(right, other.right), std::min(bottom, other.bottom)};
    return out.Empty() ? PixelBox{} : out;
}

}  // namespace Platform
