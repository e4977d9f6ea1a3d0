#pragma once

#include "game/data/keys/OpenConditionKey.h"

namespace Tarnwell::Game::Economy {

// Whether a feature has been unlocked: what the board and most readers ask of feature
// availability.
class IAvailabilityManager {
public:
    virtual ~IAvailabilityManager() = default;

    virtual bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& openConditionKey) const = 0;
};

}  // namespace Tarnwell::Game::Economy
