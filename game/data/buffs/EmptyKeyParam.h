#pragma once

#include <typeindex>

#include "game/data/buffs/ILocalizeParam.h"

namespace ZazeZode::Game {

// Stands for "any item" in a buff's text.
class EmptyKeyParam : public ILocalizeParam {
public:
    bool Equals(const ILocalizeParam& other) const override {
        return typeid(other) == typeid(EmptyKeyParam);
    }
    std::size_t GetHashCode() const override {
        return std::hash<std::type_index>()(typeid(EmptyKeyParam));
    }
    std::string ToString() const override { return "EmptyKeyParam"; }
};

}  // namespace ZazeZode::Game
