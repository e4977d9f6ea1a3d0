// The hero preview: its texture made at start with its size, made the preview camera's target
// and shown by the equipment screen, then freed when the component goes; the preview's slots
// dressed at start and redressed as items are put on.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "game/battle/screens/equipments/EquipmentsScreen.h"
#include "game/battle/views/RenderTextureSetup.h"
#include "game/battle/views/RenderUnitViewController.h"
#include "game/battle/views/UnitsEquipmentSlot.h"
#include "platform/canvas/Camera.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/Node.h"
#include "platform/render/ITextureStore.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/game/battle/screens/ScreensFixture.h"

namespace Tarnwell::Game::UI::Equipments::Tests {
namespace {

using Battle::RenderTextureSetup;
using Battle::RenderUnitViewController;
using Battle::UnitsEquipmentSlot;

// Render textures by id and size; refuses them all when told.
class CountingTextures final : public Platform::ITextureStore {
public:
    // Read at each CreateRenderTexture call, so a test sets it before the screen that asks for the
    // texture is opened.
    bool refuse = false;
    // Holds the live textures alone: creation adds an entry and DestroyTexture erases it, so its
    // size tells whether a texture was freed.
    std::map<std::uint32_t, Platform::TextureSize> made;

    Platform::TextureId CreateTexture(const Platform::Image&) override { return {}; }
    Platform::TextureId CreateRenderTexture(int width, int height) override {
        // A refusal leaves before anything is recorded, so the count stays as it was and no id is
        // used up.
        if (refuse) return {};
        made[next_] = {width, height};
        // The entry above is stored under the same number that is returned here, since the
        // increment comes after: the first texture is 1, the next 2. An id is not given out again
        // after its texture is destroyed.
        return Platform::TextureId{next_++};
    }
    bool UpdateTexture(Platform::TextureId, const Platform::Image&) override { return false; }
    void DestroyTexture(Platform::TextureId texture) override { made.erase(texture.value); }
    std::optional<Platform::TextureSize> SizeOf(Platform::TextureId texture) const override {
        auto found = made.find(texture.value);
        return found != made.end() ? std::optional(found->second) : std::nullopt;
    }
    std::size_t TextureCount() const override { return made.size(); }

private:
    std::uint32_t next_ = 1;
};

class HeroPreviewTest : public ScreensTest {
protected:
    void TearDown() override {
        // A test may have destroyed a node itself, as the first one does with the setup node. The
        // pointers in nodes_ keep such a node readable, so it can be asked and passed over.
        for (const auto& node : nodes_) {
            if (!node->IsDestroyed()) Platform::Destroy(*node);
        }
        // Last, so that the nodes are gone before the base takes down what they were injected
        // from.
        ScreensTest::TearDown();
    }
    // The game scene's picture, served as the game scene's scope serves it.
    void RegisterMore(Platform::ContainerBuilder& builder) override {
        ScreensTest::RegisterMore(builder);
        builder.RegisterInstance(textures).As<Platform::ITextureStore>();
        // The two nodes are made here but join no scene yet. That leaves a stretch before the
        // start in which a test can call the component; StartSetup ends it.
        camera_ = Keep(Platform::Node::Create("Camera"));
        setupNode_ = Keep(Platform::Node::Create("Texture"));
        setup_ = &setupNode_->AddComponent<RenderTextureSetup>();
        setup_->cameraToUse =
            Platform::ComponentRef<Platform::Camera>(&camera_->AddComponent<Platform::Camera>());
        setup_->width = 480;
        setup_->height = 600;
        // The aliasing constructor gives a pointer of the component's own type that shares
        // ownership with the one shared_from_this returns, so the container keeps the component
        // alive without a second owner count.
        builder.RegisterInstance(
            std::shared_ptr<RenderTextureSetup>(setup_->shared_from_this(), setup_));
    }
    // Injects first, then joins the scene and runs one frame, so the component has its services by
    // the time the frame starts it. Called once, before the screen is opened.
    RenderTextureSetup& StartSetup() {
        setup_->Inject(Container());
        camera_->MoveToScene(ScreensScene());
        setupNode_->MoveToScene(ScreensScene());
        GameFrame();
        return *setup_;
    }
    RenderTextureSetup& PreviewTexture() { return *setup_; }
    Platform::Camera& PreviewCamera() { return *camera_->GetComponent<Platform::Camera>(); }
    Platform::Node& SetupNode() { return *setupNode_; }

    // A preview with the hero's head and body slots.
    RenderUnitViewController& MakePreview() {
        std::shared_ptr<Platform::Node> root = Keep(Platform::Node::Create("HeroPreview"));
        std::shared_ptr<Platform::Node> skeleton = Platform::Node::Create("Skeleton");
        skeleton->SetParent(root.get());
        auto& preview = root->AddComponent<RenderUnitViewController>();
        preview.skeletonAnimation = Platform::ComponentRef<Platform::SkeletonAnimation>(
            &skeleton->AddComponent<Platform::SkeletonAnimation>());
        // The order fixes the indexes that LookShown takes: 0 is the head, 1 the body.
        for (EquipmentsType type : {EquipmentsType::Head, EquipmentsType::Body}) {
            std::shared_ptr<Platform::Node> node = Platform::Node::Create("Slot");
            node->SetParent(skeleton.get());
            std::shared_ptr<Platform::Node> look = Platform::Node::Create("Look");
            look->SetParent(node.get());
            // Off to begin with, so a look found active later was turned on by the dressing and
            // not by this set-up.
            look->SetActive(false);
            auto& slot = node->AddComponent<UnitsEquipmentSlot>();
            slot.Type = type;
            slot.viewSprite = Platform::ComponentRef<Platform::SpriteRenderer>(
                &look->AddComponent<Platform::SpriteRenderer>());
            slot.Inject(Container());
            preview.equipmentSlots.emplace_back(&slot);
        }
        preview.Inject(Container());
        // No frame is run here. The test runs it, and so decides what is worn before the preview
        // starts.
        root->MoveToScene(ScreensScene());
        return preview;
    }
    // Reads the look node's own flag, whatever its parents' state. An index past the last slot
    // throws from at().
    static bool LookShown(const RenderUnitViewController& preview, std::size_t slot) {
        return preview.equipmentSlots.at(slot).Get()->viewSprite.Get()->GetNode().ActiveSelf();
    }

    std::shared_ptr<CountingTextures> textures = std::make_shared<CountingTextures>();

private:
    std::shared_ptr<Platform::Node> Keep(std::shared_ptr<Platform::Node> node) {
        // Stores one reference and hands back another, so a node lives until the fixture goes even
        // if the test drops its pointer.
        nodes_.push_back(node);
        return node;
    }
    std::vector<std::shared_ptr<Platform::Node>> nodes_;
    std::shared_ptr<Platform::Node> camera_;
    std::shared_ptr<Platform::Node> setupNode_;
    // A plain pointer into setupNode_'s component. The first test still reads it after that node
    // is destroyed, which the shared ownership registered in RegisterMore allows.
    RenderTextureSetup* setup_ = nullptr;
};

TEST_F(HeroPreviewTest, TheTextureIsMadeWhenFirstShownAndFreedWhenTheComponentGoes) {
    EXPECT_EQ(PreviewTexture().MakeTexture(), nullptr) << "none before start";
    RenderTextureSetup& setup = StartSetup();
    EXPECT_EQ(setup.RuntimeRT(), nullptr) << "none till a screen shows it";
    EXPECT_EQ(textures->TextureCount(), 0u);
    EXPECT_FALSE(PreviewCamera().Enabled()) << "it would draw onto the screen";

    // Opening runs Prepare, Show and some frames; it is the screen that asks for the texture, as
    // the null just before shows.
    auto& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    // A copy held through the destruction below, so the count falling to 0 there proves that the
    // component frees the texture and does not wait for the last holder.
    const std::shared_ptr<Platform::RenderTexture> texture = setup.RuntimeRT();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(textures->SizeOf(texture->Id())->width, 480);
    EXPECT_EQ(textures->SizeOf(texture->Id())->height, 600);
    EXPECT_EQ(PreviewCamera().TargetTexture(), texture);
    EXPECT_TRUE(PreviewCamera().Enabled());
    const auto& picture = Get<Platform::RawImage>(screen, "Hero/Preview");
    EXPECT_EQ(picture.Texture(), texture);
    EXPECT_TRUE(picture.Enabled());
    EXPECT_EQ(setup.MakeTexture(), texture) << "made once";
    EXPECT_EQ(textures->TextureCount(), 1u);

    Platform::Destroy(SetupNode());
    // A frame after Destroy, so that clean-up left to the frame is done before the checks.
    GameFrame();
    EXPECT_EQ(textures->TextureCount(), 0u) << "freed, though the screen still holds it";
    EXPECT_EQ(setup.RuntimeRT(), nullptr);
    EXPECT_EQ(setup.MakeTexture(), nullptr) << "not made again once gone";
    EXPECT_EQ(PreviewCamera().TargetTexture(), nullptr);
    // The picture keeps the texture object, but the object's id has been cleared, so it no longer
    // names anything in the store.
    EXPECT_FALSE(picture.Texture()->Id().IsValid());
}

TEST_F(HeroPreviewTest, WithoutARenderTextureTheScreenShowsNoBlankPicture) {
    // Set before the start and before the screen opens, so no request can succeed first.
    textures->refuse = true;
    StartSetup();
    auto& screen = Open<EquipmentsScreen>("EquipmentsScreen");
    EXPECT_EQ(PreviewTexture().RuntimeRT(), nullptr);
    EXPECT_EQ(PreviewCamera().TargetTexture(), nullptr);
    EXPECT_FALSE(PreviewCamera().Enabled()) << "nothing to draw into";
    EXPECT_FALSE(Get<Platform::RawImage>(screen, "Hero/Preview").Enabled());
}

TEST_F(HeroPreviewTest, ThePreviewIsDressedAtStartAndRedressedAsItemsArePutOn) {
    // Worn before the preview exists, so only the dressing at start can show it; no change is
    // announced afterwards.
    Wear(EquipmentsType::Head, EquipmentsRarityType::Common);
    RenderUnitViewController& preview = MakePreview();
    GameFrame();
    ASSERT_TRUE(preview.Prepared());
    EXPECT_TRUE(LookShown(preview, 0)) << "the helm worn before";
    EXPECT_FALSE(LookShown(preview, 1));

    // Worn with the preview already running, so this look depends on the preview following the
    // model. The body look was off just above, which makes the change visible.
    auto plate = Wear(EquipmentsType::Body, EquipmentsRarityType::Rare);
    GameFrame();
    EXPECT_EQ(plate->ViewId, "plate");
    EXPECT_TRUE(LookShown(preview, 1)) << "the plate put on now";
}

}  // namespace
}  // namespace Tarnwell::Game::UI::Equipments::Tests
