#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/world/IViewPoint.h"
#include "platform/skeleton/TrackEntry.h"

namespace Tarnwell::Game::Battle::Components {

// Recorded by a unit's view each time it starts an animation while the unit holds a
// PlayAnimation: the animation's track entry and the point shots leave from (none when the
// view has no points).
struct AnimationEventInfo {
    std::int32_t Id = 0;
    std::shared_ptr<Platform::TrackEntry> Track;
    std::shared_ptr<const IViewPoint> Point;
};

}  // namespace Tarnwell::Game::Battle::Components
