#include <gtest/gtest.h>

#include "platform/canvas/Camera.h"
#include "platform/canvas/VirtualCamera.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "ui/widgets/OrthographicScaler.h"
#include "ui/widgets/ScaleSetup.h"
#include "ui/widgets/VirtualCameraOrthographicScaler.h"

namespace WidgetsTests {
namespace {

using namespace ZazeZode::UI;

class OrthographicScalerTest : public ::testing::Test {
protected:
    OrthographicScaler& MakeScaler(float width, float height, float dpi) {
        node_->MoveToScene(scene_);
        camera_ = &node_->AddComponent<Platform::Camera>();
        node_->SetActive(false);
        auto& scaler = node_->AddComponent<OrthographicScaler>();
        Platform::ScreenMetrics screen;
        screen.size = {width, height};
        screen.dpi = dpi;
        scaler.SetScreen(screen);
        return scaler;
    }
    Platform::SceneManager scenes_;
    Platform::Scene& scene_ = scenes_.CreateScene("Cameras");
    std::shared_ptr<Platform::Node> node_ = Platform::Node::Create("Camera");
    Platform::Camera* camera_ = nullptr;
};

TEST_F(OrthographicScalerTest, ConstantPixelSizeShowsHalfTheScreenHeight) {
    OrthographicScaler& scaler = MakeScaler(1080.0F, 1920.0F, 96.0F);
    node_->SetActive(true);
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 960.0F);
    EXPECT_FLOAT_EQ(scaler.ScreenScale(), 100.0F);
    EXPECT_FLOAT_EQ(node_->GetTransform().LocalPosition().x, 5.4F) << "centred on the screen";
    node_->SetActive(false);
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 960.0F) << "size 1 when disabled";
}

TEST_F(OrthographicScalerTest, PhysicalSizeFallsBackToTheDefaultDensity) {
    OrthographicScaler& scaler = MakeScaler(1080.0F, 1920.0F, 0.0F);
    scaler.m_UiScaleMode = OrthographicScaler::ScaleMode::ConstantPhysicalSize;
    scaler.m_CenterizePosition = false;
    node_->SetActive(true);
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 1920.0F / (2.0F * 96.0F / 72.0F));
    EXPECT_FLOAT_EQ(scaler.ScreenScale(), (96.0F / 72.0F) * 72.0F * 100.0F / 96.0F);
}

TEST_F(OrthographicScalerTest, ScaleWithScreenSizeMatchesTheCanvasRule) {
    OrthographicScaler& scaler = MakeScaler(540.0F, 1920.0F, 96.0F);
    scaler.m_UiScaleMode = OrthographicScaler::ScaleMode::ScaleWithScreenSize;
    scaler.m_ReferenceResolution = {1080.0F, 1920.0F};
    scaler.m_MatchWidthOrHeight = 0.0F;
    node_->SetActive(true);
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 1920.0F);
}

// On a rig the size factor is the lens size itself; the rig hands it to its camera, and
// stands it where the rig stands, at the end of the frame.
TEST_F(OrthographicScalerTest, OnARigTheFactorIsTheLensSize) {
    node_->MoveToScene(scene_);
    camera_ = &node_->AddComponent<Platform::Camera>();
    std::shared_ptr<Platform::Node> rigNode = Platform::Node::Create("Rig");
    rigNode->MoveToScene(scene_);
    rigNode->SetActive(false);
    auto& rig = rigNode->AddComponent<Platform::VirtualCamera>();
    rig.camera = camera_;
    auto& scaler = rigNode->AddComponent<VirtualCameraOrthographicScaler>();
    Platform::ScreenMetrics screen;
    screen.size = {1080.0F, 1920.0F};
    scaler.SetScreen(screen);
    scaler.m_ScaleFactor = 4.0F;
    rigNode->SetActive(true);
    EXPECT_FLOAT_EQ(rig.LensOrthographicSize(), 4.0F);
    EXPECT_FLOAT_EQ(scaler.ScreenScale(), 400.0F);
    EXPECT_FLOAT_EQ(rigNode->GetTransform().LocalPosition().y, 1920.0F / 800.0F) << "centred";

    scaler.m_ScaleFactor = 6.0F;
    scenes_.Tick(Platform::FrameTime{});
    EXPECT_FLOAT_EQ(camera_->OrthographicSize(), 6.0F);
    EXPECT_EQ(node_->GetTransform().Position(), rigNode->GetTransform().Position());

    scaler.SetEnabled(false);
    EXPECT_FLOAT_EQ(rig.LensOrthographicSize(), 1.0F) << "size 1 when disabled";
}

TEST_F(OrthographicScalerTest, WithoutARigTheScalerDoesNothing) {
    node_->MoveToScene(scene_);
    auto& scaler = node_->AddComponent<VirtualCameraOrthographicScaler>();
    scaler.m_ScaleFactor = 3.0F;
    scaler.Handle();
    EXPECT_FLOAT_EQ(scaler.ScreenScale(), 100.0F);
}

TEST(ScaleSetupTest, WritesTheMatchValueThenRemovesItself) {
    Platform::SceneManager scenes;
    Platform::Scene& scene = scenes.CreateScene("Setup");
    Platform::ContainerBuilder builder;
    ScalerConfig config;
    config.LessMatchValue = 0.25F;
    builder.RegisterInstance(
        std::make_shared<ScalePreferences>(config, Platform::Vector2{1080.0F, 2340.0F}));
    std::shared_ptr<Platform::Container> container = builder.Build();

    std::shared_ptr<Platform::Node> both = Platform::Node::Create("Both");
    both->AddComponent<OrthographicScaler>();
    both->AddComponent<ScaleSetup>();
    std::shared_ptr<Platform::Node> bare = Platform::Node::Create("Bare");
    bare->AddComponent<ScaleSetup>();
    for (Platform::Node* original : {both.get(), bare.get()}) {
        Platform::InstantiateParams params;
        params.scene = &scene;
        params.resolver = container.get();
        Platform::Node& copy = Platform::Instantiate(*original, params);
        EXPECT_EQ(copy.GetComponent<ScaleSetup>(), nullptr) << copy.Name();
        if (auto* scaler = copy.GetComponent<OrthographicScaler>()) {
            EXPECT_FLOAT_EQ(scaler->m_MatchWidthOrHeight, 0.25F);
        }
    }
}

}  // namespace
}  // namespace WidgetsTests
