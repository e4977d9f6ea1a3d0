#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/tween/TweenLerp.h"

namespace Platform {

PathTween::PathTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                     std::vector<Vector3> waypoints, double duration, PathType /*type*/)
    : Tween(duration),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)) {}

void PathTween::Startup() {
    points_.clear();
    lengths_.clear();
    points_.push_back(getter_());
    lengths_.push_back(0.0);
    for (const Vector3& point : waypoints_) {
        lengths_.push_back(lengths_.back() + (point - points_.back()).Length());
        points_.push_back(point);
    }
}

Vector3 PathTween::PointAt(double share) const {
    if (points_.empty()) return {};
    const double total = lengths_.back();
    if (total <= 0.0) return share >= 1.0 ? points_.back() : points_.front();
    const double distance = std::clamp(share, 0.0, 1.0) * total;
    const auto after = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    if (after == lengths_.end()) return points_.back();
    const std::size_t end = static_cast<std::size_t>(after - lengths_.begin());
    const double segment = lengths_[end] - lengths_[end - 1];
    const double t = segment > 0.0 ? (distance - lengths_[end - 1]) / segment : 1.0;
    return TweenLerp(points_[end - 1], points_[end], t);
}

void PathTween::Render(double fraction) {
    setter_(PointAt(EaseValue(GetEase(), fraction)));
}

}  // namespace Platform
