#pragma once

#include <memory>

#include "platform/async/Task.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/VirtualCamera.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/types/TypeName.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::Board {

// The board's cameras: the main camera that draws the board, and the rig that drives it (the
// virtual camera: moving it moves the view; its lens is the main camera's size). The main
// camera's own transform and size are the rig's to set. Moves go vertically only, in 0.3 s,
// linear; without a rig the view does not move.
class CamerasController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", CamerasController, "Tarnwell.Runtime")

public:
    static constexpr double MoveDuration = 0.3;

    Platform::ComponentRef<Platform::Camera> mainCamera;
    Platform::ComponentRef<Platform::VirtualCamera> virtualCamera;
    // World y of the raised view.
    float topPosition = -2.7f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Camera* MainCamera() const { return mainCamera.Get(); }
    // The rig's lens, handed to the main camera at once (the main camera's own size without a
    // rig).
    void SetSize(float size);
    Platform::Task<> MoveToPoint(Platform::Vector3 point);
    Platform::Task<> MoveTo(float x, float y);
    Platform::Task<> MoveToDefault();
    Platform::Task<> MoveToTop();

private:
    Platform::Transform* Rig() const;

    std::shared_ptr<Platform::TweenManager> tweens_;
};

}  // namespace Tarnwell::Game::Board
