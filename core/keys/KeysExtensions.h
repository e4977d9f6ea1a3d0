#pragma once

#include <optional>
#include <string>

#include "core/keys/KeysNameCache.h"

namespace ZazeZode::Core {

struct KeysExtensions {
    static std::optional<std::string> ToNameString(const Key& key) {
        return KeysNameCache::GetKeyName(key);
    }
};

}  // namespace ZazeZode::Core
