#include "platform/engine/Component.h"

#include <atomic>

#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TreeVersion.h"

namespace Platform {

namespace {

std::atomic<std::uint64_t> idleMarks{0};

}  // namespace

Transform& Component::GetTransform() const {
    return node_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (!CanDisable() || destroyed_ || enabled_ == enabled) return;
    enabled_ = enabled;
    // Walks read the flag of components that do not run too (a group over an inactive node).
    TreeVersion::Bump();
    Refresh();
}

void Component::Refresh() {
    if (destroyed_ || node_ == nullptr) return;
    std::shared_ptr<Component> keep = shared_from_this();
    if (!awoken_ && node_->ActiveInHierarchy()) {
        awoken_ = true;
        Awake();
        if (destroyed_) return;
    }
    // Recomputed after Awake, which may have switched the node or this component off.
    const bool running = enabled_ && awoken_ && node_->ActiveInHierarchy();
    if (running && !enabledState_) {
        enabledState_ = true;
        TreeVersion::Bump();
        OnEnable();
    } else if (!running && enabledState_) {
        enabledState_ = false;
        TreeVersion::Bump();
        OnDisable();
    }
}

void Component::Update(const FrameTime& /*time*/) {
    MarkIdle(IdleUpdate);
}

void Component::LateUpdate(const FrameTime& /*time*/) {
    MarkIdle(IdleLateUpdate);
}

void Component::FixedUpdate(double /*stepSeconds*/) {
    MarkIdle(IdleFixedUpdate);
}

void Component::MarkIdle(Idle phase) {
    if (IsIdle(phase)) return;
    idle_ = static_cast<std::uint8_t>(idle_ | phase);
    idleMarks.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t Component::IdleMarks() {
    return idleMarks.load(std::memory_order_relaxed);
}

void Component::RunStart() {
    if (started_ || !enabledState_) return;
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    std::shared_ptr<Component> keep = shared_from_this();
    if (enabledState_) {
        enabledState_ = false;
        TreeVersion::Bump();
        OnDisable();
    }
    destroyed_ = true;
    if (awoken_) OnDestroy();
}

}  // namespace Platform
