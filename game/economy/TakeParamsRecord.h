#pragma once

#include <string>

#include "core/contracts/economy/ITakeParams.h"

namespace ZazeZode::Game {

// The game's take parameters: immutable values, equal when of the same kind with equal
// members, printed as "Kind { Member = text }".
class TakeParamsRecord : public Adapters::Modules::Economy::ITakeParams {
public:
    virtual bool Equals(const Adapters::Modules::Economy::ITakeParams& other) const = 0;
    virtual std::string ToString() const = 0;

    friend bool operator==(const TakeParamsRecord& left, const TakeParamsRecord& right) {
        return left.Equals(right);
    }
};

}  // namespace ZazeZode::Game
