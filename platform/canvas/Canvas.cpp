#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/CanvasScaler.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/TreeVersion.h"

namespace Platform {

namespace {

bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(b));
}
bool Near(Vector2 a, Vector2 b) {
    return Near(a.x, b.x) && Near(a.y, b.y);
}

}  // namespace

const Canvas* Canvas::ParentCanvas() const {
    for (const Node* node = GetNode().Parent(); node != nullptr; node = node->Parent()) {
        if (const Canvas* canvas = node->GetComponent<Canvas>();
            canvas != nullptr && canvas->Enabled() && node->ActiveInHierarchy()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas() == nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* parent = root->ParentCanvas()) root = parent;
    return *root;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* canvas = this;
    while (!canvas->overrideSorting_) {
        const Canvas* parent = canvas->ParentCanvas();
        if (parent == nullptr) break;
        canvas = parent;
    }
    return canvas->sortingOrder_;
}

bool Canvas::FittedAlready(const ScreenMetrics& screen) const {
    if (fittedVersion_ == 0 || fittedVersion_ != TreeVersion::Current() || !(screen == screen_)) {
        return false;
    }
    if (fittedScaler_ != nullptr && fittedScaler_->Changes() != fittedScalerChanges_) return false;
    for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
        if (node->PlacementStamp() > fittedPlacements_) return false;
    }
    return true;
}

void Canvas::FitToScreen(const ScreenMetrics& screen) {
    if (FittedAlready(screen)) return;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    screen_ = screen;
    scaleFactor_ = scaler != nullptr && scaler->Enabled() ? scaler->ScaleFactorFor(screen) : 1.0f;
    Fit(screen);
    fittedVersion_ = TreeVersion::Current();
    fittedPlacements_ = Transform::Placements();
    fittedScaler_ = scaler;
    fittedScalerChanges_ = scaler != nullptr ? scaler->Changes() : 0;
}

void Canvas::Fit(const ScreenMetrics& screen) {
    RectTransform* rect = GetNode().GetRectTransform();
    if (rect == nullptr) return;
    const Vector2 size = screen.size / scaleFactor_;
    if (!Near(rect->AnchorMin(), Vector2::Zero())) rect->SetAnchorMin(Vector2::Zero());
    if (!Near(rect->AnchorMax(), Vector2::Zero())) rect->SetAnchorMax(Vector2::Zero());
    if (!Near(rect->Pivot(), Vector2::Half())) rect->SetPivot(Vector2::Half());
    if (!Near(rect->SizeDelta(), size)) rect->SetSizeDelta(size);
    if (rect->LocalRotation() != 0.0f) rect->SetLocalRotation(0.0f);

    // A canvas may sit below plain nodes (a system's root object): undo their placement.
    Vector3 parentScale = Vector3::One();
    if (const Node* parent = GetNode().Parent()) parentScale = parent->GetTransform().LossyScale();
    const Vector3 scale{parentScale.x != 0.0f ? scaleFactor_ / parentScale.x : scaleFactor_,
                        parentScale.y != 0.0f ? scaleFactor_ / parentScale.y : scaleFactor_, 1.0f};
    const Vector3 current = rect->LocalScale();
    if (!Near(current.x, scale.x) || !Near(current.y, scale.y)) rect->SetLocalScale(scale);
    const Vector3 centre(screen.size * 0.5f, rect->Position().z);
    const Vector3 position = rect->Position();
    if (!Near(position.x, centre.x) || !Near(position.y, centre.y)) rect->SetPosition(centre);
}

}  // namespace Platform
