#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/economy/ITakeResult.h"

namespace ZazeZode::Game {

// What an opened chest granted. It absorbs every result offered to it, keeping nothing of
// them: in a list of grants led by a chest only the chest's result is shown.
class ChestTakeResult final : public Adapters::Modules::Economy::ITakeResult {
public:
    explicit ChestTakeResult(
        std::vector<std::shared_ptr<Adapters::Modules::Economy::ITakeResult>> results)
        : Results(std::move(results)) {}

    std::vector<std::shared_ptr<Adapters::Modules::Economy::ITakeResult>> Results;

    bool TryToCombine(
        const std::shared_ptr<Adapters::Modules::Economy::ITakeResult>& other) override {
        (void)other;
        return true;
    }
};

}  // namespace ZazeZode::Game
