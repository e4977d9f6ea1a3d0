#pragma once

#include <memory>

#include "core/contracts/economy/ITakeResult.h"

namespace ZazeZode::Game {

namespace Economy = Adapters::Modules::Economy;

// The common answer of the game's take results: a result absorbs no other one.
class TakeResultRecord : public Economy::ITakeResult {
public:
    bool TryToCombine(const std::shared_ptr<Economy::ITakeResult>& other) override {
        (void)other;
        return false;
    }
};

}  // namespace ZazeZode::Game
