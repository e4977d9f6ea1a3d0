#pragma once
// A live scene for widget tests: a hand-driven loop, scene ticks and tweens each frame, and a
// container with the tween manager (and whatever a test adds) to inject widgets from.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/SceneFrames.h"

namespace WidgetsTests {

class WidgetWorld : public TestSupport::LoopTest {
protected:
    static constexpr double kFrame = 1.0 / 32.0;

    WidgetWorld() { scene_ = &scenes_.CreateScene("Widgets"); }

    void Build(const std::function<void(Platform::ContainerBuilder&)>& extra = {}) {
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(tweens_);
        if (extra) extra(builder);
        container_ = builder.Build();
    }

    // A root node of the scene with one component, injected.
    template <class T>
    T& Make(const char* name) {
        std::shared_ptr<Platform::Node> node =
            Platform::Node::Create(name, Platform::TransformKind::Rect);
        node->MoveToScene(*scene_);
        T& component = node->AddComponent<T>();
        if (!container_) Build();
        component.Inject(*container_);
        return component;
    }

    void Tick(double seconds = kFrame) { frames_.Frame(seconds); }
    void Seconds(double seconds) { frames_.Seconds(seconds, kFrame); }

    Platform::SceneManager scenes_;
    Platform::Scene* scene_ = nullptr;
    std::shared_ptr<Platform::TweenManager> tweens_ = std::make_shared<Platform::TweenManager>();
    std::shared_ptr<Platform::Container> container_;
    TestSupport::SceneFrames frames_{loop_, scenes_, *tweens_};
};

}  // namespace WidgetsTests
