/*
 * Shows or hides the selection container and runs an endless scale pulse on the marker. Each call
 * of SetSelectedState first stops the old pulse and restores the scale, and only then builds a new
 * sequence if the slot is selected, so at most one pulse is held at a time.
 */
#include "game/board/scene/slots/SelectedStateController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

void SelectedStateController::VisitFields(Platform::FieldVisitor& fields) {
    fields("container", container)("marker", marker);
    fields("scaleDuration", scaleDuration)("scaleMultiplier", scaleMultiplier);
}

void SelectedStateController::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void SelectedStateController::SetSelectedState(bool selected) {
    if (Platform::Node* node = container.Get()) node->SetActive(selected);
    // Must come before the scale reset, or the running sequence could write its own scale over it.
    // Selecting an already selected slot therefore restarts the pulse.
    KillPulse();
    Platform::Transform* pulsing = marker.Get();
    if (pulsing == nullptr) return;
    // A killed pulse can stop at any scale between 1 and scaleMultiplier, so the marker is put
    // back to normal size, also on deselection.
    pulsing->SetLocalScale(Platform::Vector3::One());
    // Without a tween manager the marker is still shown, just without motion.
    if (!selected || !tweens_) return;
    std::shared_ptr<Platform::Sequence> sequence = tweens_->CreateSequence();
    std::shared_ptr<Platform::Tween> up =
        tweens_->ScaleTo(*pulsing, scaleMultiplier, scaleDuration);
    std::shared_ptr<Platform::Tween> down = tweens_->ScaleTo(*pulsing, 1.0f, scaleDuration);
    up->SetEase(Platform::Ease::Linear);
    down->SetEase(Platform::Ease::Linear);
    sequence->Append(up);
    sequence->Append(down);
    // A count of -1 loops without end. Restart causes no jump because the second tween ends at 1,
    // where the first begins. With the defaults one cycle goes 1 to 1.1 in 0.4 and back in 0.4,
    // 0.8 in all.
    sequence->SetLoops(-1, Platform::LoopType::Restart);
    scaleSequence_ = sequence;
}

bool SelectedStateController::IsPulsing() const {
    // As the loop is endless, this normally turns false through KillPulse, which clears the
    // pointer.
    return scaleSequence_ && !scaleSequence_->IsComplete() && !scaleSequence_->IsKilled();
}

void SelectedStateController::KillPulse() {
    if (scaleSequence_) scaleSequence_->Kill();
    // Clearing the pointer makes a second call harmless, for instance on destruction after a
    // deselection.
    scaleSequence_.reset();
}

}  // namespace Tarnwell::Game::Board
