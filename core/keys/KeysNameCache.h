#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/keys/Key.h"
#include "core/keys/KeyTableGroup.h"

namespace ZazeZode::Core {

// Readable names of keys ("AlertOrder/LevelUp"), for logs and debug pages. Generated tables
// add themselves during static initialisation; the cache is built from them once, at first
// use. Names are looked up by the key's exact kind.
class KeysNameCache {
public:
    using KeyNamePair = std::pair<Key, std::string>;
    using Dictionary = std::unordered_map<std::type_index, std::vector<KeyNamePair>>;
    using DescribeTable = std::function<KeyTableGroup()>;

    // Called by each generated table; returns true so it can initialise a static member. A
    // tool that builds tables as it runs adds them the same way, before the first lookup.
    static bool AddTable(std::type_index keyType, DescribeTable describe);

    static const Dictionary& Keys();

    // A kind without table gives the key's text; a key its kind's tables lack gives none.
    static std::optional<std::string> GetKeyName(const Key& key);
    static std::optional<std::string> GetKeyName(const Key* key);

    // Appends the group's keys, then those of its nested groups, each named by its path.
    static void WalkScript(std::vector<KeyNamePair>& pairs, const KeyTableGroup& group,
                           std::string_view prefix = {});

private:
    static Dictionary RefreshCache();
};

}  // namespace ZazeZode::Core
