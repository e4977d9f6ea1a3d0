#pragma once

#include "game/board/model/neighbours/OfferTriggerInfo.h"

namespace Tarnwell::Game::Board {

// The time-limited offers: game events may activate them.
class IOffersManager {
public:
    virtual ~IOffersManager() = default;

    virtual void TryActivateOffer(const OfferTriggerInfo& info) = 0;
};

}  // namespace Tarnwell::Game::Board
