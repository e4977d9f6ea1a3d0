#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <utility>

#include "core/keys/Key.h"
#include "game/data/buffs/ILocalizeParam.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The common form of the key parameters: a value of its own record type and one key. Two
// are equal when they are of the same record type and hold the same key text.
template <class Derived, class TKey>
class KeyLocalizeParam : public ILocalizeParam {
public:
    explicit KeyLocalizeParam(TKey key) : key_(std::move(key)) {}

    bool Equals(const ILocalizeParam& other) const override {
        if (typeid(other) != typeid(Derived)) return false;
        return key_.Equals(static_cast<const KeyLocalizeParam&>(other).key_.Value());
    }
    std::size_t GetHashCode() const override {
        return std::hash<std::type_index>()(typeid(Derived)) * 31 + key_.GetHashCode();
    }
    // "ItemKeyParam { ItemKey = <key text> }"
    std::string ToString() const override {
        return std::string(Platform::TypeNameOf<Derived>().name) + " { " +
               std::string(Derived::PropertyName) + " = " + key_.ToString() + " }";
    }

    // Deconstruction into the key.
    const TKey& Deconstruct() const { return key_; }

private:
    TKey key_;
};

}  // namespace ZazeZode::Game
