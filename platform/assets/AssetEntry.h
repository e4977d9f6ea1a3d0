#pragma once
// One row of the asset catalogue: where an asset lives and what kind of asset it is.

#include <filesystem>
#include <string>

namespace Platform {

struct AssetEntry {
    std::string Address;         // the name design data and code load it by
    std::string Guid;            // the stable identifier asset references carry; may be empty
    std::filesystem::path Path;  // absolute, or relative to the catalogue's content root
    std::string Type;            // "Sprite", "Prefab", "Skeleton", "Clip", "Font", "Text", ...
};

}  // namespace Platform
