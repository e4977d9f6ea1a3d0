#pragma once

#include "game/economy/offers/OfferTriggerInfo.h"

namespace Tarnwell::Game::Economy {

// The time-limited offers as game events reach them: an event may meet offer triggers.
class IOffersManager {
public:
    virtual ~IOffersManager() = default;

    virtual void TryActivateOffer(const OfferTriggerInfo& info) = 0;
};

}  // namespace Tarnwell::Game::Economy
