#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A poke loop for any pointer image, running while its object is enabled: from its start
// position moved by pokeOffset it waits, pokes to the start position while shrinking, holds,
// and returns. Disabled, it puts the image back at its start, so toggling never drifts.
class PokePointerAnimation final : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", PokePointerAnimation,
                "ZazeZode.Modules.Tutorial")

public:
    Platform::ComponentRef<Platform::RectTransform> pointerTransform;
    Platform::Vector2 pokeOffset;
    float normalScale = 1.0F;
    float pokeScale = 0.9F;
    float pokeDuration = 0.2F;
    float moveDuration = 0.4F;
    float repeatDelay = 2.0F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Vector2 StartPosition() const { return startPosition_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::Vector2 startPosition_;
    std::shared_ptr<Platform::Sequence> sequence_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
