#pragma once
// A move along a path: from where the value stands when the tween starts through each
// waypoint in turn, at constant speed along straight segments (x, y and z), the ease shaping
// the progress along the whole length.

#include <functional>
#include <vector>

#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTypes.h"

namespace Platform {

class PathTween final : public Tween {
public:
    PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
              std::vector<Vector3> waypoints, double duration, PathType type);

    // The point at a share (0..1) of the path's length; valid once started.
    Vector3 PointAt(double share) const;

protected:
    void Startup() override;
    void Render(double fraction) override;

private:
    std::function<Vector3()> getter_;
    std::function<void(Vector3)> setter_;
    std::vector<Vector3> waypoints_;
    std::vector<Vector3> points_;
    std::vector<double> lengths_;  // running length at each point
};

}  // namespace Platform
