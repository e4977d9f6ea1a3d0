#pragma once

#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"

namespace Tarnwell::Game::Board {

// The feed alert, asked about an item the bunker does not eat on its own (a station, a chest,
// a generator, an enemy): the item by its instance id.
struct FeedItemParams final : ZazeZode::Core::IScreenParams {
    explicit FeedItemParams(std::string itemId) : ItemId(std::move(itemId)) {}

    std::string ItemId;

    friend bool operator==(const FeedItemParams&, const FeedItemParams&) = default;
};

}  // namespace Tarnwell::Game::Board
