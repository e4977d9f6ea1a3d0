#include <gtest/gtest.h>

#include "common/extensions/RendererPropertyExtensions.h"
#include "platform/engine/Node.h"
#include "platform/engine/Renderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace ZazeZode::Common {
namespace {

using Platform::ColorF;

class Glow final : public Platform::Component, public Platform::Renderer {};

TEST(RendererPropertyExtensionsTest, SetsOneNamedValueAndKeepsTheRestOfTheBlock) {
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Node");
    Glow& glow = node->AddComponent<Glow>();
    // Unset properties read as what the drawing uses without them.
    EXPECT_EQ(RendererPropertyExtensions::GetColor(glow, "_Color"), ColorF::White());
    EXPECT_EQ(RendererPropertyExtensions::GetColor(glow, "_Other"), ColorF::Clear());
    EXPECT_EQ(RendererPropertyExtensions::GetFloat(glow, "_Alpha"), 1.0f);

    RendererPropertyExtensions::SetColor(glow, "_Color", ColorF(1, 0, 0, 1));
    RendererPropertyExtensions::SetFloat(glow, "_Alpha", 0.25f);
    RendererPropertyExtensions::SetColor(glow, "_Color", ColorF(0, 1, 0, 1));
    Platform::MaterialPropertyBlock block;
    glow.GetPropertyBlock(block);
    EXPECT_EQ(block.FindColor("_Color"), ColorF(0, 1, 0, 1));
    EXPECT_EQ(block.FindFloat("_Alpha"), 0.25f);
    EXPECT_EQ(RendererPropertyExtensions::GetColor(glow, "_Color"), ColorF(0, 1, 0, 1));
}

TEST(RendererPropertyExtensionsTest, TweensRunFromTheCurrentValueAndDieWithTheRenderer) {
    Platform::TweenManager tweens;
    std::shared_ptr<Platform::Node> node = Platform::Node::Create("Node");
    Glow& glow = node->AddComponent<Glow>();
    RendererPropertyExtensions::SetFloat(glow, "_Alpha", 0.2f);
    RendererPropertyExtensions::DOFloat(tweens, glow, 1.0f, "_Alpha", 1.0)
        ->SetEase(Platform::Ease::Linear);
    RendererPropertyExtensions::DOColor(tweens, glow, ColorF(0, 0, 0, 1), "_Color", 1.0)
        ->SetEase(Platform::Ease::Linear);
    tweens.Update(0.0, 0.0);  // start
    tweens.Update(0.5, 0.5);
    EXPECT_NEAR(RendererPropertyExtensions::GetFloat(glow, "_Alpha"), 0.6f, 1e-5f);
    const ColorF half = RendererPropertyExtensions::GetColor(glow, "_Color");
    EXPECT_NEAR(half.r, 0.5f, 1e-5f);
    EXPECT_NEAR(half.a, 1.0f, 1e-5f);

    Platform::Destroy(glow);
    tweens.Update(0.25, 0.25);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

}  // namespace
}  // namespace ZazeZode::Common
