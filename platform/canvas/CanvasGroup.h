#pragma once
// A group setting over a node's subtree: alpha multiplies down through nested groups, and
// interactable and blocks-raycasts are each ANDed down, so a child group can only narrow
// what its parents allow. A group that ignores parent groups starts the chain anew. A
// disabled group has no effect.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Node;

struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    bool operator==(const GroupState&) const = default;
};

class CanvasGroup final : public Component {
    BUNKER_TYPE("Platform", CanvasGroup, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override;

    float Alpha() const { return alpha_; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value);

    // The state below this group, given the state above it.
    GroupState Apply(const GroupState& above) const;
    // What every enabled group on the node and its ancestors makes of it.
    static GroupState StateOf(const Node& node);
    // StateOf(node).interactable, asked each frame by every control.
    static bool InteractableAt(const Node& node);
    // Moves with every change of what InteractableAt reads of a group (its flags, as set or
    // as fields are written); together with the tree's version it tells when an answer of
    // InteractableAt may differ from the last.
    static std::uint64_t InteractableChanges();

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace Platform
