#include "ui/widgets/layout/SmoothLayoutGroup.h"

#include <vector>

#include "platform/engine/Node.h"
#include "ui/widgets/layout/SmoothLayoutElement.h"

namespace Utility::SmoothLayout {

SmoothLayoutGroup::SmoothLayoutGroup() : state_(std::make_shared<State>()) {}

SmoothLayoutGroup::~SmoothLayoutGroup() = default;

void SmoothLayoutGroup::VisitSmoothFields(Platform::FieldVisitor& fields) {
    fields("MoveDuration", MoveDuration)("AnimationType", AnimationType);
}

SmoothLayoutGroup::Move* SmoothLayoutGroup::Find(Moves& moves,
                                                 const Platform::RectTransform& child) {
    const auto found = moves.find(&child);
    if (found == moves.end()) return nullptr;
    // A destroyed child's address may come back as a new one's.
    if (found->second.child.Get() != &child) {
        moves.erase(found);
        return nullptr;
    }
    return &found->second;
}

std::shared_ptr<Platform::Tween> SmoothLayoutGroup::RunningTween(
    const Platform::RectTransform& child, int axis) const {
    if (axis != 0 && axis != 1) return nullptr;
    Move* move = Find(axis == 0 ? state_->x : state_->y, child);
    return move != nullptr ? move->tween : nullptr;
}

void SmoothLayoutGroup::SetPosition(Platform::RectTransform& child, Platform::Vector2 target,
                                    int axis) {
    if (axis != 0 && axis != 1) return;
    if (!tweens_) {
        child.SetAnchoredPosition(target);
        return;
    }
    LayoutAnimationType type = AnimationType;
    double duration = MoveDuration;
    if (const auto* element = child.GetNode().GetComponent<SmoothLayoutElement>()) {
        type = element->AnimationType;
        duration = element->AnimationTime;
    }
    Moves& moves = axis == 0 ? state_->x : state_->y;
    const float value = axis == 0 ? target.x : target.y;
    Move* move = Find(moves, child);
    if (move != nullptr && move->target == value) return;

    std::shared_ptr<Platform::Tween> tween;
    if (type == LayoutAnimationType::Scale) {
        if (axis == 0) child.SetLocalScale({0.0F, 0.0F, 0.0F});
        child.SetAnchoredPosition(target);
        tween = tweens_->ScaleTo(child, Platform::Vector3{1.0F, 1.0F, 1.0F}, duration);
    } else if (axis == 0) {
        tween = tweens_->AnchorPosXTo(child, value, duration);
    } else {
        tween = tweens_->AnchorPosYTo(child, value, duration);
    }
    if (move != nullptr && move->tween) move->tween->Kill();
    // Killed or completed, the tween leaves its child's entry; the target stays.
    const auto release = [weak = std::weak_ptr<State>(state_), key = &child, axis,
                          raw = tween.get()] {
        const std::shared_ptr<State> state = weak.lock();
        if (!state) return;
        Moves& owner = axis == 0 ? state->x : state->y;
        const auto found = owner.find(key);
        if (found != owner.end() && found->second.tween.get() == raw) found->second.tween.reset();
    };
    tween->OnKill(release).OnComplete(release);
    Move& entry = moves[&child];
    entry.child = Platform::ComponentRef<Platform::RectTransform>(&child);
    entry.tween = std::move(tween);
    entry.target = value;
}

void SmoothLayoutGroup::KillTweens() {
    for (Moves* moves : {&state_->x, &state_->y}) {
        std::vector<std::shared_ptr<Platform::Tween>> running;
        for (const auto& [child, move] : *moves) {
            if (move.tween) running.push_back(move.tween);
        }
        for (const std::shared_ptr<Platform::Tween>& tween : running) tween->Kill();
    }
}

}  // namespace Utility::SmoothLayout
