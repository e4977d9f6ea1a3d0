#pragma once

#include <string>

namespace Tarnwell::Game::Economy {

// The filter passed with a buff query: which energy, enemy or item kind the asked value is
// for. Records are small values compared by value: the same record type with an equal member.
class IBuffAdditionalInfo {
public:
    virtual ~IBuffAdditionalInfo() = default;

    virtual bool Equals(const IBuffAdditionalInfo& other) const = 0;
    // "TimeBuffAdditionalInfo { MergeItemKey = <key text> }"
    virtual std::string ToString() const = 0;

    friend bool operator==(const IBuffAdditionalInfo& left, const IBuffAdditionalInfo& right) {
        return left.Equals(right);
    }
};

}  // namespace Tarnwell::Game::Economy
