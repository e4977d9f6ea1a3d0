/*
 * Declares the component that marks a slot as selected, with the container node for visibility and
 * a separate marker transform for the pulse. Both references are optional and are tested on use.
 * The running sequence is kept between calls so that it can be stopped on deselection, reselection
 * or destruction.
 */
#pragma once
// The marker of the selected slot: shown while selected, its marker pulsing without end.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::Board {

class SelectedStateController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", SelectedStateController, "Tarnwell.Runtime")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<Platform::Transform> marker;
    // Length of one half of the pulse; a full cycle takes twice this.
    float scaleDuration = 0.4f;
    // Peak scale, applied to the marker as a target and not multiplied onto its current scale,
    // which is reset to 1 beforehand.
    float scaleMultiplier = 1.1f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void SetSelectedState(bool selected);
    bool IsPulsing() const;

protected:
    // The sequence animates the marker's transform, so it is stopped when the component goes.
    void OnDestroy() override { KillPulse(); }

private:
    void KillPulse();

    std::shared_ptr<Platform::TweenManager> tweens_;
    // Held by the base type Tween, which is enough for killing and state queries; null while no
    // pulse has been started or after KillPulse.
    std::shared_ptr<Platform::Tween> scaleSequence_;
};

}  // namespace Tarnwell::Game::Board
