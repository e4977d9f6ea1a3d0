#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Node.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "platform/render/SpriteAssets.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonAssets.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

const std::filesystem::path kContent = TestSupport::SourcePath("content");

class SkeletonContentTest : public TestSupport::LoopTest {
protected:
    SkeletonContentTest() : assets_(Catalogue()) {
        RegisterSpriteLoader(assets_);
        RegisterSkeletonLoader(assets_);
    }
    static AssetCatalogue Catalogue() {
        AssetCatalogue catalogue;
        catalogue.AddFromContent(kContent);
        return catalogue;
    }
    std::shared_ptr<SkeletonData> Load(const std::string& address) {
        AssetHandle<SkeletonData> handle = assets_.LoadAsync<SkeletonData>(address);
        EXPECT_TRUE(RunUntil([&] { return handle.IsDone(); }));
        EXPECT_TRUE(handle.Succeeded()) << address << ": " << handle.Error();
        return handle.Result();
    }

    AssetManager assets_;
};

TEST_F(SkeletonContentTest, EveryCreatureHasItsAnimationsPointsAndArt) {
    LogCapture log;
    struct Case {
        const char* address;
        std::vector<const char*> animations;
        std::vector<const char*> points;
        const char* attackEvent;  // the first event of "attack"
    };
    const std::vector<Case> cases = {
        {"skeletons/bunker_1", {"idle", "mouth_open", "eat"}, {}, nullptr},
        {"skeletons/bunker_2", {"idle", "mouth_open", "eat"}, {}, nullptr},
        {"skeletons/bunker_3", {"idle", "mouth_open", "eat"}, {}, nullptr},
        {"skeletons/item_storage", {"idle", "drag", "action"}, {}, nullptr},
        {"skeletons/unit_hero",
         {"idle", "attack", "damage", "death"},
         {"attack_slot", "hit_slot", "hit_slot-1"},
         "attack"},
        {"skeletons/unit_enemy",
         {"idle", "attack", "damage", "death"},
         {"attack_slot", "hit_slot"},
         "hit"},
        {"skeletons/tutorial_hand", {"tap", "idle"}, {}, nullptr},
        {"skeletons/tutorial_person", {"idle"}, {}, nullptr},
        {"skeletons/chest_open", {"idle", "open"}, {}, nullptr},
        {"skeletons/airdrop", {"fly", "land"}, {}, nullptr},
        {"skeletons/level_up", {"1_idle_empty", "2_start", "3_idle2"}, {}, nullptr},
    };
    int skeletons = 0;
    for (const AssetEntry& entry : assets_.Catalogue().Entries())
        skeletons += entry.Type == "Skeleton";
    EXPECT_EQ(skeletons, static_cast<int>(cases.size())) << "every skeleton has a case here";

    for (const Case& c : cases) {
        const std::shared_ptr<SkeletonData> data = Load(c.address);
        ASSERT_TRUE(data) << c.address;
        for (const char* name : c.animations) {
            const AnimationData* animation = data->FindAnimation(name);
            ASSERT_NE(animation, nullptr) << c.address << " lacks " << name;
            EXPECT_GT(animation->duration, 0.0f) << c.address << " " << name;
        }
        for (const char* name : c.points) {
            const int slot = data->FindSlot(name);
            ASSERT_GE(slot, 0) << c.address << " lacks " << name;
            const SlotData& point = data->slots[static_cast<std::size_t>(slot)];
            ASSERT_GE(point.attachment, 0);
            EXPECT_TRUE(point.attachments[static_cast<std::size_t>(point.attachment)].IsPoint());
        }
        if (c.attackEvent != nullptr) {
            const AnimationData& attack = *data->FindAnimation("attack");
            ASSERT_EQ(attack.events.size(), 1u) << "the named event is the only user event";
            EXPECT_EQ(data->events[static_cast<std::size_t>(attack.events[0].event)].name,
                      c.attackEvent);
            for (const char* name : {"idle", "damage", "death"}) {
                EXPECT_TRUE(data->FindAnimation(name)->events.empty()) << c.address << " " << name;
            }
        }
        for (const SlotData& slot : data->slots) {
            for (const SkeletonAttachment& attachment : slot.attachments) {
                if (attachment.IsPoint()) continue;
                EXPECT_TRUE(attachment.sprite) << c.address << ": " << attachment.spriteAddress;
                EXPECT_GT(attachment.width, 0.0f);
            }
        }
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty()) << log.Texts(LogLevel::Error).front();
}

TEST_F(SkeletonContentTest, TheBunkerCreatureIsDrawnMidAnimation) {
    std::string error;
    std::unique_ptr<SoftwareSurface> surface = SoftwareSurface::Create(360, 360, error);
    ASSERT_TRUE(surface) << error;
    SdlRenderBackend backend(std::move(surface));
    TextureCache textures(backend);

    SceneManager scenes;
    Scene& scene = scenes.CreateScene("Board");
    std::shared_ptr<Node> creature = Node::Create("Bunker");
    auto& skeleton = creature->AddComponent<SkeletonAnimation>();
    skeleton.SetSkeletonData(Load("skeletons/bunker_2"));
    skeleton.Initialize(false);
    creature->MoveToScene(scene);
    ASSERT_TRUE(skeleton.SetAnimation(0, "mouth_open", true));
    scenes.Tick(FrameTime{0.25, 0.25, 1});
    scenes.Tick(FrameTime{0.25, 0.25, 2});

    // 100 pixels a unit, y up, the creature's feet near the bottom middle.
    Matrix2D worldToPixels;
    worldToPixels.a = 100.0f;
    worldToPixels.d = -100.0f;
    worldToPixels.tx = 180.0f;
    worldToPixels.ty = 330.0f;
    const Color background{0xCF, 0xE8, 0xF3, 255};
    DrawList frame;
    frame.AddClear(background);
    SortedDrawList sorted;
    SkeletonAnimation::DrawAll(*creature, sorted, worldToPixels, textures);
    sorted.FlushInto(frame);
    backend.BeginFrame();
    backend.Submit(frame);
    backend.Present();
    const std::optional<Image> shot = backend.ReadLastFrame();
    ASSERT_TRUE(shot);

    const std::filesystem::path png = TestSupport::ScreenshotFolder() / "skeleton_bunker.png";
    EXPECT_TRUE(WritePng(*shot, png)) << png;

    EXPECT_EQ(shot->PixelAt(4, 4), background);
    const Color body = shot->PixelAt(90, 210);  // the sky-blue body left of the belly
    EXPECT_GT(body.b, body.r + 40) << body.ToHex();
    const Color mouth = shot->PixelAt(150, 240);  // the open mouth, dark red above the tongue
    EXPECT_GT(mouth.r, mouth.g + 30) << mouth.ToHex();
    EXPECT_LT(mouth.r, 170) << mouth.ToHex();
    const Color eye = shot->PixelAt(112, 188);  // the white of the left eye
    EXPECT_GT(eye.r, 200) << eye.ToHex();
    EXPECT_GT(eye.g, 200) << eye.ToHex();
}

TEST_F(SkeletonContentTest, EverySkeletonDrawsSomethingOnASheet) {
    std::string error;
    std::unique_ptr<SoftwareSurface> surface = SoftwareSurface::Create(1120, 300, error);
    ASSERT_TRUE(surface) << error;
    SdlRenderBackend backend(std::move(surface));
    TextureCache textures(backend);
    SceneManager scenes;
    Scene& scene = scenes.CreateScene("Sheet");
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"skeletons/bunker_1", "eat"},        {"skeletons/bunker_2", "idle"},
        {"skeletons/bunker_3", "mouth_open"}, {"skeletons/item_storage", "action"},
        {"skeletons/unit_hero", "attack"},    {"skeletons/unit_enemy", "idle"},
        {"skeletons/tutorial_hand", "tap"}};
    std::vector<SkeletonAnimation*> views;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        std::shared_ptr<Node> node = Node::Create(shown[i].first);
        // Cells of 160 pixels; the hand hangs below its fingertip, so it goes up.
        const float up = i + 1 == shown.size() ? 2.6f : 0.0f;
        node->GetTransform().SetLocalPosition({160.0f / 60.0f * static_cast<float>(i), up, 0.0f});
        auto& view = node->AddComponent<SkeletonAnimation>();
        view.SetSkeletonData(Load(shown[i].first));
        view.Initialize(false);
        node->MoveToScene(scene);
        ASSERT_TRUE(view.SetAnimation(0, shown[i].second, true));
        views.push_back(&view);
    }
    scenes.Tick(FrameTime{0.25, 0.25, 1});
    scenes.Tick(FrameTime{0.125, 0.125, 2});

    Matrix2D worldToPixels;
    worldToPixels.a = 60.0f;
    worldToPixels.d = -60.0f;
    worldToPixels.tx = 80.0f;
    worldToPixels.ty = 270.0f;
    const Color background{0xCF, 0xE8, 0xF3, 255};
    DrawList frame;
    frame.AddClear(background);
    SortedDrawList sorted;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        SkeletonAnimation::DrawAll(scene.Root(i), sorted, worldToPixels, textures);
    }
    sorted.FlushInto(frame);
    backend.BeginFrame();
    backend.Submit(frame);
    backend.Present();
    const std::optional<Image> sheet = backend.ReadLastFrame();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(WritePng(*sheet, TestSupport::ScreenshotFolder() / "skeleton_sheet.png"));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        int drawn = 0;
        for (int y = 0; y < sheet->Height(); y += 4) {
            for (int x = static_cast<int>(i) * 160; x < static_cast<int>(i + 1) * 160; x += 4) {
                drawn += sheet->PixelAt(x, y) != background;
            }
        }
        EXPECT_GT(drawn, 100) << shown[i].first << " draws next to nothing";
    }
}

}  // namespace
}  // namespace Platform
