#pragma once

#include <string>
#include <utility>

#include "game/economy/offers/BaseOfferSaveData.h"

namespace Tarnwell::Game::Economy {

// An offer that ended for good: bought, or run out without repeating.
struct CompletedOfferSaveData : BaseOfferSaveData {
    using BaseOfferSaveData::BaseOfferSaveData;
};

}  // namespace Tarnwell::Game::Economy
