#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/json/JsonValue.h"

namespace Tarnwell::Game::Board {

// A growing set of ids (item kinds, chains) that keeps the order they came in, saved as a
// JSON array of texts. A saved array with repeats reads as the set of its texts.
class IdSet {
public:
    bool Contains(std::string_view id) const { return index_.contains(std::string(id)); }
    std::size_t Size() const { return ids_.size(); }
    const std::vector<std::string>& Ids() const { return ids_; }

    // False when the id was there already.
    bool Add(const std::string& id);

    void WriteJson(Platform::JsonValue& out) const;
    // Throws Platform::JsonError on anything but an array of texts.
    void ReadJson(const Platform::JsonValue& in);

private:
    std::vector<std::string> ids_;
    std::unordered_set<std::string> index_;
};

}  // namespace Tarnwell::Game::Board
