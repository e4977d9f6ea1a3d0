#pragma once

#include <string>

#include "core/contracts/screens/IScreenParams.h"

namespace Tarnwell::Game::UI {

// The description of a board enemy or merchant, by the text of its kind's key.
struct ProgressItemInfoParams final : ZazeZode::Core::IScreenParams {
    explicit ProgressItemInfoParams(std::string id) : Id(std::move(id)) {}

    std::string Id;

    friend bool operator==(const ProgressItemInfoParams&, const ProgressItemInfoParams&) = default;
};

}  // namespace Tarnwell::Game::UI
