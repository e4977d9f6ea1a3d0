#include <gtest/gtest.h>

#include <functional>

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "tests/platform/canvas/CanvasFixtures.h"

namespace CanvasTests {
namespace {

using namespace Platform;

// Images drawn again unchanged add what they added last time; these change one input between
// two frames and check that the second frame shows the change.
class PlacedMeshMemoTest : public CanvasWorld {
protected:
    PlacedMeshMemoTest() : CanvasWorld(true) {}

    static std::shared_ptr<const Sprite> Picture(Color color) {
        Image picture(64, 64);
        picture.Fill(color);
        return Sprite::FromImage("picture", std::move(picture));
    }

    // The textured quads of the last frame.
    std::vector<QuadCommand> Quads() const {
        std::vector<QuadCommand> quads;
        for (const DrawCommand& command : list_.Commands()) {
            if (const auto* quad = std::get_if<QuadCommand>(&command);
                quad && quad->texture.IsValid()) {
                quads.push_back(*quad);
            }
        }
        return quads;
    }
};

TEST_F(PlacedMeshMemoTest, AChangedInputDrawsAfresh) {
    const Color red{200, 40, 40, 255};
    const Color blue{40, 40, 200, 255};
    struct Case {
        const char* change;
        std::function<void(Node& holder, Node& image)> apply;
        // Screen point (y up) and the colour it shows afterwards.
        int x, y;
        Color shows;
    };
    const Case cases[] = {
        {"tint",
         [](Node&, Node& image) {
             image.GetComponent<CanvasImage>()->SetColor(ColorF(0.0f, 1.0f, 0.0f, 1.0f));
         },
         20, 20, Color{0, 40, 0, 255}},
        {"sprite",
         [&](Node&, Node& image) { image.GetComponent<CanvasImage>()->SetSprite(Picture(blue)); },
         20, 20, blue},
        {"size",
         [](Node&, Node& image) {
             image.GetRectTransform()->SetSizeDelta({60, 24});
         },
         60, 20, red},
        {"placement",
         [](Node& holder, Node&) {
             holder.GetRectTransform()->SetAnchoredPosition({100, 0});
         },
         120, 20, red},
        {"fill amount",
         [](Node&, Node& image) {
             auto& picture = *image.GetComponent<CanvasImage>();
             picture.SetType(ImageType::Filled);
             picture.SetFillMethod(FillMethod::Horizontal);
             picture.SetFillAmount(0.25f);
         },
         30, 20, Color{0x20, 0x30, 0x40, 255}},
        {"the parent's size, under stretching anchors",
         [this](Node& holder, Node& image) {
             RectTransform& rect = *image.GetRectTransform();
             rect.SetAnchorMax({1, 1});
             rect.SetSizeDelta({-20, -20});
             DrawFrame();
             holder.GetRectTransform()->SetSizeDelta({240, 300});
         },
         220, 150, red},
        {"group alpha",
         [](Node& holder, Node&) { holder.GetComponent<CanvasGroup>()->SetAlpha(0.5f); }, 20, 20,
         Color{116, 44, 52, 255}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.change);
        Node& canvas = AddCanvas("Main");
        Node& holder = AddRect(canvas, "Holder", 0, 0, 200, 200);
        holder.AddComponent<CanvasGroup>();
        Node& image = AddRect(holder, "Image", 10, 10, 24, 24);
        image.AddComponent<CanvasImage>().SetSprite(Picture(red));
        DrawFrame();
        EXPECT_EQ(DrawFrame().PixelAt(20, kHeight - 20), red) << "drawn again unchanged";
        test.apply(holder, image);
        const Color shown = DrawFrame().PixelAt(test.x, kHeight - test.y);
        EXPECT_TRUE(Near(shown, test.shows, 2))
            << int(shown.r) << "," << int(shown.g) << "," << int(shown.b);
        Destroy(canvas);
    }
}

TEST_F(PlacedMeshMemoTest, AScaledCopyLetGoIsMadeAgain) {
    Node& canvas = AddCanvas("Main");
    Node& image = AddRect(canvas, "Image", 10, 10, 24, 24);
    image.AddComponent<CanvasImage>().SetSprite(Picture(Color{200, 40, 40, 255}));
    DrawFrame();
    ASSERT_EQ(Quads().size(), 1u);
    const TextureId first = Quads().front().texture;
    // Hidden long enough for the copy to go, then shown as it was.
    image.SetActive(false);
    for (int frame = 0; frame < 200; ++frame) DrawFrame();
    ASSERT_EQ(Renderer().ScaledTextureCount(), 0u);
    image.SetActive(true);
    DrawFrame();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_NE(Quads().front().texture, first);
    EXPECT_TRUE(backend_->SizeOf(Quads().front().texture).has_value()) << "a live copy";
    EXPECT_EQ(DrawFrame().PixelAt(20, kHeight - 20), (Color{200, 40, 40, 255}));
}

}  // namespace
}  // namespace CanvasTests
