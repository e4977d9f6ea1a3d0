#pragma once
// Plays a unit's animations as timelines of known lengths, without drawing them, and keeps
// the contract of a unit's view with its entity (IBattleUnitView.h): the watch of each
// animation started while the entity holds a PlayAnimation, its completion at the named
// event or at its end, and the return to "idle". Time moves only through Advance.

#include <memory>
#include <string>
#include <vector>

#include "game/battle/views/TimedClip.h"
#include "game/battle/world/IViewPoint.h"
#include "platform/ecs/Entity.h"

namespace Tarnwell::Game::Battle {

class TimedUnitAnimator {
public:
    void SetClips(std::vector<TimedClip> clips) { clips_ = std::move(clips); }
    void SetEntity(Platform::Entity entity) { entity_ = entity; }
    // Where shots leave, recorded with each watched animation; none by default.
    void SetShotPoint(std::shared_ptr<const IViewPoint> point) { point_ = std::move(point); }

    // An animation without a clip lasts no time: it completes at the next Advance (logged).
    void PlayAnimation(const std::string& name, bool loop, bool isNextIdle);
    void Advance(float seconds);

    // The animation now playing; empty before the first.
    const std::string& CurrentAnimation() const { return current_; }

private:
    void Complete();

    std::vector<TimedClip> clips_;
    Platform::Entity entity_;
    std::shared_ptr<const IViewPoint> point_;

    std::string current_;
    float duration_ = 0.0f;
    const TimedClip* clip_ = nullptr;
    float time_ = 0.0f;
    bool playing_ = false;
    bool loop_ = false;
    bool nextIdle_ = false;
    bool eventPassed_ = false;
    bool ended_ = false;

    bool watching_ = false;
    std::string watchedAnimation_;
    std::string watchedEvent_;
};

}  // namespace Tarnwell::Game::Battle
