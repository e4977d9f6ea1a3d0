#pragma once
// Lays out a tree of layout groups, size fitters and layout elements. A rebuild of a root
// runs four passes over its active rect-transform subtree: horizontal input (children before
// parents), horizontal placement (parents before children, size fitters of a node before
// its groups), vertical input, vertical placement; then the subtree's layout-dirty marks are
// cleared.
//
// Rebuilds are deferred: changes mark a rect dirty and the scene manager's layout pass (after
// every LateUpdate) calls the layout components of dirty nodes, which rebuild from their
// layout root once. ForceRebuildLayoutImmediate is for code that needs the sizes now.

namespace Platform {

class Node;
class RectTransform;

class LayoutRebuilder {
public:
    // The rect, or its highest ancestor reached through parents that run a layout group.
    static RectTransform& FindLayoutRoot(RectTransform& rect);
    // Marks the rect's layout root for the next layout pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Lays out the rect's subtree at once, the rect as its root.
    static void ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect); }
    static void Rebuild(RectTransform& root);

    static bool HasRunningLayoutGroup(const Node& node);
};

}  // namespace Platform
