/*
 * Sets the camera's size and slides it vertically between board positions. The virtual camera is
 * the preferred target: it alone is moved, and the main camera is resized only when there is no
 * virtual one. MoveToDefault and MoveToTop reduce to MoveTo, which ends in MoveToPoint.
 */
#include "game/board/scene/cameras/CamerasController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

void CamerasController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("mainCamera", mainCamera);
    fields("virtualCamera", virtualCamera)("topPosition", topPosition);
}

void CamerasController::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

Platform::Transform* CamerasController::Rig() const {
    Platform::VirtualCamera* rig = virtualCamera.Get();
    return rig != nullptr ? &rig->GetTransform() : nullptr;
}

void CamerasController::SetSize(float size) {
    if (Platform::VirtualCamera* rig = virtualCamera.Get()) {
        rig->SetLensOrthographicSize(size);
        // Conversions made before the frame ends see the new size.
        if (rig->IsActiveAndEnabled()) rig->Drive();
        return;
    }
    if (Platform::Camera* camera = mainCamera.Get()) camera->SetOrthographicSize(size);
}

// Only point.y is used, as a local height. A rig at local (1, 2, -10) sent to (3, 5, 0) ends at
// (1, 5, -10). Without a tween manager it jumps there at once.
Platform::Task<> CamerasController::MoveToPoint(Platform::Vector3 point) {
    Platform::Transform* rig = Rig();
    if (rig == nullptr) co_return;
    Platform::Vector3 target = rig->LocalPosition();
    target.y = point.y;
    if (!tweens_) {
        rig->SetLocalPosition(target);
        co_return;
    }
    std::shared_ptr<Platform::Tween> tween = tweens_->LocalMoveTo(*rig, target, MoveDuration);
    tween->SetEase(Platform::Ease::Linear);
    co_await tween->AwaitEnd();
}

Platform::Task<> CamerasController::MoveTo(float x, float y) {
    Platform::Transform* rig = Rig();
    // Completes the vector only; MoveToPoint ignores both x and z.
    const float z = rig != nullptr ? rig->Position().z : 0.0f;
    co_await MoveToPoint({x, y, z});
}

Platform::Task<> CamerasController::MoveToDefault() {
    co_await MoveTo(0.0f, 0.0f);
}

Platform::Task<> CamerasController::MoveToTop() {
    co_await MoveTo(0.0f, topPosition);
}

}  // namespace Tarnwell::Game::Board
