#pragma once

#include "game/data/offers/IOfferTrigger.h"
#include "game/economy/offers/OfferTriggerInfo.h"

namespace Tarnwell::Game::Economy {

// Decides whether a reported event meets an offer trigger.
class IOfferTriggerChecker {
public:
    virtual ~IOfferTriggerChecker() = default;

    // The checker reads events of this kind.
    virtual bool IsContains(const OfferTriggerInfo& info) const = 0;
    virtual bool CheckTrigger(const ZazeZode::Game::IOfferTrigger& trigger,
                              const OfferTriggerInfo& info) const = 0;
};

}  // namespace Tarnwell::Game::Economy
