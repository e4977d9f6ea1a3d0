#pragma once
// Our JSON form of a skeleton (content/skeletons/*.json), read into SkeletonData:
//   {"skeleton": {"name": "...", "scale": 0.01},          scale: skeleton units per
//                                                          authored unit (default 1)
//    "bones": [{"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "length"}],
//    "slots": [{"name", "bone", "color", "attachment",     attachment: shown at setup
//               "attachments": {"<name>": {"type": "region" | "point",
//                   "x", "y", "rotation",                  both kinds
//                   "sprite", "width", "height",           region: sprite address; a size of 0
//                   "scaleX", "scaleY", "color"}}}],       takes the sprite's pixels x scale
//    "events": {"<name>": {"int", "float", "string"}},
//    "animations": {"<name>": {"duration": seconds,        default: the last key's time
//        "bones": {"<bone>": {"rotate": [{"time", "value", "curve"}],
//                             "translate": [{"time", "x", "y", "curve"}],
//                             "scale": [{"time", "x", "y", "curve"}]}},
//        "slots": {"<slot>": {"color": [{"time", "color", "curve"}],
//                             "attachment": [{"time", "name"}]}},   name null hides
//        "events": [{"time", "name", "int", "float", "string"}]}}}
// Bones come parent first; slots in draw order. Colours are "#RRGGBB[AA]"; curves are
// "linear" (default), "stepped" or "smooth". Key times are seconds from 0, in order.
// Anything malformed or naming what does not exist is refused with the member path
// (JsonError).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/skeleton/SkeletonData.h"

namespace Platform {

class SkeletonJson {
public:
    // Throws JsonError. Sprites are not bound yet.
    static std::shared_ptr<SkeletonData> Read(std::string_view text);

    // Gives each region its sprite (null when find has none) and a size from the sprite
    // where the data gave none.
    static void BindSprites(
        SkeletonData& data,
        const std::function<std::shared_ptr<const Sprite>(const std::string& address)>& find);
};

}  // namespace Platform
