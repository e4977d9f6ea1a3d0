// A headless frame is drawn again only where it changed: the boxes it finds, and frames drawn
// that way against the same frames drawn whole on a fresh surface, pixel for pixel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/FrameDamage.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"

namespace Platform {
namespace {

// Compares lists of drawing commands from frame to frame. The first three tests hand a FrameDamage
// one DrawList after another and check what Next returns: no value for a whole frame, an empty
// vector for nothing to draw, and otherwise boxes around the old and new places of what changed.
// Next compares with the frame before, so the order of the calls is part of what is tested. The
// last test draws a moving scene on an SdlRenderBackend kept over all frames and compares each
// image with one from a back end made for that frame alone.
constexpr Color kWhite{255, 255, 255, 255};

// Scaled copies (texture 9) are the drawing a clip would change.
bool ExactUnlessScaled(const DrawCommand& command) {
    // get_if gives null for commands that are not quads, so clears and meshes count as exact.
    // False means a clip would alter the drawing, and a box that meets such a quad is expected to
    // grow over the whole of it.
    const auto* quad = std::get_if<QuadCommand>(&command);
    return quad == nullptr || quad->texture.value != 9;
}

// Half of a 10 by 10 square with its right angle at x, y. Triangle(150, 150) spans 150..160 both
// ways, which the cases expect as 148..162.
Mesh Triangle(float x, float y) {
    Mesh mesh;
    mesh.vertices = {{x, y, 0, 0, kWhite}, {x + 10, y, 1, 0, kWhite}, {x, y + 10, 0, 1, kWhite}};
    mesh.indices = {0, 1, 2};
    return mesh;
}

// Two triangles apart in one mesh, the second moved right by dx.
Mesh TwoTriangles(float dx) {
    Mesh mesh = Triangle(10, 10);
    // The second triangle's vertices land at places 3 to 5, behind the first's 0 to 2, hence the
    // indices added below. Both must sit in one mesh: two AddMesh calls would not show that a part
    // of a mesh can be damaged alone.
    const Mesh second = Triangle(150 + dx, 150);
    for (const Vertex& vertex : second.vertices) mesh.vertices.push_back(vertex);
    mesh.indices.insert(mesh.indices.end(), {3, 4, 5});
    return mesh;
}

// Boxes are given as left, top, right, bottom, two pixels wider than the drawing on each side and
// cut off at the frame. The 1 by 1 rect at 1, 1 covers 1..2, which widens to -1..4 and is cut to
// 0..4. Comparing vectors makes the order of the boxes count too.
TEST(FrameDamage, FindsWhatChangedAndGrowsOverCutDrawing) {
    struct Case {
        std::string name;
        std::function<void(DrawList&)> first;
        std::function<void(DrawList&)> second;
        // Runs after the first frame and before the second. It is empty in cases that need nothing
        // there, and calling an empty std::function throws, so it is tested before the call.
        std::function<void(FrameDamage&)> between;
        // None: the whole frame.
        std::optional<std::vector<PixelBox>> boxes;
    };
    // Both frames of a case get the same clear and full rect, so these add no damage of their own.
    // The cases hold this lambda by reference and must not outlive it.
    const auto background = [](DrawList& list) {
        list.AddClear(Color{0, 0, 0, 255});
        list.AddRect(RectF{0, 0, 200, 200}, Color{9, 9, 9, 255});
    };
    const std::vector<Case> cases = {
        {"the same frame", background, background, {}, std::vector<PixelBox>{}},
        {"a quad moved: where it was and where it is",
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{1}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         [&](DrawList& list) {
             background(list);
             // The quad goes from 10..30 to 14..34, together 10..34 across and 10..30 down, so one
             // box of 8..36 by 8..32 holds both places.
             list.AddQuad(TextureId{1}, RectF{14, 10, 20, 20}, RectF{}, kWhite);
         },
         {},
         std::vector<PixelBox>{{8, 8, 36, 32}}},
        {"two changes apart: two boxes",
         [&](DrawList& list) {
             background(list);
             list.AddRect(RectF{10, 10, 10, 10}, kWhite);
             list.AddMesh(Triangle(150, 150));
         },
         [&](DrawList& list) {
             background(list);
             list.AddRect(RectF{10, 10, 10, 10}, Color{1, 2, 3, 255});
             // The rect changes only its colour and gives 8..22. The triangle covers 150..160
             // before and 151..161 after, so its box is 148..163 across. One box around both
             // changes would take in everything between them.
             list.AddMesh(Triangle(151, 150));
         },
         {},
         std::vector<PixelBox>{{8, 8, 22, 22}, {148, 148, 163, 162}}},
        {"one triangle of a mesh moved: where it was and is, not the rest of the mesh",
         [&](DrawList& list) {
             background(list);
             list.AddMesh(TwoTriangles(0));
         },
         [&](DrawList& list) {
             background(list);
             list.AddMesh(TwoTriangles(1));
         },
         {},
         std::vector<PixelBox>{{148, 148, 163, 162}}},
        {"a mesh with other triangles: all of it",
         [&](DrawList& list) {
             background(list);
             list.AddMesh(TwoTriangles(0));
         },
         [&](DrawList& list) {
             background(list);
             Mesh mesh = TwoTriangles(0);
             // The vertices are the same and the first triangle only names its corners in another
             // order. Other indices are still enough to count the mesh's full bounds, 10..160, as
             // changed.
             mesh.indices = {0, 2, 1, 3, 4, 5};
             list.AddMesh(mesh);
         },
         {},
         std::vector<PixelBox>{{8, 8, 162, 162}}},
        {"a scaled copy under the change is taken whole, and what it meets",
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{9}, RectF{40, 40, 50, 50}, RectF{}, kWhite);
             list.AddQuad(TextureId{9}, RectF{85, 85, 30, 30}, RectF{}, kWhite);
             list.AddRect(RectF{42, 42, 4, 4}, kWhite);
         },
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{9}, RectF{40, 40, 50, 50}, RectF{}, kWhite);
             list.AddQuad(TextureId{9}, RectF{85, 85, 30, 30}, RectF{}, kWhite);
             // Growing goes on until nothing more is met. The rect's box 40..48 meets the first
             // copy and grows to 38..92; that now meets the second copy at 85..115, which the rect
             // alone never touched, and ends at 38..117.
             list.AddRect(RectF{42, 42, 4, 4}, Color{0, 0, 255, 255});
         },
         {},
         std::vector<PixelBox>{{38, 38, 117, 117}}},
        {"a change inside a clip stays inside it",
         [&](DrawList& list) {
             background(list);
             list.PushClipRect(RectF{20, 20, 10, 10});
             list.AddRect(RectF{0, 0, 100, 100}, kWhite);
             list.PopClip();
         },
         [&](DrawList& list) {
             background(list);
             list.PushClipRect(RectF{20, 20, 10, 10});
             // The rect itself covers 0..100, but only 20..30 shows through the clip, so the box
             // is 18..32.
             list.AddRect(RectF{0, 0, 100, 100}, Color{5, 5, 5, 255});
             list.PopClip();
         },
         {},
         std::vector<PixelBox>{{18, 18, 32, 32}}},
        {"a texture's pixels changed",
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{1}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         [&](DrawList& list) {
             background(list);
             // Both lists are equal. The damage comes only from TextureChanged(1), called between
             // them with the value of the id this quad carries.
             list.AddQuad(TextureId{1}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         [](FrameDamage& damage) { damage.TextureChanged(1); },
         std::vector<PixelBox>{{8, 8, 32, 32}}},
        {"one more command at the end: where it covers",
         background,
         [&](DrawList& list) {
             background(list);
             list.AddRect(RectF{1, 1, 1, 1}, kWhite);
         },
         {},
         std::vector<PixelBox>{{0, 0, 4, 4}}},
        {"a mesh of another texture put in before the last: where each was and is",
         [&](DrawList& list) {
             background(list);
             list.AddMesh(Triangle(150, 150));
         },
         [&](DrawList& list) {
             background(list);
             Mesh other = Triangle(10, 10);
             other.texture = TextureId{2};
             // The new mesh takes the place in the list where the other triangle was, and that one
             // moves one place on. Both spots count as damage, though the moved triangle covers
             // the same pixels as before.
             list.AddMesh(other);
             list.AddMesh(Triangle(150, 150));
         },
         {},
         std::vector<PixelBox>{{148, 148, 162, 162}, {8, 8, 22, 22}}},
        {"one more at the end in a clip: inside the clip",
         background,
         [&](DrawList& list) {
             background(list);
             list.PushClipRect(RectF{20, 20, 10, 10});
             list.AddRect(RectF{0, 0, 100, 100}, kWhite);
             list.PopClip();
         },
         {},
         std::vector<PixelBox>{{18, 18, 32, 32}}},
        {"a command of another kind where one was",
         [&](DrawList& list) {
             background(list);
             list.AddMesh(Triangle(150, 150));
         },
         [&](DrawList& list) {
             background(list);
             // A rect now stands in the list where a mesh stood, and the whole frame is expected.
             // A mesh put in front of a mesh, as above, still gave boxes.
             list.AddRect(RectF{1, 1, 1, 1}, kWhite);
             list.AddMesh(Triangle(150, 150));
         },
         {},
         std::nullopt},
        {"a render texture drawn into: what shows it, not what was drawn into it",
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{3}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         [&](DrawList& list) {
             list.BeginRenderTarget(TextureId{3});
             // This rect is in the texture's own coordinates. Taken for drawing on the frame it
             // would cover all of it and leave no boxes. The damage is instead the quad that shows
             // texture 3, although that command did not change.
             list.AddRect(RectF{-10, -10, 300, 300}, kWhite);
             list.EndRenderTarget();
             background(list);
             list.AddQuad(TextureId{3}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         {},
         std::vector<PixelBox>{{8, 8, 32, 32}}},
        {"a command gone from the end: where it was",
         [&](DrawList& list) {
             background(list);
             list.AddRect(RectF{1, 1, 1, 1}, kWhite);
         },
         background,
         {},
         std::vector<PixelBox>{{0, 0, 4, 4}}},
        {"two quads drawn the other way round: where both are",
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{1}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
             list.AddQuad(TextureId{2}, RectF{50, 50, 20, 20}, RectF{}, kWhite);
         },
         [&](DrawList& list) {
             background(list);
             // In each of the two places in the list, one quad gives way to the other. Old and new
             // spot together span 10..70, so a single box of 8..72 comes out and not two small
             // ones.
             list.AddQuad(TextureId{2}, RectF{50, 50, 20, 20}, RectF{}, kWhite);
             list.AddQuad(TextureId{1}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         {},
         std::vector<PixelBox>{{8, 8, 72, 72}}},
        {"a render texture drawn into after what shows it",
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{3}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
         },
         [&](DrawList& list) {
             background(list);
             list.AddQuad(TextureId{3}, RectF{10, 10, 20, 20}, RectF{}, kWhite);
             // The quad comes earlier in the list than the drawing into its texture, and its box
             // is expected all the same.
             list.BeginRenderTarget(TextureId{3});
             list.AddRect(RectF{0, 0, 5, 5}, kWhite);
             list.EndRenderTarget();
         },
         {},
         std::vector<PixelBox>{{8, 8, 32, 32}}},
        {"a render texture drawn into that nothing shows",
         [&](DrawList& list) {
             list.BeginRenderTarget(TextureId{3});
             list.EndRenderTarget();
             background(list);
         },
         [&](DrawList& list) {
             list.BeginRenderTarget(TextureId{3});
             // The target's content changes, but no quad shows texture 3. The answer is an empty
             // vector, nothing to draw, and not the missing value that stands for a whole frame.
             list.AddRect(RectF{0, 0, 5, 5}, kWhite);
             list.EndRenderTarget();
             background(list);
         },
         {},
         std::vector<PixelBox>{}},
        {"the pixels drawn otherwise", background, background,
         [](FrameDamage& damage) { damage.Forget(); }, std::nullopt},
        {"a change over the whole frame",
         [&](DrawList& list) {
             background(list);
             list.AddRect(RectF{-10, -10, 300, 300}, kWhite);
         },
         [&](DrawList& list) {
             background(list);
             // Damage over the full 200 by 200 is told as no value, not as one box of that size.
             list.AddRect(RectF{-10, -10, 300, 300}, Color{1, 1, 1, 255});
         },
         {},
         std::nullopt},
    };
    {
        SCOPED_TRACE("a change under an opaque cover of the whole frame");
        const auto covered = [&](float x) {
            DrawList list;
            background(list);
            list.AddQuad(TextureId{1}, RectF{x, 10, 20, 20}, RectF{}, kWhite);
            list.AddRect(RectF{0, 0, 200, 200}, kWhite);
            list.AddQuad(TextureId{1}, RectF{50, 50, 20, 20}, RectF{}, kWhite);
            return list;
        };
        FrameDamage damage(200, 200);
        // The last argument is the cover's place in the list, counted from 0: clear, background
        // rect, quad, cover. The quad below it moves from x 10 to 30 between the first two calls,
        // yet nothing is found. The third call repeats the list and changes only this number.
        EXPECT_FALSE(damage.Next(covered(10), ExactUnlessScaled, 3));
        EXPECT_EQ(damage.Next(covered(30), ExactUnlessScaled, 3), std::vector<PixelBox>{});
        EXPECT_EQ(damage.Next(covered(30), ExactUnlessScaled, 2), std::nullopt)
            << "what the cover hid is shown again: the whole frame";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own FrameDamage, or its first frame would be compared with the
        // second frame of the case before.
        FrameDamage damage(200, 200);
        DrawList first;
        c.first(first);
        // EXPECT_FALSE asks whether the optional holds a value. A vector without boxes would still
        // count as true, so the two answers cannot be mixed up here.
        EXPECT_FALSE(damage.Next(first, ExactUnlessScaled)) << "a first frame is drawn whole";
        if (c.between) c.between(damage);
        DrawList second;
        c.second(second);
        EXPECT_EQ(damage.Next(second, ExactUnlessScaled), c.boxes);
    }
}

// Where a mesh a clip would change stands is followed from frame to frame, even when it moves
// without changing a pixel (a vertex no triangle uses).
TEST(FrameDamage, GrowsOverWhereCutDrawingStandsNow) {
    const auto meshesCut = [](const DrawCommand& command) {
        return !std::holds_alternative<MeshCommand>(command) && ExactUnlessScaled(command);
    };
    const auto frame = [](float spareX, Color near, Color far) {
        DrawList list;
        list.AddClear(Color{0, 0, 0, 255});
        Mesh mesh = Triangle(50, 50);
        // No index names this vertex, but it stretches the mesh's bounds: 50..60 by 20..60 with
        // spareX 60, and 50..95 by 20..60 with 95. The near rect's box, 78..86 by 38..46, meets
        // only the wider bounds.
        mesh.vertices.push_back({spareX, 20, 0, 0, kWhite});
        list.AddMesh(mesh);
        list.AddRect(RectF{80, 40, 4, 4}, near);
        list.AddRect(RectF{150, 150, 4, 4}, far);
        return list;
    };
    const Color other{1, 2, 3, 255};
    FrameDamage damage(200, 200);
    EXPECT_FALSE(damage.Next(frame(60, kWhite, kWhite), meshesCut));
    // From here each call differs from the one before in chosen arguments only, so the calls
    // cannot be reordered. Here the far rect alone changes, well away from the mesh.
    EXPECT_EQ(damage.Next(frame(60, kWhite, other), meshesCut),
              (std::vector<PixelBox>{{148, 148, 156, 156}}));
    // There is nothing to draw, but the new bounds must still be remembered. With the old ones the
    // next call would answer with the near rect's box alone.
    EXPECT_EQ(damage.Next(frame(95, kWhite, other), meshesCut), std::vector<PixelBox>{})
        << "the mesh's pixels are the same";
    EXPECT_EQ(damage.Next(frame(95, other, other), meshesCut),
              (std::vector<PixelBox>{{48, 18, 97, 62}}))
        << "the change meets the mesh where it reaches now";
    // The vertex moves back in the same frame as the near rect changes, so the answer must rest on
    // the new bounds and not on those of the frame before.
    EXPECT_EQ(damage.Next(frame(60, kWhite, other), meshesCut),
              (std::vector<PixelBox>{{78, 38, 86, 46}}))
        << "it reaches no more that far";
}

// What a clip does to a command is asked once while it stays the same: a scaled copy left as it
// was for frames is still grown over when a change comes to meet it.
TEST(FrameDamage, KeepsWhatClipsDoToUnchangedDrawing) {
    int asked = 0;
    // Answers as ExactUnlessScaled does and counts how often FrameDamage asks.
    const auto counted = [&](const DrawCommand& command) {
        ++asked;
        return ExactUnlessScaled(command);
    };
    const auto frame = [](Color near, Color far) {
        DrawList list;
        list.AddClear(Color{0, 0, 0, 255});
        list.AddQuad(TextureId{9}, RectF{40, 40, 50, 50}, RectF{}, kWhite);
        list.AddRect(RectF{42, 42, 4, 4}, near);
        list.AddRect(RectF{150, 150, 4, 4}, far);
        return list;
    };
    const Color other{1, 2, 3, 255};
    FrameDamage damage(200, 200);
    EXPECT_FALSE(damage.Next(frame(kWhite, kWhite), counted));
    EXPECT_EQ(damage.Next(frame(kWhite, kWhite), counted), std::vector<PixelBox>{});
    EXPECT_EQ(damage.Next(frame(kWhite, other), counted),
              (std::vector<PixelBox>{{148, 148, 156, 156}}));
    // Taken here so that the questions of the first three frames are left out. The fourth frame
    // changes the near rect and the fifth changes both, which makes 1 + 2 = 3. The clear and the
    // scaled copy add none.
    const int first = asked;
    EXPECT_EQ(damage.Next(frame(other, other), counted), (std::vector<PixelBox>{{38, 38, 92, 92}}))
        << "the scaled copy, asked frames ago, is still cut by the change";
    EXPECT_EQ(damage.Next(frame(kWhite, kWhite), counted),
              (std::vector<PixelBox>{{38, 38, 92, 92}, {148, 148, 156, 156}}));
    EXPECT_EQ(asked - first, 3) << "only the rects are asked again, each time they changed";
}

// Frames of a small scene that moves, fades, retints and redraws a texture and draws into a
// render texture now and then, drawn on one surface frame after frame, each against the same
// frame drawn whole on a fresh one.
class DrawnAgain : public ::testing::Test {
protected:
    static constexpr int kSide = 96;

    static std::unique_ptr<SdlRenderBackend> MakeBackend() {
        std::string error;
        auto surface = SoftwareSurface::Create(kSide, kSide, error);
        // EXPECT and not ASSERT, because ASSERT returns without a value and fits only functions
        // that return void.
        EXPECT_TRUE(surface) << error;
        return std::make_unique<SdlRenderBackend>(std::move(surface));
    }

    static Image Pattern(int width, int height, int seed) {
        Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // All four channels vary over the picture, so a texel from the wrong place or one
                // blended twice tends to show. The seed moves them all: the corner texel is 1, 3,
                // 1, 1 with seed 1 and 40, 120, 40, 40 with seed 40.
                image.SetPixel(x, y,
                               Color{static_cast<std::uint8_t>(x * 9 + seed),
                                     static_cast<std::uint8_t>(y * 7 + seed * 3),
                                     static_cast<std::uint8_t>(x * y + seed),
                                     static_cast<std::uint8_t>((x * 31 + y * 17 + seed) % 256)});
            }
        }
        return image;
    }

    // The same textures, in the same order, so both back ends give them the same ids; from
    // frame 5 on the sprite holds other pixels.
    struct Textures {
        TextureId sprite;
        TextureId big;
        TextureId target;
    };
    static Textures MakeTextures(SdlRenderBackend& backend, int frame) {
        // A braced list is evaluated from left to right, which fixes the order in which the
        // textures are made.
        Textures textures{backend.CreateTexture(Pattern(12, 12, 1)),
                          backend.CreateTexture(Pattern(20, 20, 2)),
                          backend.CreateRenderTexture(16, 16)};
        // Must use the same seed as the update the test makes on the kept back end at frame 5, or
        // the two would draw different sprites.
        if (frame >= 5) backend.UpdateTexture(textures.sprite, Pattern(12, 12, 40));
        return textures;
    }

    // Each frame changes a few things, some of them apart. The render texture is drawn into
    // every third frame, or every frame with what the last third frame drew.
    static DrawList Scene(const Textures& textures, int frame, bool everyFrame) {
        // Rounded down to an even number, so what uses it changes every second frame: frames 4 and
        // 5 both give 4.
        const int odd = frame / 2 * 2;
        DrawList list;
        if (everyFrame || frame % 3 == 0) {
            // The last frame at which the target was drawn into: 6 for frames 6, 7 and 8. A fresh
            // back end has no earlier frames, so it draws that content itself to match what the
            // kept one still holds.
            const int drawn = frame / 3 * 3;
            list.BeginRenderTarget(textures.target, Color{0, 0, 80, 255});
            list.AddRect(RectF{float(drawn % 10), 2, 6, 6}, Color{255, 255, 0, 255});
            list.EndRenderTarget();
        }
        list.AddClear(Color{20, 30, 40, 255});
        // Scaled, so cut by no box.
        list.AddQuad(textures.big, RectF{29.3f, 31.7f, 33, 47}, RectF{}, kWhite);
        list.AddQuad(textures.sprite, RectF{float(5 + odd), 8, 12, 12}, RectF{}, kWhite);
        // The alpha falls by 40 every second frame, down to 15 at frame 12. At frame 14 the sum is
        // -25, which the cast turns into 231.
        list.AddQuad(textures.sprite, RectF{80, 4, 12, 12}, RectF{},
                     Color{200, 100, 50, static_cast<std::uint8_t>(255 - odd * 20)});
        list.PushClipRect(RectF{0, 70, 50, 20});
        // Half clear, so drawing it again over its own old pixels would darken or tint them
        // further; the clear and all below it must be redrawn first. The clip cuts five rows off
        // its top and five off its bottom.
        list.AddRect(RectF{float(odd * 3), 65, 30.5f, 30}, Color{255, 0, 0, 128});
        list.PopClip();
        Mesh mesh;
        mesh.texture = textures.sprite;
        // Moves by a fraction of a pixel every third frame, 70, 70.7, 71.4 and so on, so the
        // triangle's edges rarely fall on whole pixels.
        const float x = 70.0f + float(frame / 3) * 0.7f;
        // Its second triangle stays where it is, over the first now and then.
        mesh.vertices = {{x, 60, 0, 0, kWhite},     {x + 20, 62, 1, 0, Color{255, 255, 255, 128}},
                         {x + 4, 85, 0, 1, kWhite}, {72, 58, 0, 0, Color{90, 255, 255, 200}},
                         {88, 66, 1, 0.5f, kWhite}, {74, 80, 0.5f, 1, kWhite}};
        mesh.indices = {0, 1, 2, 3, 4, 5};
        list.AddMesh(mesh);
        // For a few frames an opaque cover hides all of the above while it goes on changing.
        if (frame >= 7 && frame <= 10)
            list.AddRect(RectF{0, 0, kSide, kSide}, Color{5, 90, 5, 255});
        // One colour frame after frame, under the quad that moves through.
        Mesh tinted;
        tinted.texture = textures.big;
        const Color tint{200, 150, 90, 230};
        tinted.AddQuad(Vertex{33, 36, 0, 0, tint}, Vertex{61, 36, 1, 0, tint},
                       Vertex{61, 57, 1, 1, tint}, Vertex{33, 57, 0, 1, tint});
        list.AddMesh(tinted);
        // Moves into the scaled copy and through it.
        list.AddQuad(textures.sprite, RectF{float(frame * 5), 40, 12, 12}, RectF{}, kWhite);
        // Shown in every frame, including those that do not draw into the target, so the kept back
        // end must hold its pixels from an earlier frame.
        list.AddQuad(textures.target, RectF{8, 70, 16, 16}, RectF{}, kWhite);
        // Now and then one more at the end, or one fewer: a tinted copy in a clip, a mesh
        // after it or in its place.
        if (frame % 4 == 1) {
            list.PushClipRect(RectF{40, 0, 16, 30});
            list.AddQuad(textures.sprite, RectF{44, 10, 12, 12}, RectF{}, Color{90, 200, 255, 160});
            list.PopClip();
        }
        // Frames 1 and 13 end with both the clipped copy and this mesh. Frame 4 ends with the mesh
        // alone and frame 5 with the copy alone, so the last command changes its kind.
        if (frame % 3 == 1) {
            Mesh glow;
            glow.texture = textures.sprite;
            glow.vertices = {{50, 20, 0, 0, kWhite},
                             {70, 24, 1, 0, kWhite},
                             {52, 44, 0, 1, Color{255, 255, 255, 100}}};
            glow.indices = {0, 1, 2};
            list.AddMesh(glow);
        }
        return list;
    }

    static Image Draw(SdlRenderBackend& backend, const DrawList& list) {
        backend.BeginFrame();
        backend.Submit(list);
        backend.Present();
        return *backend.ReadLastFrame();
    }
};

TEST_F(DrawnAgain, EveryFrameIsTheWholeFramesPixels) {
    std::unique_ptr<SdlRenderBackend> kept = MakeBackend();
    Textures textures = MakeTextures(*kept, 0);
    for (int frame = 0; frame < 16; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        // Done once and before either drawing of frame 5, so both passes already show the new
        // pixels.
        if (frame == 5) kept->UpdateTexture(textures.sprite, Pattern(12, 12, 40));
        // Twice: the second time nothing changed.
        for (int again = 0; again < 2; ++again) {
            const Image drawn = Draw(*kept, Scene(textures, frame, false));
            std::unique_ptr<SdlRenderBackend> fresh = MakeBackend();
            // A new back end for each pass has no frame to build on, so its image owes nothing to
            // damage. Passing true makes it fill the render texture itself.
            const Image whole = Draw(*fresh, Scene(MakeTextures(*fresh, frame), frame, true));
            int wrong = 0;
            for (int y = 0; y < kSide; ++y) {
                for (int x = 0; x < kSide; ++x) {
                    // The count goes up only for pixels that differ and keeps going after three,
                    // so at most three are printed while the check below still gives the full
                    // number.
                    if (drawn.PixelAt(x, y) != whole.PixelAt(x, y) && ++wrong <= 3) {
                        ADD_FAILURE()
                            << "at " << x << "," << y << ": " << drawn.PixelAt(x, y).ToHex()
                            << " instead of " << whole.PixelAt(x, y).ToHex();
                    }
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
}  // namespace Platform
