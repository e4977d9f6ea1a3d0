#pragma once
// A screen-space canvas: the root of a UI tree drawn over the world, in screen points (pixels,
// y up), so world corners of its rects are screen positions. A root canvas is fitted to the
// screen once a frame by the canvas renderer: its rect takes the screen's size in canvas units
// and its scale the scaler's factor (CanvasScaler on the same node, else 1).
//
// Canvases draw by sorting order, lowest first (equal orders keep scene and hierarchy order);
// inside one, graphics draw in hierarchy order. A canvas below another draws in its parent's
// place unless it overrides sorting, in which case it draws at its own order. Only the
// screen-overlay mode exists; no canvas is drawn by a camera or placed in the world.

#include <cstdint>

#include "platform/canvas/ScreenMetrics.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace Platform {

class CanvasScaler;

class Canvas final : public Component {
    BUNKER_TYPE("Platform", Canvas, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        fields("sortingOrder", sortingOrder_)("overrideSorting", overrideSorting_);
    }

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }

    // No enabled canvas on an ancestor active in the hierarchy.
    bool IsRootCanvas() const;
    // The root canvas this one belongs to (itself for a root).
    const Canvas& RootCanvas() const;
    // The sorting order this canvas's graphics draw at: its own when it is a root or overrides
    // sorting, else its parent canvas's.
    int EffectiveSortingOrder() const;

    // Pixels per canvas unit, and the screen, as of the root's last fitting.
    float ScaleFactor() const { return RootCanvas().scaleFactor_; }
    const ScreenMetrics& Screen() const { return RootCanvas().screen_; }

    // Places a root canvas over the screen. Changes only what differs, so a steady screen
    // leaves its layout clean; with the screen, the scale and the tree as they were, and no
    // node from here up placed anew since, there is nothing to look at.
    void FitToScreen(const ScreenMetrics& screen);

private:
    const Canvas* ParentCanvas() const;
    bool FittedAlready(const ScreenMetrics& screen) const;
    void Fit(const ScreenMetrics& screen);

    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    ScreenMetrics screen_;
    // The tree's version, the placement count and the scaler with its count of changes right
    // after the last fitting (none at version 0). The tree's version keeps the scaler alive.
    std::uint64_t fittedVersion_ = 0;
    std::uint64_t fittedPlacements_ = 0;
    const CanvasScaler* fittedScaler_ = nullptr;
    std::uint64_t fittedScalerChanges_ = 0;
};

}  // namespace Platform
