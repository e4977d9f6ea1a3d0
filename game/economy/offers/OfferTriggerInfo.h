#pragma once

#include "game/data/offers/IOfferTrigger.h"

namespace Tarnwell::Game::Economy {

// One game event reported to the offers; it speaks of one kind of offer trigger.
class OfferTriggerInfo {
public:
    virtual ~OfferTriggerInfo() = default;

    // The trigger is of the kind this event speaks of.
    virtual bool IsContains(const ZazeZode::Game::IOfferTrigger& trigger) const = 0;
};

// An event about the triggers of one kind (derived kinds included).
template <class TTrigger>
class OfferTriggerInfoOf : public OfferTriggerInfo {
public:
    bool IsContains(const ZazeZode::Game::IOfferTrigger& trigger) const final {
        return dynamic_cast<const TTrigger*>(&trigger) != nullptr;
    }
};

}  // namespace Tarnwell::Game::Economy
