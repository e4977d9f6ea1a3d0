// The board's view moves and resizes through its rig: the main camera follows the rig at the
// end of each frame and is never moved by the board itself.

#include <gtest/gtest.h>

#include <memory>

#include "game/board/scene/cameras/CamerasController.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/VirtualCamera.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

class CamerasTest : public ::testing::Test {
protected:
    void SetUp() override {
        cameraNode_->MoveToScene(scene_);
        camera_ = &cameraNode_->AddComponent<Platform::Camera>();
        rigNode_->MoveToScene(scene_);
        rigNode_->GetTransform().SetPosition({1.0f, 0.0f, -10.0f});
        rig_ = &rigNode_->AddComponent<Platform::VirtualCamera>();
        rig_->camera = camera_;
        controllerNode_->MoveToScene(scene_);
        cameras_ = &controllerNode_->AddComponent<CamerasController>();
        cameras_->mainCamera = camera_;
        cameras_->virtualCamera = rig_;
        Platform::ContainerBuilder builder;
        // The controller gets the same TweenManager that Frame() updates, so a test drives its
        // moves by stepping frames.
        builder.RegisterInstance(tweens_);
        container_ = builder.Build();
        cameras_->Inject(*container_);
    }

    // One frame: tweens, then the rig at the frame's end.
    void Frame(double seconds) {
        // Tweens run first so that the tick brings the rig's new position to the camera in the
        // same frame; the other way round the camera would lag one frame behind.
        tweens_->Update(seconds, seconds);
        Platform::FrameTime time;
        time.deltaTime = seconds;
        time.unscaledDeltaTime = seconds;
        scenes_.Tick(time);
    }

    Platform::SceneManager scenes_;
    // Initialised from scenes_, so it must stay declared after it: members are built in
    // declaration order.
    Platform::Scene& scene_ = scenes_.CreateScene("Board");
    std::shared_ptr<Platform::Node> cameraNode_ = Platform::Node::Create("Main");
    std::shared_ptr<Platform::Node> rigNode_ = Platform::Node::Create("Rig");
    std::shared_ptr<Platform::Node> controllerNode_ = Platform::Node::Create("Cameras");
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<Platform::Container> container_;
    // These three pointers are borrowed from the nodes above, which own the components and must
    // outlive any use of them.
    Platform::Camera* camera_ = nullptr;
    Platform::VirtualCamera* rig_ = nullptr;
    CamerasController* cameras_ = nullptr;
};

TEST_F(CamerasTest, MovesGoUpAndDownThroughTheRigInAThirdOfASecond) {
    Platform::Task<> up = cameras_->MoveToTop();
    // Half of the 0.3 seconds covers half of the way: y goes from 0 to -2.7, so it is -1.35 here.
    Frame(0.15);
    EXPECT_FALSE(up.IsCompleted());
    EXPECT_NEAR(rigNode_->GetTransform().Position().y, -1.35f, 1e-4f) << "linear";
    Frame(0.15);
    EXPECT_TRUE(up.IsCompleted());
    EXPECT_FLOAT_EQ(rigNode_->GetTransform().Position().y, -2.7f);
    EXPECT_EQ(camera_->GetTransform().Position(), (Platform::Vector3{1.0f, -2.7f, -10.0f}))
        << "the camera follows the rig; x and z stay";

    Platform::Task<> back = cameras_->MoveToDefault();
    // The whole 0.3 seconds in a single step also completes the move, so its end does not depend
    // on the number of frames.
    Frame(0.3);
    EXPECT_TRUE(back.IsCompleted());
    EXPECT_FLOAT_EQ(camera_->GetTransform().Position().y, 0.0f);
}

TEST_F(CamerasTest, TheSizeIsTheLensAndReachesTheCameraAtOnce) {
    // No Frame() runs before the checks, so SetSize itself has to bring the size to both the rig
    // and the camera, whereas a position waits for the tick.
    cameras_->SetSize(9.5f);
    EXPECT_FLOAT_EQ(rig_->LensOrthographicSize(), 9.5f);
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 9.5f);
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests
