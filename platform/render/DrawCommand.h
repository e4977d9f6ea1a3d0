#pragma once
// The backend-neutral drawing commands a DrawList holds. Each back end replays them in order,
// blending every shape over what is below it (straight alpha).

#include <cstdint>
#include <optional>
#include <variant>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/TextureId.h"

namespace Platform {

// Fills the whole target (or the current clip), ignoring blending.
struct ClearCommand {
    Color color;
};

// A rectangle, textured when texture is valid (else filled with color). The texture is
// tinted by color: each channel multiplied, alpha too. source is in texture pixels; an
// empty source means the whole texture.
struct QuadCommand {
    TextureId texture;
    RectF dest;
    RectF source;
    Color color;
};

// Triangles with per-vertex colours and texture coordinates; the vertices and indices live
// in the list's pools.
struct MeshCommand {
    TextureId texture;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

// Rect masks nest: drawing is limited to the intersection of every pushed rect.
struct PushClipCommand {
    RectF rect;
};
struct PopClipCommand {};

// Draws into a render texture until the matching EndTargetCommand; clips pushed outside do
// not apply inside. Targets nest.
struct BeginTargetCommand {
    TextureId target;
    std::optional<Color> clear;
};
struct EndTargetCommand {};

using DrawCommand = std::variant<ClearCommand, QuadCommand, MeshCommand, PushClipCommand,
                                 PopClipCommand, BeginTargetCommand, EndTargetCommand>;

}  // namespace Platform
