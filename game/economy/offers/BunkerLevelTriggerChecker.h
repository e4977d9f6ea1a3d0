/*
 * Plugs a level comparison into the typed checker base, which casts the trigger and the event and
 * then calls Check.
 */
#pragma once

#include "game/data/offers/BunkerLevelTrigger.h"
#include "game/economy/offers/BunkerLevelTriggerInfo.h"
#include "game/economy/offers/OfferTriggerChecker.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Met once the bunker's level reaches the trigger's.
class BunkerLevelTriggerChecker final
    : public OfferTriggerChecker<ZazeZode::Game::BunkerLevelTrigger, BunkerLevelTriggerInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", BunkerLevelTriggerChecker, "Tarnwell.Game")

protected:
    bool Check(const ZazeZode::Game::BunkerLevelTrigger& trigger,
               const BunkerLevelTriggerInfo& info) const override {
        // An event of level 7 meets a trigger of level 5, so a level that was skipped over still
        // counts.
        return info.Level >= trigger.Level;
    }
};

}  // namespace Tarnwell::Game::Economy
