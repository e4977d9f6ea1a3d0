// Pooled board effects: each event takes its own effect, placed at the slot and scaled by it;
// an effect goes back once its particles' duration (in whole milliseconds of game time) has
// passed, and the next events reuse it.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/board/scene/effects/BaseEffectsController.h"
#include "platform/canvas/ParticleSystem.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board::Tests {
namespace {

// Subscribe() hands back an empty Disposable, so no game event starts an effect here and each one
// comes from a PlayAt call in a test.
class HandEffects final : public BaseEffectsController {
    BUNKER_TYPE("Tarnwell.Game.Board.Tests", HandEffects, "Tests")

protected:
    Platform::Disposable Subscribe() override { return {}; }
};

class EffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = Platform::Node::Create("Effects");
        effects_ = &root_->AddComponent<HandEffects>();
        std::shared_ptr<Platform::Node> effect = Platform::Node::Create("Effect");
        auto& particles = effect->AddComponent<Platform::ParticleSystem>();
        // 1.25 has an exact binary form, so it converts to 1250 milliseconds without rounding.
        particles.SetDuration(1.25f);
        effect->AddComponent<EffectController>().particleSystem = &particles;
        for (int i = 0; i < 3; ++i) {
            std::shared_ptr<Platform::Node> spark = Platform::Node::Create("Spark");
            spark->AddComponent<Platform::SpriteRenderer>();
            spark->GetTransform().SetLocalPosition({0.5f * static_cast<float>(i), 0.5f, 0.0f});
            spark->SetActive(false);
            spark->SetParent(effect.get(), false);
        }
        // A scale other than 1 shows that the slot's scale is multiplied in and does not replace
        // this one: 2 x 0.5 = 1 and 2 x 0.75 = 1.5, where replacing would give 0.5 and 0.75.
        effect->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        effect->SetParent(root_.get(), false);
        effect->SetActive(false);
        effects_->effectController = effect->GetComponent<EffectController>();
        slot_ = Platform::Node::Create("Slot");
        slot_->GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
        slot_->GetTransform().SetLocalScale({0.5f, 0.75f, 1.0f});
    }

    // Finds the running effects by walking the direct children of root_, independently of the
    // controller's own count. An effect under another parent would be missed here and would get no
    // time from Advance().
    std::vector<EffectController*> Playing() const {
        std::vector<EffectController*> playing;
        for (std::size_t i = 0; i < root_->ChildCount(); ++i) {
            auto* effect = root_->Child(i).GetComponent<EffectController>();
            if (effect != nullptr && effect->IsPlaying()) playing.push_back(effect);
        }
        return playing;
    }

    void Advance(double seconds) {
        // Playing() returns its own list, so an effect that finishes and goes back during the loop
        // does not disturb the iteration.
        for (EffectController* effect : Playing()) effect->Advance(seconds);
    }

    std::shared_ptr<Platform::Node> root_;
    HandEffects* effects_ = nullptr;
    std::shared_ptr<Platform::Node> slot_;
};

TEST_F(EffectsTest, EachEventPlaysItsOwnEffectAtTheSlotScaledByIt) {
    effects_->PlayAt(slot_->GetTransform());
    // No time passes between the two calls, so the first effect is still busy and cannot be
    // reused.
    effects_->PlayAt(slot_->GetTransform());
    const std::vector<EffectController*> playing = Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_NE(playing[0], playing[1]);
    for (EffectController* effect : playing) {
        const Platform::Transform& transform = effect->GetNode().GetTransform();
        EXPECT_EQ(transform.Position(), (Platform::Vector3{3.0f, 4.0f, 0.0f}));
        EXPECT_EQ(transform.LocalScale(), (Platform::Vector3{1.0f, 1.5f, 1.0f}));
        EXPECT_TRUE(effect->GetNode().ActiveSelf());
        EXPECT_TRUE(effect->particleSystem->IsPlaying());
    }
    EXPECT_EQ(effects_->Playing(), 2u);
}

TEST_F(EffectsTest, AnEffectGoesBackAfterItsDurationAndIsReused) {
    effects_->PlayAt(slot_->GetTransform());
    EffectController* effect = Playing().at(0);
    int completed = 0;
    auto subscription = effect->OnComplete().Subscribe([&completed] { ++completed; });
    // 1249 of the 1250 milliseconds leave the effect playing, and the one added below ends it.
    // Completions are counted rather than flagged, so a repeated signal would show as well.
    Advance(1.249);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(completed, 0);
    Advance(0.001);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(effect->GetNode().ActiveSelf());
    EXPECT_EQ(effects_->Playing(), 0u);

    // Each round runs the full 1.25 seconds before the next begins, so the effect is free again
    // every time: four plays in all, with Created() still at 1.
    for (int round = 0; round < 3; ++round) {
        effects_->PlayAt(slot_->GetTransform());
        Advance(1.25);
    }
    EXPECT_EQ(effects_->Created(), 1u);
    EXPECT_EQ(effects_->Playing(), 0u);
}

}  // namespace
}  // namespace Tarnwell::Game::Board::Tests
