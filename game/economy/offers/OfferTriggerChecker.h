/*
 * Turns the untyped checker interface into a typed one, so that a derived class supplies just the
 * comparison in Check.
 */
#pragma once

#include "game/economy/offers/IOfferTriggerChecker.h"

namespace Tarnwell::Game::Economy {

// A checker of one trigger kind against one event kind; anything else meets nothing.
template <class TTrigger, class TInfo>
class OfferTriggerChecker : public IOfferTriggerChecker {
public:
    bool IsContains(const OfferTriggerInfo& info) const final {
        return dynamic_cast<const TInfo*>(&info) != nullptr;
    }
    bool CheckTrigger(const ZazeZode::Game::IOfferTrigger& trigger,
                      const OfferTriggerInfo& info) const final {
        const auto* typedInfo = dynamic_cast<const TInfo*>(&info);
        const auto* typedTrigger = dynamic_cast<const TTrigger*>(&trigger);
        // Both casts are tested before Check runs, so an override can rely on its argument types;
        // a mismatch gives false.
        return typedInfo && typedTrigger && Check(*typedTrigger, *typedInfo);
    }

protected:
    virtual bool Check(const TTrigger& trigger, const TInfo& info) const = 0;
};

}  // namespace Tarnwell::Game::Economy
