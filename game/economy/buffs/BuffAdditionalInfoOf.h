#pragma once

#include <string>
#include <typeinfo>
#include <utility>

#include "game/economy/buffs/IBuffAdditionalInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The common form of the filter records: a record type of its own holding one key, named by
// the derived record's MemberName.
template <class Derived, class TKey>
class BuffAdditionalInfoOf : public IBuffAdditionalInfo {
public:
    explicit BuffAdditionalInfoOf(TKey key) : key_(std::move(key)) {}

    const TKey& Key() const { return key_; }

    bool Equals(const IBuffAdditionalInfo& other) const override {
        if (typeid(other) != typeid(Derived)) return false;
        return key_.Equals(static_cast<const BuffAdditionalInfoOf&>(other).key_.Value());
    }
    std::string ToString() const override {
        return std::string(Platform::TypeNameOf<Derived>().name) + " { " +
               std::string(Derived::MemberName) + " = " + key_.ToString() + " }";
    }

private:
    TKey key_;
};

}  // namespace Tarnwell::Game::Economy
