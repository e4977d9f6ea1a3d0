#pragma once
// How the gradient images colour a built image mesh: every vertex takes the colour found at
// its place in the rect (0..1 from the lower-left corner), converted to 8 bits, in place of
// the colour the image gave it. A rect without width or height keeps the base colours.

#include "platform/engine/ColorF.h"
#include "platform/engine/FloatCompare.h"
#include "platform/engine/Rect.h"
#include "platform/render/Mesh.h"

namespace ZazeZode::UI {

template <class ColorAt>
void ColorVertices(Platform::Mesh& mesh, const Platform::Rect& rect, const ColorAt& colorAt) {
    if (mesh.vertices.empty()) return;
    if (Platform::Approximately(rect.width, 0.0F) || Platform::Approximately(rect.height, 0.0F)) {
        return;
    }
    for (Platform::Vertex& vertex : mesh.vertices) {
        const float x = (vertex.x - rect.x) / rect.width;
        const float y = (vertex.y - rect.y) / rect.height;
        const Platform::ColorF color = colorAt(x, y);
        vertex.color = color.ToColor();
    }
}

}  // namespace ZazeZode::UI
