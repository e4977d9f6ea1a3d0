#include <gtest/gtest.h>

#include "platform/assets/AssetManager.h"
#include "platform/json/JsonError.h"
#include "platform/log/LogCapture.h"
#include "platform/render/ArtDescriptor.h"
#include "platform/render/SpriteAssets.h"
#include "tests/support/LoopFixture.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

const std::filesystem::path kContent = TestSupport::SourcePath("content");

TEST(ArtDescriptor, DrawsShapesFillsAndOutlines) {
    const ArtDescriptor art = ArtDescriptor::Parse(R"({
        "size": [40, 20],
        "layers": [
            {"shape": "rect", "fill": "#FF000080"},
            {"shape": "circle", "rect": [20, 0, 20, 20],
             "fill": {"gradient": "linear", "angle": 0, "stops": [[0, "#000000"], [1, "#FFFFFF"]]},
             "outline": {"color": "#00FF00", "width": 2}}
        ]})");
    const Image image = art.Render();
    ASSERT_EQ(image.Width(), 40);
    ASSERT_EQ(image.Height(), 20);
    // Straight alpha: the half-transparent red keeps its full red channel.
    EXPECT_EQ(image.PixelAt(5, 10), (Color{255, 0, 0, 128}));
    EXPECT_GT(image.PixelAt(21, 10).g, 200) << image.PixelAt(21, 10).ToHex();  // outline
    const Color left = image.PixelAt(24, 10), right = image.PixelAt(35, 10);
    EXPECT_LT(left.r, right.r) << "the gradient runs left to right";
    EXPECT_EQ(image.PixelAt(21, 1), (Color{255, 0, 0, 128})) << "outside the circle";
}

TEST(ArtDescriptor, RefusesBadDescriptorsNamingTheMember) {
    struct Case {
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {R"({"layers": []})", "size"},
        {R"({"size": [0, 5], "layers": []})", "size"},
        {R"({"size": [9000, 5], "layers": []})", "size"},
        {R"({"size": [8, 8]})", "layers"},
        {R"({"size": [8, 8], "layers": [{"shape": "blob"}]})", "layers[0].shape"},
        {R"({"size": [8, 8], "layers": [{"shape": "rect", "fill": "red"}]})", "layers[0].fill"},
        {R"({"size": [8, 8], "layers": [{"shape": "rect", "fill": {"gradient": "linear",
            "stops": [[0, "#000000"]]}}]})",
         "layers[0].fill.stops"},
        {R"({"size": [8, 8], "border": [5, 0, 5, 0], "layers": []})", "border"},
        {R"({"size": [8, 8], "layers": [{"shape": "text"}]})", "layers[0].text"},
        {R"({"size": [8, 8], "layers": [{"shape": "star", "sides": 2}]})", "layers[0].sides"},
        // Emoji layers take only their own members, so a misspelt one is not ignored.
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖", "colour": "#FFFFFF"}]})",
         "layers[0].colour"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖", "rect": [0, 0, 8, 8]}]})",
         "layers[0].rect"},
        {R"({"size": [8, 8], "layers": [{"shape": "rect"}, {"shape": "emoji", "size": 8}]})",
         "layers[1].emoji"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": ""}]})", "layers[0].emoji"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖🤖"}]})",
         "layers[0].emoji"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖", "opacity": 2}]})",
         "layers[0].opacity"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖", "flip": "yes"}]})",
         "layers[0].flip"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖", "offset": [1]}]})",
         "layers[0].offset"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖",
            "shadow": {"color": "#000000", "spread": 2}}]})",
         "layers[0].shadow.spread"},
        {R"({"size": [8, 8], "layers": [{"shape": "emoji", "emoji": "🤖", "shadow": {"blur": 99}}]})",
         "layers[0].shadow.blur"},
    };
    for (const Case& c : cases) {
        try {
            ArtDescriptor::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const JsonError& error) {
            EXPECT_EQ(error.Path(), c.path) << error.what();
        }
    }
}

class SpriteAssetsTest : public TestSupport::LoopTest {};

TEST_F(SpriteAssetsTest, ContentArtLoadsByAddressWithItsBorders) {
    AssetCatalogue catalogue;
    ASSERT_GT(catalogue.AddFromContent(kContent), 0);
    AssetManager manager(std::move(catalogue));
    RegisterSpriteLoader(manager);

    // Every sprite of the art folder loads by its path under that address.
    int sprites = 0;
    for (const AssetEntry& entry : manager.Catalogue().Entries()) {
        if (entry.Type != "Sprite") continue;
        ++sprites;
        AssetHandle<Sprite> handle = manager.LoadAsync<Sprite>(entry.Address);
        ASSERT_TRUE(handle.Succeeded()) << entry.Address << ": " << handle.Error();
        EXPECT_EQ(handle.Result()->name, entry.Address);
        ASSERT_TRUE(handle.Result()->image) << entry.Address;
        handle.Release();
    }
    EXPECT_GT(sprites, 300);
    // The rounded samples have an opaque centre and clean transparent corners.
    for (const char* address : {"art/panel_rounded", "art/icon_coin", "art/icon_energy"}) {
        AssetHandle<Sprite> handle = manager.LoadAsync<Sprite>(address);
        ASSERT_TRUE(handle.Succeeded()) << address;
        const Image& image = *handle.Result()->image;
        EXPECT_EQ(image.PixelAt(image.Width() / 2, image.Height() / 2).a, 255) << address;
        EXPECT_EQ(image.PixelAt(0, 0).a, 0) << address;
        handle.Release();
    }
    AssetHandle<Sprite> panel = manager.LoadAsync<Sprite>("art/panel_rounded");
    ASSERT_TRUE(panel.Succeeded());
    EXPECT_EQ(panel.Result()->border.left, 32.0f);
    EXPECT_EQ(panel.Result()->border.top, 32.0f);
}

TEST_F(SpriteAssetsTest, BrokenArtAndMissingPicturesFailTheLoad) {
    LogCapture log;
    AssetCatalogue catalogue;
    catalogue.Add({"bad", "", kContent / "art" / "catalogue.json", "Sprite"});  // not art
    catalogue.Add({"gone", "", "/no/such/picture.png", "Sprite"});
    AssetManager manager(std::move(catalogue));
    RegisterSpriteLoader(manager);
    AssetHandle<Sprite> bad = manager.LoadAsync<Sprite>("bad");
    EXPECT_EQ(bad.Status(), AssetLoadStatus::Failed);
    EXPECT_NE(bad.Error().find("size"), std::string::npos) << bad.Error();
    AssetHandle<Sprite> gone = manager.LoadAsync<Sprite>("gone");
    EXPECT_EQ(gone.Status(), AssetLoadStatus::Failed);
}

// On the workers a load completes at a later frame, with the pixels painting in place gives;
// pictures from files and a pool that is off still load at once.
TEST_F(SpriteAssetsTest, ArtPaintsOnTheWorkersWhileThePoolIsOn) {
    AssetCatalogue catalogue;
    ASSERT_GT(catalogue.AddFromContent(kContent), 0);
    const std::string_view addresses[] = {"art/panel_rounded", "art/icon_coin", "art/icon_energy"};
    AssetManager inPlace(catalogue);
    RegisterSpriteLoader(inPlace);
    AssetManager onWorkers(catalogue);
    auto pool = std::make_shared<ArtPaintingPool>();
    auto fonts = std::make_shared<ArtFonts>();
    RegisterSpriteLoader(onWorkers, fonts, nullptr, pool);

    pool->SetEnabled(true);
    std::vector<AssetHandle<Sprite>> painting;
    for (std::string_view address : addresses) {
        painting.push_back(onWorkers.LoadAsync<Sprite>(address));
        EXPECT_EQ(painting.back().Status(), AssetLoadStatus::Loading) << address;
    }
    EXPECT_EQ(pool->Pending(), std::size(addresses));
    ASSERT_TRUE(RunUntil([&] { return pool->Idle(); }));
    EXPECT_EQ(fonts->PictureCount(), 0u) << "the emoji the paintings shared are let go";
    for (std::size_t i = 0; i < painting.size(); ++i) {
        ASSERT_TRUE(painting[i].Succeeded()) << addresses[i] << ": " << painting[i].Error();
        AssetHandle<Sprite> reference = inPlace.LoadAsync<Sprite>(addresses[i]);
        ASSERT_TRUE(reference.Succeeded());
        const Image& painted = *painting[i].Result()->image;
        const Image& expected = *reference.Result()->image;
        ASSERT_EQ(painted.Width(), expected.Width());
        ASSERT_EQ(painted.Height(), expected.Height());
        EXPECT_EQ(painted.Pixels(), expected.Pixels()) << addresses[i];
        EXPECT_EQ(painting[i].Result()->border.left, reference.Result()->border.left);
    }

    // A broken descriptor fails on the workers as it would in place, and frees its place.
    AssetCatalogue broken;
    broken.Add({"bad", "", kContent / "art" / "catalogue.json", "Sprite"});
    AssetManager brokenOnWorkers(std::move(broken));
    RegisterSpriteLoader(brokenOnWorkers, std::make_shared<ArtFonts>(), nullptr, pool);
    AssetHandle<Sprite> bad = brokenOnWorkers.LoadAsync<Sprite>("bad");
    ASSERT_TRUE(RunUntil([&] { return bad.Status() != AssetLoadStatus::Loading; }));
    EXPECT_EQ(bad.Status(), AssetLoadStatus::Failed);
    EXPECT_NE(bad.Error().find("size"), std::string::npos) << bad.Error();
    EXPECT_TRUE(pool->Idle());

    pool->SetEnabled(false);
    AssetManager later(catalogue);
    auto laterFonts = std::make_shared<ArtFonts>();
    RegisterSpriteLoader(later, laterFonts, nullptr, pool);
    EXPECT_TRUE(later.LoadAsync<Sprite>("art/icon_coin").Succeeded());
    EXPECT_EQ(laterFonts->PictureCount(), 0u) << "painted in place, it keeps no emoji either";
}

}  // namespace
}  // namespace Platform
