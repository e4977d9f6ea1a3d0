#include "platform/canvas/CanvasGroup.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "platform/engine/Node.h"

namespace Platform {

namespace {

std::atomic<std::uint64_t> interactableChanges{0};

void NoteInteractableChange() {
    interactableChanges.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void CanvasGroup::VisitFields(FieldVisitor& fields) {
    fields("alpha", alpha_)("interactable", interactable_)("blocksRaycasts", blocksRaycasts_);
    fields("ignoreParentGroups", ignoreParentGroups_);
    // The visit may have written them.
    NoteInteractableChange();
}

void CanvasGroup::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    NoteInteractableChange();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    if (ignoreParentGroups_ == value) return;
    ignoreParentGroups_ = value;
    NoteInteractableChange();
}

std::uint64_t CanvasGroup::InteractableChanges() {
    return interactableChanges.load(std::memory_order_relaxed);
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

GroupState CanvasGroup::Apply(const GroupState& above) const {
    const GroupState base = ignoreParentGroups_ ? GroupState{} : above;
    return GroupState{base.alpha * std::clamp(alpha_, 0.0f, 1.0f),
                      base.interactable && interactable_, base.blocksRaycasts && blocksRaycasts_};
}

GroupState CanvasGroup::StateOf(const Node& node) {
    // Applied from the outermost group in, stopping the walk up at a group that ignores its
    // parents.
    std::vector<const CanvasGroup*> groups;
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        groups.push_back(group);
        if (group->ignoreParentGroups_) break;
    }
    GroupState state;
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) state = (*it)->Apply(state);
    return state;
}

bool CanvasGroup::InteractableAt(const Node& node) {
    for (const Node* at = &node; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->Enabled()) continue;
        if (!group->interactable_) return false;
        if (group->ignoreParentGroups_) break;
    }
    return true;
}

}  // namespace Platform
