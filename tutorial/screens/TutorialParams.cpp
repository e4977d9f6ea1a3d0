/*
 * Implements the chained setters of the overlay's record and the visit of its stored fields. Each
 * setter changes the record it is called on and returns it, so when two calls touch the same field
 * the order of the chain decides the result.
 */
#include "tutorial/screens/TutorialParams.h"

#include <utility>

namespace ZazeZode::Modules::Tutorial::Screens {

TutorialParams& TutorialParams::WithDialog(TutorialDialogContainer dialog) {
    DialogContainers.push_back(std::move(dialog));
    return *this;
}

// Replaces the whole list, so dialogs added earlier in the chain by WithDialog are lost; call this
// one first when mixing the two.
TutorialParams& TutorialParams::WithDialogs(std::vector<TutorialDialogContainer> dialogs) {
    DialogContainers = std::move(dialogs);
    return *this;
}

TutorialParams& TutorialParams::WithPointerObject(Platform::Node* pointerObject) {
    PointerObject = Platform::NodeRef(pointerObject);
    return *this;
}

TutorialParams& TutorialParams::WithBlackout(TutorialBlackoutType type, bool overwrite) {
    // Without overwrite the first type that is not None wins and later calls change nothing. With
    // overwrite even None is stored, which clears the tint.
    if (BlackoutType == TutorialBlackoutType::None || overwrite) BlackoutType = type;
    return *this;
}

TutorialParams& TutorialParams::WithMask(bool show, bool /*smooth*/) {
    ShowMask = show;
    return *this;
}

// Sets the switch and the world position; the size and offset of the area keep the values they
// already had.
TutorialParams& TutorialParams::WithEmptyAreaMask(bool value, Platform::Vector3 position) {
    EmptyMaskArea = value;
    PositionEmptyArea = position;
    return *this;
}

// With value true and an empty path the overlay starts no walk, yet still treats the hand as a
// walking one: it stands on the target without gliding or pressing.
TutorialParams& TutorialParams::WithMovePointer(bool value,
                                                std::vector<Platform::Vector3> positions) {
    IsMovePointer = value;
    MovePositions = std::move(positions);
    return *this;
}

TutorialParams& TutorialParams::WithoutCopyObject(bool /*value*/) {
    DontCopyObject = true;
    return *this;
}

TutorialParams& TutorialParams::WithShowPointer(bool value) {
    ShowPointer = value;
    return *this;
}

TutorialParams& TutorialParams::WithClickOnPointer(bool value) {
    ClickOnPointer = value;
    return *this;
}

TutorialParams& TutorialParams::WithPointerOffset(Platform::Vector3 offset) {
    PointerOffset = offset;
    return *this;
}

TutorialParams& TutorialParams::WithPointerRotation(float rotation) {
    PointerRotation = rotation;
    return *this;
}

TutorialParams& TutorialParams::WithPointerScale(float scale) {
    PointerScale = scale;
    return *this;
}

TutorialParams& TutorialParams::WithShowDelay(float delay) {
    ShowDelay = delay;
    return *this;
}

// The strings are the keys of the stored data, so a renamed member has to keep its string.
// PointerObject is absent because it refers to a live node.
void TutorialParams::VisitFields(Platform::JsonFields& fields) {
    fields("DialogContainers", DialogContainers);
    fields("ShowPointer", ShowPointer);
    fields("PointerRotation", PointerRotation);
    fields("PointerOffset", PointerOffset);
    fields("PointerScale", PointerScale);
    fields("ClickOnPointer", ClickOnPointer);
    fields("IsSkipClick", IsSkipClick);
    fields("IsMovePointer", IsMovePointer);
    fields("MovePositions", MovePositions);
    fields("BlackoutType", BlackoutType);
    fields("ShowMask", ShowMask);
    fields("EmptyMaskArea", EmptyMaskArea);
    fields("OverrideMaskAreaSize", OverrideMaskAreaSize);
    fields("SizeEmptyArea", SizeEmptyArea);
    fields("EmptyMaskOffset", EmptyMaskOffset);
    fields("PositionEmptyArea", PositionEmptyArea);
    fields("SmoothMask", SmoothMask);
    fields("DontCopyObject", DontCopyObject);
    fields("PointerObjectScale", PointerObjectScale);
    fields("PointerScaleDuration", PointerScaleDuration);
    fields("PointerObjectOffset", PointerObjectOffset);
    fields("ShowDelay", ShowDelay);
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
