#pragma once

#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::Board {

// What the board follows of the quest tiers: a new tier begins, and the items already on the
// board are counted for it.
class IFeatsMilestoneManager {
public:
    virtual ~IFeatsMilestoneManager() = default;

    virtual Platform::Observable<void> OnTierChanged() const = 0;
};

}  // namespace Tarnwell::Game::Board
