#pragma once
// A tween manager driven by hand, nodes to animate and a recorder of callbacks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"

namespace TweenTests {

class TweenTest : public ::testing::Test {
protected:
    static constexpr double frame = 0.25;  // exact in binary

    void Frame(double seconds = frame) { tweens_.Update(seconds, seconds); }
    void Frames(int count, double seconds = frame) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }
    std::function<void()> Record(std::string event) {
        return [this, event] { events_.push_back(event); };
    }
    Platform::Transform& Transform() { return node_->GetTransform(); }

    Platform::TweenManager tweens_;
    std::shared_ptr<Platform::Node> node_ = Platform::Node::Create("Animated");
    std::vector<std::string> events_;
    float value_ = 0.0f;
};

// Records how an awaited tween ended.
inline Platform::Task<void> AwaitTween(std::shared_ptr<Platform::Tween> tween,
                                       std::shared_ptr<std::vector<std::string>> log) {
    const bool completed = co_await tween->AwaitEnd();
    log->push_back(completed ? "completed" : "killed");
}

}  // namespace TweenTests
