// Gradient images: the corner modes, the layer stack, the colours written into simple, sliced
// and filled meshes (the image's own colour and tint left out), and the null-safe colour
// setters on them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/engine/Node.h"
#include "platform/render/ImageMesh.h"
#include "tests/platform/canvas/CanvasFixtures.h"
#include "ui/widgets/GradientImage.h"
#include "ui/widgets/MultiGradientImage.h"
#include "ui/widgets/UIObjectExtensions.h"

namespace WidgetsTests {
namespace {

using Platform::Color;
using Platform::ColorF;
using ZazeZode::UI::ColorStop;
using ZazeZode::UI::GradientImage;
using ZazeZode::UI::GradientLayer;
using ZazeZode::UI::GradientType;
using ZazeZode::UI::MultiGradientImage;
using ZazeZode::UI::UIObjectExtensions;
using Mode = GradientImage::Mode;

const ColorF kRed{1, 0, 0, 1};
const ColorF kGreen{0, 1, 0, 1};
const ColorF kBlue{0, 0, 1, 1};

void ExpectColor(ColorF actual, ColorF expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4) << what;
}

// Builds an image's mesh the way the canvas does and lets the gradient recolour it.
template <class Image>
class MeshProbe final : public Image {
public:
    Platform::Mesh Build(const Platform::Rect& rect, const Platform::SpriteFrame* sprite,
                         Platform::ImageMeshSettings settings) {
        Platform::Mesh mesh;
        Platform::BuildImageMesh({rect.x, -(rect.y + rect.height), rect.width, rect.height}, sprite,
                                 settings, mesh);
        for (Platform::Vertex& vertex : mesh.vertices) vertex.y = -vertex.y;
        this->ModifyMesh(mesh, rect);
        return mesh;
    }
    void Recolor(Platform::Mesh& mesh, const Platform::Rect& rect) { this->ModifyMesh(mesh, rect); }
};

TEST(GradientImageTest, EachModeBlendsItsCorners) {
    struct Case {
        Mode mode;
        float x, y;
        ColorF expected;
    };
    // Corners: top-left blue, top-right green, bottom-left red, bottom-right black.
    const ColorF black = ColorF::Black();
    const Case cases[] = {
        // Vertical: the bottom corners' average to the top corners' average.
        {Mode::Vertical, 0.0F, 0.0F, {0.5F, 0, 0, 1}},
        {Mode::Vertical, 1.0F, 0.0F, {0.5F, 0, 0, 1}},
        {Mode::Vertical, 0.3F, 1.0F, {0, 0.5F, 0.5F, 1}},
        {Mode::Vertical, 0.7F, 0.5F, {0.25F, 0.25F, 0.25F, 1}},
        // Horizontal: the left corners' average to the right corners' average.
        {Mode::Horizontal, 0.0F, 0.9F, {0.5F, 0, 0.5F, 1}},
        {Mode::Horizontal, 1.0F, 0.1F, {0, 0.5F, 0, 1}},
        {Mode::DiagonalLTR, 0.0F, 0.0F, kRed},
        {Mode::DiagonalLTR, 1.0F, 1.0F, kGreen},
        {Mode::DiagonalLTR, 1.0F, 0.0F, {0.5F, 0.5F, 0, 1}},
        {Mode::DiagonalRTL, 1.0F, 0.0F, black},
        {Mode::DiagonalRTL, 0.0F, 1.0F, kBlue},
        {Mode::Bilinear, 0.0F, 1.0F, kBlue},
        {Mode::Bilinear, 1.0F, 0.0F, black},
        {Mode::Bilinear, 0.5F, 0.5F, {0.25F, 0.25F, 0.25F, 1}},
        // Points outside the rect take the nearest edge.
        {Mode::Bilinear, -2.0F, 3.0F, kBlue},
    };
    GradientImage image;
    image.SetColors(kBlue, kGreen, kRed, black);
    for (const Case& c : cases) {
        image.SetGradientMode(c.mode);
        ExpectColor(image.ColorAt(c.x, c.y), c.expected,
                    "mode " + std::to_string(static_cast<int>(c.mode)) + " at " +
                        std::to_string(c.x) + "," + std::to_string(c.y));
    }
}

TEST(GradientImageTest, SimpleSlicedAndFilledMeshesTakeTheColourAtEachVertex) {
    MeshProbe<GradientImage> image;
    image.SetGradientMode(Mode::Vertical);
    image.SetColors(kBlue, kBlue, kRed, kRed);
    const Platform::Rect rect{-50.0F, -100.0F, 100.0F, 200.0F};
    Platform::SpriteFrame sprite;
    sprite.textureWidth = 96.0F;
    sprite.textureHeight = 96.0F;
    sprite.rect = {0.0F, 0.0F, 96.0F, 96.0F};
    sprite.border = {32.0F, 32.0F, 32.0F, 32.0F};

    struct Case {
        const char* kind;
        Platform::ImageMeshSettings settings;
        std::size_t vertices;
    };
    Platform::ImageMeshSettings simple;
    simple.color = Color{10, 200, 30, 128};  // the image's own colour: replaced
    Platform::ImageMeshSettings sliced = simple;
    sliced.type = Platform::ImageType::Sliced;
    Platform::ImageMeshSettings filled = simple;
    filled.type = Platform::ImageType::Filled;
    filled.fillMethod = Platform::FillMethod::Radial360;
    filled.fillAmount = 0.6F;
    for (const Case& c :
         {Case{"simple", simple, 4}, Case{"sliced", sliced, 36}, Case{"filled", filled, 0}}) {
        SCOPED_TRACE(c.kind);
        const Platform::Mesh mesh = image.Build(rect, &sprite, c.settings);
        ASSERT_FALSE(mesh.vertices.empty());
        if (c.vertices > 0) {
            EXPECT_EQ(mesh.vertices.size(), c.vertices);
        }
        bool sawInner = false;
        for (const Platform::Vertex& vertex : mesh.vertices) {
            const float y = (vertex.y - rect.y) / rect.height;
            sawInner = sawInner || (y > 0.01F && y < 0.99F);
            const Color expected = ColorF(1.0F - y, 0.0F, y, 1.0F).ToColor();
            EXPECT_EQ(vertex.color, expected) << "vertex at y " << y;
        }
        if (c.settings.type != Platform::ImageType::Simple) {
            EXPECT_TRUE(sawInner) << "inner vertices are coloured by their own height";
        }
    }
}

TEST(GradientImageTest, ARectWithoutWidthOrHeightKeepsTheBaseColours) {
    MeshProbe<GradientImage> image;
    image.SetColors(kRed, kRed, kRed, kRed);
    const Color base{1, 2, 3, 4};
    for (const Platform::Rect& rect :
         {Platform::Rect{0, 0, 0.0F, 10.0F}, Platform::Rect{0, 0, 10.0F, 0.0F}}) {
        Platform::Mesh mesh;
        mesh.AddQuad({0, 0, 0, 0, base}, {1, 0, 0, 0, base}, {1, 1, 0, 0, base},
                     {0, 1, 0, 0, base});
        image.Recolor(mesh, rect);
        for (const Platform::Vertex& vertex : mesh.vertices) EXPECT_EQ(vertex.color, base);
    }
}

class GradientDrawTest : public CanvasTests::CanvasWorld {};

TEST_F(GradientDrawTest, CornersReplaceTheImageColourAndTint) {
    Platform::Node& canvas = AddCanvas("Canvas");
    auto& ramp = AddRect(canvas, "Ramp", 0, 0, 100, 200).AddComponent<GradientImage>();
    ramp.SetGradientMode(Mode::Vertical);
    ramp.SetColors(kBlue, kBlue, kRed, kRed);
    ramp.SetColor(kGreen);
    // All four corners white: a white image, whatever its colour and tint say.
    auto& white = AddRect(canvas, "White", 120, 0, 100, 200).AddComponent<GradientImage>();
    white.SetColor(kRed);
    white.SetTint(ColorF(0.2F, 0.2F, 0.2F, 1.0F));
    const Platform::Image frame = DrawFrame();
    EXPECT_TRUE(CanvasTests::Near(frame.PixelAt(50, kHeight - 3), Color{252, 0, 3, 255}, 6))
        << frame.PixelAt(50, kHeight - 3).ToHex();
    EXPECT_TRUE(CanvasTests::Near(frame.PixelAt(50, kHeight - 197), Color{3, 0, 252, 255}, 6))
        << frame.PixelAt(50, kHeight - 197).ToHex();
    EXPECT_TRUE(CanvasTests::Near(frame.PixelAt(50, kHeight - 100), Color{128, 0, 128, 255}, 6))
        << frame.PixelAt(50, kHeight - 100).ToHex();
    EXPECT_EQ(
        CanvasTests::CountNear(frame, PixelBox(120, 0, 100, 200), Color{255, 255, 255, 255}, 0),
        100 * 200);
}

// Images keep their mesh while nothing it is built from changes; a gradient's own values
// count, including layers edited through the list a multi-gradient hands out.
TEST_F(GradientDrawTest, ChangedCornersAndLayersShowInTheNextFrame) {
    Platform::Node& canvas = AddCanvas("Canvas");
    auto& ramp = AddRect(canvas, "Ramp", 0, 0, 100, 200).AddComponent<GradientImage>();
    ramp.SetColors(kRed, kRed, kRed, kRed);
    auto& layered = AddRect(canvas, "Layered", 120, 0, 100, 200).AddComponent<MultiGradientImage>();
    std::vector<GradientLayer>& layers = layered.GradientLayers();
    layers.front() = MultiGradientImage::CreateLinearGradient(0.0F, kRed, kRed);
    DrawFrame();
    DrawFrame();
    ramp.SetColors(kBlue, kBlue, kBlue, kBlue);
    layers.front() = MultiGradientImage::CreateLinearGradient(0.0F, kGreen, kGreen);
    Platform::Image frame = DrawFrame();
    EXPECT_EQ(frame.PixelAt(50, kHeight - 100), (Color{0, 0, 255, 255}))
        << frame.PixelAt(50, kHeight - 100).ToHex();
    EXPECT_EQ(frame.PixelAt(170, kHeight - 100), (Color{0, 255, 0, 255}))
        << frame.PixelAt(170, kHeight - 100).ToHex();
    ramp.SetGradientMode(Mode::Horizontal);
    ramp.SetColors(kRed, kBlue, kRed, kBlue);
    frame = DrawFrame();
    EXPECT_TRUE(CanvasTests::Near(frame.PixelAt(2, kHeight - 100), Color{252, 0, 3, 255}, 6))
        << frame.PixelAt(2, kHeight - 100).ToHex();
}

TEST(MultiGradientImageTest, LayersCompositeInOrderAndSkippedLayersLeaveTransparency) {
    MultiGradientImage image;
    // A new image: one left-to-right ramp from white to black.
    ExpectColor(image.ColorAt(0.0F, 0.3F), ColorF::White(), "default left");
    ExpectColor(image.ColorAt(1.0F, 0.8F), ColorF::Black(), "default right");
    ExpectColor(image.ColorAt(0.5F, 0.1F), {0.5F, 0.5F, 0.5F, 1.0F}, "default middle");

    image.ClearLayers();
    ExpectColor(image.ColorAt(0.5F, 0.5F), ColorF::White(), "no layers");

    image.AddLayer(GradientLayer(GradientType::Linear, 0.0F, {{0.0F, kBlue}}));
    GradientLayer red(GradientType::Linear, 0.0F, {{0.0F, kRed}});
    red.opacity = 0.5F;
    image.AddLayer(red);
    ExpectColor(image.ColorAt(0.2F, 0.2F), {0.5F, 0.0F, 0.5F, 1.0F}, "red half over blue");

    image.SetLayerEnabled(0, false);
    ExpectColor(image.ColorAt(0.2F, 0.2F), {1.0F, 0.0F, 0.0F, 0.5F}, "red alone");
    image.GradientLayers()[1].opacity = 0.0F;
    ExpectColor(image.ColorAt(0.2F, 0.2F), ColorF::Clear(), "every layer skipped");

    image.RemoveLayer(5);
    image.RemoveLayer(-1);
    image.SetLayerEnabled(9, true);
    EXPECT_EQ(image.GradientLayers().size(), 2U) << "out-of-range indices change nothing";
    image.RemoveLayer(0);
    ASSERT_EQ(image.GradientLayers().size(), 1U);
    EXPECT_EQ(image.GradientLayers()[0].colorStops.front().color, kRed);
}

TEST(MultiGradientImageTest, LayerTypesMapPointsToTheirParameter) {
    struct Case {
        const char* what;
        GradientLayer layer;
        float x, y, t;
    };
    GradientLayer radial = MultiGradientImage::CreateRadialGradient(0.5F, 0.5F, 0.5F, kRed, kBlue);
    GradientLayer diamond(GradientType::Diamond, 0.0F, {});
    GradientLayer angular(GradientType::Angular, 90.0F, {});
    const Case cases[] = {
        {"linear 0 runs left to right", MultiGradientImage::CreateLinearGradient(0, kRed, kBlue),
         0.25F, 0.9F, 0.25F},
        {"linear 90 runs bottom to top", MultiGradientImage::CreateLinearGradient(90, kRed, kBlue),
         0.9F, 0.25F, 0.25F},
        {"radial at the centre", radial, 0.5F, 0.5F, 0.0F},
        {"radial at the radius", radial, 1.0F, 0.5F, 1.0F},
        {"radial beyond the radius", radial, 1.0F, 1.0F, 1.0F},
        {"diamond", diamond, 0.75F, 0.25F, 0.5F},
        {"angular at its centre", angular, 0.5F, 0.5F, 0.0F},
        {"angular just past its start", angular, 0.4999F, 1.0F, 0.00003F},
        {"angular just before its start", angular, 0.5001F, 1.0F, 0.99997F},
        {"angular a quarter on", angular, 0.0F, 0.5F, 0.25F},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.layer.ParameterAt(c.x, c.y), c.t, 1e-5) << c.what;
    }
}

TEST(MultiGradientImageTest, StopsGivenOutOfOrderAreSortedWhenFirstSampled) {
    GradientLayer layer = MultiGradientImage::CreateMultiStopGradient(
        GradientType::Linear, 0.0F, {{1.0F, kBlue}, {0.0F, kRed}, {0.5F, kGreen}});
    ExpectColor(layer.SampleColor(0.25F), {0.5F, 0.5F, 0.0F, 1.0F}, "between red and green");
    EXPECT_EQ(layer.colorStops,
              (std::vector<ColorStop>{{0.0F, kRed}, {0.5F, kGreen}, {1.0F, kBlue}}));
    ExpectColor(layer.SampleColor(-3.0F), kRed, "below the first stop");
    ExpectColor(layer.SampleColor(7.0F), kBlue, "past the last stop");
    layer.colorStops = {{0.3F, kGreen}};
    ExpectColor(layer.SampleColor(0.9F), kGreen, "one stop");
    layer.colorStops.clear();
    ExpectColor(layer.SampleColor(0.9F), ColorF::White(), "no stops");
}

TEST(UIObjectExtensionsTest, ColourAndGradientSettersWriteAGradientImagesCorners) {
    std::shared_ptr<Platform::Node> node =
        Platform::Node::Create("Gradient", Platform::TransformKind::Rect);
    auto& gradient = node->AddComponent<GradientImage>();
    gradient.SetColor(kGreen);
    UIObjectExtensions::SetColorSafe(&gradient, kRed);
    for (ColorF corner :
         {gradient.TopLeft(), gradient.TopRight(), gradient.BottomLeft(), gradient.BottomRight()}) {
        EXPECT_EQ(corner, kRed);
    }
    EXPECT_EQ(gradient.GetColor(), kGreen) << "its own colour is left alone";

    gradient.SetGradientMode(Mode::Vertical);
    UIObjectExtensions::SetGradientSafe(
        &gradient, Platform::ColorGradient::Between(ColorF::White(), ColorF::Black()));
    ExpectColor(gradient.ColorAt(0.5F, 1.0F), ColorF::White(), "top");
    ExpectColor(gradient.ColorAt(0.5F, 0.0F), ColorF::Black(), "bottom");

    auto& plain = node->AddComponent<Platform::CanvasImage>();
    UIObjectExtensions::SetGradientSafe(&plain, Platform::ColorGradient::Between(kBlue, kRed));
    EXPECT_EQ(plain.GetColor(), kBlue) << "any other graphic takes the start";
}

TEST(UIObjectExtensionsTest, SettersOnAbsentOrDestroyedTargetsDoNothing) {
    std::shared_ptr<Platform::Node> node =
        Platform::Node::Create("Gone", Platform::TransformKind::Rect);
    auto& gradient = node->AddComponent<GradientImage>();
    auto& label = node->AddComponent<Platform::TextLabel>();
    Platform::Destroy(*node);
    UIObjectExtensions::SetColorSafe(&gradient, kRed);
    UIObjectExtensions::SetGradientSafe(&gradient, Platform::ColorGradient::Between(kRed, kBlue));
    UIObjectExtensions::SetTextSafe(&label, "text");
    UIObjectExtensions::SetColorSafe(nullptr, kRed);
    UIObjectExtensions::SetGradientSafe(nullptr, {});
    UIObjectExtensions::SetSpriteSafe(nullptr, nullptr);
    EXPECT_EQ(gradient.TopLeft(), ColorF::White());
    EXPECT_EQ(label.Text(), "");
}

}  // namespace
}  // namespace WidgetsTests
