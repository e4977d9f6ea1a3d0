#pragma once

#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"

namespace Tarnwell::Game::Board {

// The generator-restore alert of an empty timed generator, by its instance id.
struct RadioRestoreScreenParams final : ZazeZode::Core::IScreenParams {
    explicit RadioRestoreScreenParams(std::string itemId) : ItemId(std::move(itemId)) {}

    std::string ItemId;

    friend bool operator==(const RadioRestoreScreenParams&,
                           const RadioRestoreScreenParams&) = default;
};

}  // namespace Tarnwell::Game::Board
