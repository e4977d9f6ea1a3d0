#include "platform/canvas/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace Platform {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float At(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance that grows with the distance past the edge, never reaching the view's size.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0.0f)) return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0.0f;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
    if (RectTransform* viewport = viewport_.Get()) return viewport;
    return GetNode().GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* view = ViewRect();
    if (view == nullptr) return {};
    const Rect rect = view->GetRect();
    return {{rect.x, rect.y}, rect.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = ViewRect();
    if (content == nullptr || view == nullptr) return {};
    Bounds bounds{{INFINITY, INFINITY}, {-INFINITY, -INFINITY}};
    for (const Vector3& corner : content->GetWorldCorners()) {
        Vector2 local;
        if (!view->WorldToLocalPoint({corner.x, corner.y}, local)) return {};
        bounds.min = {std::min(bounds.min.x, local.x), std::min(bounds.min.y, local.y)};
        bounds.max = {std::max(bounds.max.x, local.x), std::max(bounds.max.y, local.y)};
    }
    // Smaller content sits in the view as its pivot places it.
    const Bounds viewBounds = ViewBounds();
    const Vector2 excess = viewBounds.Size() - bounds.Size();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        if (At(excess, axis) > 0.0f) {
            At(bounds.min, axis) -= At(excess, axis) * At(pivot, axis);
            At(bounds.max, axis) += At(excess, axis) * (1.0f - At(pivot, axis));
        }
    }
    return bounds;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == ScrollMovementType::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const bool allowed[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!allowed[axis]) continue;
        const float min = At(content.min, axis) + At(delta, axis);
        const float max = At(content.max, axis) + At(delta, axis);
        if (min > At(view.min, axis)) {
            At(offset, axis) = At(view.min, axis) - min;
        } else if (max < At(view.max, axis)) {
            At(offset, axis) = At(view.max, axis) - max;
        }
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const Vector2 current = content->AnchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return;
    if (position != current) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vector2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = At(content.Size(), axis) - At(view.Size(), axis);
        if (hidden <= 0.0f) {
            At(result, axis) = At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
        } else {
            At(result, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(value.x, 0);
    SetNormalizedAxis(value.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = content_.Get();
    if (content == nullptr || !std::isfinite(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = std::max(0.0f, At(bounds.Size(), axis) - At(view.Size(), axis));
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vector2 position = content->AnchoredPosition();
    At(position, axis) += wantedMin - At(bounds.min, axis);
    // Only the one axis moves, whatever the drag axes allow.
    if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
    At(velocity_, axis) = 0.0f;
}

std::optional<Vector2> ScrollRect::ViewLocal(Vector2 screenPoint) const {
    const RectTransform* view = ViewRect();
    Vector2 local;
    if (view == nullptr || !view->WorldToLocalPoint(screenPoint, local)) return std::nullopt;
    return local;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*data*/) {
    velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    const std::optional<Vector2> local = ViewLocal(data.position);
    if (content == nullptr || !local) return;
    pointerStartLocal_ = *local;
    contentStartPosition_ = content->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = content_.Get();
    const std::optional<Vector2> local = ViewLocal(data.position);
    if (!dragging_ || content == nullptr || !local) return;
    Vector2 position = contentStartPosition_ + (*local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content->AnchoredPosition());
    position += offset;
    if (movementType_ == ScrollMovementType::Elastic) {
        const Vector2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (At(offset, axis) != 0.0f) {
                At(position, axis) -= RubberDelta(At(offset, axis), At(viewSize, axis));
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& /*data*/) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
    previous_.reset();
}

void ScrollRect::LateUpdate(const FrameTime& time) {
    RectTransform* content = content_.Get();
    if (content == nullptr) return;
    const float dt = static_cast<float>(time.unscaledDeltaTime);
    if (dt > 0.0f) {
        const Vector2 offset = CalculateOffset(Vector2::Zero());
        if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
            Vector2 position = content->AnchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& speed = At(velocity_, axis);
                if (movementType_ == ScrollMovementType::Elastic && At(offset, axis) != 0.0f) {
                    At(position, axis) =
                        SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed,
                                   elasticity_, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                } else if (inertia_) {
                    speed *= std::pow(decelerationRate_, dt);
                    if (std::fabs(speed) < 1.0f) speed = 0.0f;
                    At(position, axis) += speed * dt;
                } else {
                    speed = 0.0f;
                }
            }
            if (movementType_ == ScrollMovementType::Clamped) {
                const Vector2 clamp = CalculateOffset(position - content->AnchoredPosition());
                position += clamp;
                for (int axis = 0; axis < 2; ++axis) {
                    if (At(clamp, axis) != 0.0f) At(velocity_, axis) = 0.0f;
                }
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_ && previous_) {
            const Vector2 moved = (content->AnchoredPosition() - previous_->position) / dt;
            velocity_ =
                Vector2::Lerp(velocity_, moved, Vector2::One() * std::min(1.0f, dt * 10.0f));
        }
    }
    const Previous now{content->AnchoredPosition(), ContentBounds(), ViewBounds()};
    const bool changed =
        previous_ && (now.position != previous_->position || !(now.content == previous_->content) ||
                      !(now.view == previous_->view));
    previous_ = now;
    if (changed) onValueChanged_.OnNext(NormalizedPosition());
}

}  // namespace Platform
