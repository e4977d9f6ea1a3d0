#include "platform/engine/layout/LayoutRebuilder.h"

#include <memory>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/ILayoutElement.h"
#include "platform/engine/layout/LayoutGroup.h"

namespace Platform {

namespace {

template <class T>
void RunningComponents(Node& node, std::vector<T*>& out) {
    out.clear();
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (T* found = ComponentCast<T>(&component)) out.push_back(found);
    }
}

bool Takes(const Node& node) {
    return node.ActiveInHierarchy() && node.GetRectTransform() != nullptr;
}

void CalculateInputs(Node& node, bool horizontal) {
    if (!Takes(node)) return;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CalculateInputs(node.Child(i), horizontal);
    std::vector<ILayoutElement*> elements;
    RunningComponents(node, elements);
    for (ILayoutElement* element : elements) {
        if (horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

void Place(Node& node, bool horizontal) {
    if (!Takes(node)) return;
    std::shared_ptr<Node> keep = node.shared_from_this();
    std::vector<ILayoutAxisController*> controllers;
    RunningComponents(node, controllers);
    for (bool self : {true, false}) {
        for (ILayoutAxisController* controller : controllers) {
            if (controller->ControlsSelf() != self) continue;
            if (horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Place(node.Child(i), horizontal);
}

void ClearDirty(Node& node) {
    RectTransform* rect = node.GetRectTransform();
    if (rect == nullptr) return;
    rect->ClearLayoutDirty();
    for (std::size_t i = 0; i < node.ChildCount(); ++i) ClearDirty(node.Child(i));
}

}  // namespace

bool LayoutRebuilder::HasRunningLayoutGroup(const Node& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (component.IsActiveAndEnabled() && ComponentCast<LayoutGroup>(&component) != nullptr)
            return true;
    }
    return false;
}

RectTransform& LayoutRebuilder::FindLayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    for (Node* parent = rect.GetNode().Parent(); parent != nullptr; parent = parent->Parent()) {
        RectTransform* parentRect = parent->GetRectTransform();
        if (parentRect == nullptr || !HasRunningLayoutGroup(*parent)) break;
        root = parentRect;
    }
    return *root;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    FindLayoutRoot(rect).MarkLayoutDirty();
}

void LayoutRebuilder::Rebuild(RectTransform& root) {
    Node& node = root.GetNode();
    std::shared_ptr<Node> keep = node.shared_from_this();
    CalculateInputs(node, true);
    Place(node, true);
    CalculateInputs(node, false);
    Place(node, false);
    // What the passes set marked the subtree again; it is laid out now.
    ClearDirty(node);
}

}  // namespace Platform
