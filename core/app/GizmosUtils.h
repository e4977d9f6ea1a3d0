#pragma once
// Debug-overlay text of the scene editor. There is no editor overlay in this program, so
// every call draws nothing, as in a player build.

#include <string_view>

#include "platform/render/Color.h"

namespace Platform {
struct Vector3;
}  // namespace Platform

namespace ZazeZode::Views {

// Where a text sits relative to its position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct GizmosUtils {
    static void DrawString(std::string_view /*text*/, const Platform::Vector3& /*worldPosition*/,
                           TextAnchor /*anchor*/, int /*textSize*/) {}
    static void DrawString(std::string_view /*text*/, const Platform::Vector3& /*worldPosition*/,
                           Platform::Color /*textColor*/, TextAnchor /*anchor*/, int /*textSize*/) {
    }
};

}  // namespace ZazeZode::Views
