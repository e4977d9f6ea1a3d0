#pragma once

#include <vector>

#include "core/contracts/screens/IScreenParams.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Vector3.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialBlackoutType.h"
#include "tutorial/screens/ITutorialArgument.h"
#include "tutorial/screens/TutorialDialogContainer.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// What one showing of the tutorial overlay does. Authored as a screen action's argument, and
// changed in place by the builders, which return the same record: a record of the design
// data keeps a step's changes while the config lives. The pointed object is held weakly; once
// it is destroyed the record has none.
class TutorialParams final : public Core::IScreenParams, public ITutorialArgument {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", TutorialParams, "ZazeZode.Modules.Tutorial")

public:
    std::vector<TutorialDialogContainer> DialogContainers;
    // Not authored: a step sets it.
    Platform::NodeRef PointerObject;
    bool ShowPointer = true;
    float PointerRotation = 0.0F;
    Platform::Vector3 PointerOffset;
    float PointerScale = 1.0F;
    bool ClickOnPointer = true;
    bool IsSkipClick = true;
    bool IsMovePointer = false;
    std::vector<Platform::Vector3> MovePositions;
    TutorialBlackoutType BlackoutType = TutorialBlackoutType::None;
    bool ShowMask = false;
    bool EmptyMaskArea = false;
    // Kept for the design data; the overlay does not read it.
    bool OverrideMaskAreaSize = false;
    Platform::Vector3 SizeEmptyArea;
    Platform::Vector3 EmptyMaskOffset;
    Platform::Vector3 PositionEmptyArea;
    bool SmoothMask = true;
    bool DontCopyObject = false;
    Platform::Vector3 PointerObjectScale{1.0F, 1.0F, 1.0F};
    float PointerScaleDuration = 0.0F;
    Platform::Vector3 PointerObjectOffset;
    float ShowDelay = 0.0F;

    TutorialParams& WithDialog(TutorialDialogContainer dialog);
    TutorialParams& WithDialogs(std::vector<TutorialDialogContainer> dialogs);
    TutorialParams& WithPointerObject(Platform::Node* pointerObject);
    // Sets the blackout only while it is None, or when overwrite is set.
    TutorialParams& WithBlackout(TutorialBlackoutType type, bool overwrite);
    // SmoothMask stays as it is.
    TutorialParams& WithMask(bool show, bool smooth);
    TutorialParams& WithEmptyAreaMask(bool value, Platform::Vector3 position);
    TutorialParams& WithMovePointer(bool value, std::vector<Platform::Vector3> positions);
    // Always turns the copy off, whatever the flag.
    TutorialParams& WithoutCopyObject(bool value);
    TutorialParams& WithShowPointer(bool value);
    TutorialParams& WithClickOnPointer(bool value);
    TutorialParams& WithPointerOffset(Platform::Vector3 offset);
    TutorialParams& WithPointerRotation(float rotation);
    TutorialParams& WithPointerScale(float scale);
    TutorialParams& WithShowDelay(float delay);

    void VisitFields(Platform::JsonFields& fields);
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
