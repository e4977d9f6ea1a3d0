#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/progress/ItemProgressType.h"

namespace Tarnwell::Game::UI {

// The list of the board's enemies or merchants, opened on that tab.
struct ProgressItemsScreenParams final : ZazeZode::Core::IScreenParams {
    explicit ProgressItemsScreenParams(ZazeZode::Game::ItemProgressType itemType)
        : ItemType(itemType) {}

    ZazeZode::Game::ItemProgressType ItemType;

    friend bool operator==(const ProgressItemsScreenParams&,
                           const ProgressItemsScreenParams&) = default;
};

}  // namespace Tarnwell::Game::UI
