#pragma once

#include <memory>
#include <unordered_map>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/widgets/layout/LayoutAnimationType.h"

namespace Utility::SmoothLayout {

// What the smooth layout groups add to the platform's groups: where a group would place a
// child, it tweens the child there instead (sizes are still set at once). A child with a
// SmoothLayoutElement takes its animation from it. Each child has at most one running tween
// per axis; a new target restarts the move from where the child stands, with the full
// duration. A target the group already gave the child is left alone, so the re-layouts that
// a moving child itself causes do not restart its move. Without a tween manager (a view
// that is only edited, never run) children are placed at once.
class SmoothLayoutGroup {
public:
    // Seconds.
    float MoveDuration = 1.0F;
    LayoutAnimationType AnimationType = LayoutAnimationType::Move;

    SmoothLayoutGroup();
    virtual ~SmoothLayoutGroup();
    SmoothLayoutGroup(const SmoothLayoutGroup&) = delete;
    SmoothLayoutGroup& operator=(const SmoothLayoutGroup&) = delete;

    void SetPosition(Platform::RectTransform& child, Platform::Vector2 target, int axis);

    // The running tween of the child on an axis; null when it is at rest.
    std::shared_ptr<Platform::Tween> RunningTween(const Platform::RectTransform& child,
                                                  int axis) const;

protected:
    void VisitSmoothFields(Platform::FieldVisitor& fields);
    void SetTweens(std::shared_ptr<Platform::TweenManager> tweens) { tweens_ = std::move(tweens); }
    // Stops every running tween where it stands.
    void KillTweens();

private:
    struct Move {
        Platform::ComponentRef<Platform::RectTransform> child;
        std::shared_ptr<Platform::Tween> tween;
        // The place last given on the axis.
        float target = 0.0F;
    };
    using Moves = std::unordered_map<const Platform::RectTransform*, Move>;
    struct State {
        Moves x;
        Moves y;
    };

    static Move* Find(Moves& moves, const Platform::RectTransform& child);

    std::shared_ptr<Platform::TweenManager> tweens_;
    // Shared with the tweens' callbacks, which may outlive the group.
    std::shared_ptr<State> state_;
};

}  // namespace Utility::SmoothLayout
