#pragma once

#include <utility>

namespace ZazeZode::Common {

// Adds to or subtracts from a numeric entry of a map; masked values through their own
// arithmetic, with a plain number of their kind as the amount.
struct DictionaryUtilities {
    // A missing key is added with the amount as its value.
    template <class Map, class Key, class Amount>
    static void EnsureAddValue(Map& map, const Key& key, Amount amount) {
        if (auto found = map.find(key); found != map.end()) {
            found->second = found->second + amount;
        } else {
            map.emplace(key, typename Map::mapped_type(amount));
        }
    }

    // A missing key stays missing.
    template <class Map, class Key, class Amount>
    static void EnsureSubtractValue(Map& map, const Key& key, Amount amount) {
        if (auto found = map.find(key); found != map.end()) {
            found->second = found->second - amount;
        }
    }
};

}  // namespace ZazeZode::Common
