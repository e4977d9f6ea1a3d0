#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/keys/MergeItemKey.h"

namespace Tarnwell::Game::UI {

// The storage screen of the storage kind whose item was tapped.
struct StorageScreenParams final : ZazeZode::Core::IScreenParams {
    explicit StorageScreenParams(ZazeZode::Game::MergeItemKey itemKey)
        : ItemKey(std::move(itemKey)) {}

    ZazeZode::Game::MergeItemKey ItemKey;

    friend bool operator==(const StorageScreenParams&, const StorageScreenParams&) = default;
};

}  // namespace Tarnwell::Game::UI
