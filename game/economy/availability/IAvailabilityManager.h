#pragma once

#include "game/data/keys/OpenConditionKey.h"
#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::Economy {

// Whether a feature has been unlocked, and when one is: what the board and most readers ask
// of feature
// availability.
class IAvailabilityManager {
public:
    virtual ~IAvailabilityManager() = default;

    virtual bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& openConditionKey) const = 0;
    // The key of each feature as it opens.
    virtual Platform::Observable<ZazeZode::Game::OpenConditionKey> OnOpenFeature() const = 0;
};

}  // namespace Tarnwell::Game::Economy
