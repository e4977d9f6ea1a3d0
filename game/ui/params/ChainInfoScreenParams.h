/*
 * Carries one item kind's key to the chain information screen, with value equality, so two
 * separately made records for the same kind compare equal.
 */
#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::UI {

// The chain information of an item kind.
struct ChainInfoScreenParams final : ZazeZode::Core::IScreenParams {
    explicit ChainInfoScreenParams(ZazeZode::Game::MergeItemKey itemKey)
        : itemKey(std::move(itemKey)) {}

    ZazeZode::Game::MergeItemKey itemKey;

    friend bool operator==(const ChainInfoScreenParams&, const ChainInfoScreenParams&) = default;
};

}  // namespace Tarnwell::Game::UI
