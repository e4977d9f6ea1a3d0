#pragma once
// What the battle systems need of the view of a unit or a projectile. The view knows its
// entity and keeps this contract with it:
//   - each time it starts an animation while the entity holds a PlayAnimation, it records an
//     AnimationEventInfo on the entity (its shot point, else its hit point, else none);
//   - it sets that PlayAnimation's isCompleted when the first user event of the animation is
//     the PlayAnimation's eventName, or, when the animation completes, if its name is the
//     PlayAnimation's animationName; the first user event or completion ends the watch;
//   - a completed non-looping animation played with isNextIdle goes back to "idle", looping.

#include <optional>
#include <string>

#include "platform/engine/Vector3.h"

namespace Platform {
class Transform;
}

namespace Tarnwell::Game::Battle {

class IBattleUnitView {
public:
    virtual ~IBattleUnitView() = default;

    // Plays the animation on the view's main track in place of what plays there.
    virtual void PlayAnimation(const std::string& name, bool loop, bool isNextIdle) = 0;

    // Where the view stands, in world space.
    virtual Platform::Vector3 Position() const = 0;
    virtual void SetPosition(const Platform::Vector3& position) = 0;
    // Where hits land: the world position of the view's first hit point; none without one.
    virtual std::optional<Platform::Vector3> HitPosition() const = 0;
    // The anchor of the unit's alerts (its health bar); null without one.
    virtual Platform::Transform* AlertAnchor() const = 0;
};

}  // namespace Tarnwell::Game::Battle
