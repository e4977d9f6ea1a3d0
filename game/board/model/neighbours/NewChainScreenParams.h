#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/merge/MergeItemData.h"

namespace Tarnwell::Game::Board {

// The new-chain alert: the chains a station opened, in order and each once, and the
// station's kind (a row of the merge config, which outlives every screen).
struct NewChainScreenParams final : ZazeZode::Core::IScreenParams {
    NewChainScreenParams(std::vector<std::string> chains,
                         const ZazeZode::Game::MergeItemData* parent)
        : Chains(std::move(chains)), Parent(parent) {}

    std::vector<std::string> Chains;
    const ZazeZode::Game::MergeItemData* Parent;

    friend bool operator==(const NewChainScreenParams&, const NewChainScreenParams&) = default;
};

}  // namespace Tarnwell::Game::Board
