#pragma once
// The parameters of the progress-items screen, until that screen lands with its own: which
// kind of progress item (board enemies or merchants) it opens on.

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/progress/ItemProgressType.h"

namespace Tarnwell::Game::UI::Main {

struct ProgressItemsScreenParams final : ZazeZode::Core::IScreenParams {
    explicit ProgressItemsScreenParams(ZazeZode::Game::ItemProgressType type) : Type(type) {}

    ZazeZode::Game::ItemProgressType Type;

    friend bool operator==(const ProgressItemsScreenParams&,
                           const ProgressItemsScreenParams&) = default;
};

}  // namespace Tarnwell::Game::UI::Main
