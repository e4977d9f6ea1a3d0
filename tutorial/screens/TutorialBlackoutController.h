#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "platform/canvas/InvertedMask.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialBlackoutType.h"
#include "tutorial/engine/TutorialsConfig.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The overlay's tint over the whole screen, with a hole that follows a target rectangle;
// touches inside the hole reach what lies below. The hole is hidden at every show.
class TutorialBlackoutController final : public Platform::Component, public Core::IScreenBehavior {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialBlackoutController,
                "ZazeZode.Modules.Tutorial")

public:
    Platform::ComponentRef<Platform::InvertedMask> blackoutImage;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    // The tint of the config's container for the type; fully transparent without one.
    void Show(TutorialBlackoutType type);
    // Cuts the hole around the target's rectangle (soft-edged when smooth); none without a
    // target or when it has no rectangle.
    void ShowMask(Platform::Node* target, bool smooth);

    Platform::RectTransform* Hole() const;

private:
    std::shared_ptr<TutorialsConfig> config_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
