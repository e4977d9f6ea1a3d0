#pragma once

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/keys/KeyGenerateData.h"

namespace ZazeZode::Game {

// The (constant name, key text) list a config hands the key table generator; a name given
// twice stops the generation, since the table could not hold both.
class KeyTableValues {
public:
    void Add(std::string name, std::string id) {
        if (!names_.insert(name).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        name);
        }
        values_.emplace_back(std::move(name), std::move(id));
    }

    Core::KeyGenerateData::ValuesDict Take() { return std::move(values_); }

private:
    std::unordered_set<std::string> names_;
    Core::KeyGenerateData::ValuesDict values_;
};

}  // namespace ZazeZode::Game
