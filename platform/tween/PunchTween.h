#pragma once
// A punch: the value swings out by `punch` and back, `vibrato` half-swings that die away
// over the duration, and ends exactly where it started. Elasticity scales the swings to the
// other side (0: only outwards, 1: as far back as out). Eases apply to the time.

#include <functional>

#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace Platform {

class PunchTween final : public Tween {
public:
    PunchTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 punch,
               double duration, int vibrato, float elasticity);

    // The offset from the start at a share of the duration.
    static float Wave(double t, int vibrato, float elasticity);

protected:
    void Startup() override { start_ = getter_(); }
    void Render(double fraction) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    Vector3 punch_;
    Vector3 start_;
    int vibrato_;
    float elasticity_;
};

}  // namespace Platform
