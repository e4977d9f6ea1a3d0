// The headless back end blends untinted one-to-one copies, fills solid rects and clears
// itself; its frames must stay SDL's own to the bit, so each case is replayed with SDL blits
// and fills on plain surfaces and compared pixel by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"

namespace Platform {
namespace {

// One pixel for each value a byte can take, so a coordinate can be cast straight to a channel
// without wrapping. Foreground, Background, the fixture's surfaces and ExpectSame share this size.
constexpr int kSide = 256;

// Every alpha along x against every channel value along y.
Image Foreground() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // y * 7 wraps past 255 (row 40 gives 280, stored as 24), and since 7 is odd the 256
            // rows still give 256 different blues. Alpha is x: column 0 is clear and column 255
            // opaque.
            image.SetPixel(x, y,
                           Color{static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(255 - y),
                                 static_cast<std::uint8_t>(y * 7), static_cast<std::uint8_t>(x)});
        }
    }
    return image;
}

// A backdrop whose alpha varies too, so blending onto partly clear pixels is tested as well as
// onto solid ones. Sums wrap modulo 256: at x = 100, y = 50 red is 550, stored as 38, and alpha is
// 1450, stored as 170.
Image Background() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.SetPixel(
                x, y,
                Color{static_cast<std::uint8_t>(x * 5 + y), static_cast<std::uint8_t>(y * 3 + x),
                      static_cast<std::uint8_t>(x + y), static_cast<std::uint8_t>(x * 11 + y * 7)});
        }
    }
    return image;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Builds the SDL twin of a texture. RGBA32 names the byte order r, g, b, a on either endianness,
// which is what lets the Image bytes be copied unchanged.
SurfacePtr SurfaceOf(const Image& image) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < image.Height(); ++y) {
        // Rows are copied one at a time because the surface's pitch may include padding and need
        // not equal the image's.
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    image.Pixels().data() + y * image.Pitch(),
                    static_cast<std::size_t>(image.Pitch()));
    }
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
    return surface;
}

// SDL's blit of part of a surface, cut to a clip of the target.
void BlitClipped(SDL_Surface* from, SDL_Rect source, SDL_Rect to, SDL_Rect clip,
                 SDL_Surface* target) {
    SDL_SetClipRect(target, &clip);
    // SDL writes the clipped rectangle back into to; it is a by-value copy here, so the caller's
    // rect is untouched. Only its position is used, the size coming from source.
    SDL_BlitSurface(from, &source, target, &to);
    SDL_SetClipRect(target, nullptr);
}

// Compares exactly, with no tolerance. Both pictures must be kSide by kSide. The first five
// differences are printed and the rest only counted, so a wholly wrong frame does not flood the
// log with 65536 messages.
void ExpectSame(const Image& frame, SDL_Surface* expected) {
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Color want{};
            // Copying the bytes relies on Color being the four bytes r, g, b, a in that order, as
            // RGBA32 stores them.
            std::memcpy(&want,
                        static_cast<std::uint8_t*>(expected->pixels) + y * expected->pitch + x * 4,
                        sizeof(want));
            if (frame.PixelAt(x, y) != want && ++wrong <= 5) {
                ADD_FAILURE() << "at " << x << "," << y << ": " << frame.PixelAt(x, y).ToHex()
                              << " instead of " << want.ToHex();
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

// gtest builds a new fixture for each test, so tints, textures and expected pixels left by one
// test do not reach the next. The two surfaces hold the same pictures as the two textures, for
// replaying a list with SDL.
struct SurfaceBlend : ::testing::Test {
    SurfaceBlend() {
        std::string error;
        backend = std::make_unique<SdlRenderBackend>(SoftwareSurface::Create(kSide, kSide, error));
        foreground = backend->CreateTexture(Foreground());
        background = backend->CreateTexture(Background());
        expected =
            SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
        // Transparent black, to match the clear to Color{0, 0, 0, 0} that opens the lists compared
        // with it.
        SDL_FillRect(expected.get(), nullptr, 0);
    }

    // Plays one list as a whole frame and returns its pixels. They are read after Present, as
    // ReadLastFrame gives nothing before a frame has been drawn.
    Image Draw(const DrawList& list) {
        backend->BeginFrame();
        backend->Submit(list);
        backend->Present();
        return *backend->ReadLastFrame();
    }

    std::unique_ptr<SdlRenderBackend> backend;
    TextureId foreground;
    TextureId background;
    SurfacePtr foregroundSurface = SurfaceOf(Foreground());
    SurfacePtr backgroundSurface = SurfaceOf(Background());
    SurfacePtr expected;
};

TEST_F(SurfaceBlend, EveryAlphaOverEveryBackdropMatchesSdl) {
    DrawList list;
    list.AddClear(Color{0, 0, 0, 0});
    // An empty source rect stands for the whole texture, like the null source in the SDL blits
    // below, and white at alpha 255 is no tint.
    list.AddQuad(background, RectF{0, 0, kSide, kSide}, RectF{}, Color{255, 255, 255, 255});
    list.AddQuad(foreground, RectF{0, 0, kSide, kSide}, RectF{}, Color{255, 255, 255, 255});
    SDL_BlitSurface(backgroundSurface.get(), nullptr, expected.get(), nullptr);
    SDL_BlitSurface(foregroundSurface.get(), nullptr, expected.get(), nullptr);
    ExpectSame(Draw(list), expected.get());
}

// Clipped, partly off the surface, from a part of the texture, and after a tinted quad that
// SDL still holds queued when the untinted one is blended.
TEST_F(SurfaceBlend, ClippedOffsetAndInterleavedCopiesMatchSdl) {
    DrawList list;
    list.AddClear(Color{0, 0, 0, 0});
    list.AddQuad(background, RectF{0, 0, kSide, kSide}, RectF{}, Color{200, 100, 255, 180});
    list.PushClipRect(RectF{3, 2, 200, 150});
    // Lands on x -5 to 94 and y 7 to 126; the clip starts at x = 3, so the first visible pixel
    // comes from texture column 40 + 8 = 48.
    list.AddQuad(foreground, RectF{-5, 7, 100, 120}, RectF{40, 10, 100, 120},
                 Color{255, 255, 255, 255});
    list.PopClip();
    // Runs off the right and bottom edges: from (190, 200) only 66 by 56 of the 100 by 100 pixels
    // fit.
    list.AddQuad(foreground, RectF{190, 200, 100, 100}, RectF{0, 0, 100, 100},
                 Color{255, 255, 255, 255});

    SDL_SetSurfaceColorMod(backgroundSurface.get(), 200, 100, 255);
    SDL_SetSurfaceAlphaMod(backgroundSurface.get(), 180);
    SDL_BlitSurface(backgroundSurface.get(), nullptr, expected.get(), nullptr);
    BlitClipped(foregroundSurface.get(), {40, 10, 100, 120}, {-5, 7, 100, 120}, {3, 2, 200, 150},
                expected.get());
    SDL_Rect source{0, 0, 100, 100};
    SDL_Rect to{190, 200, 100, 100};
    SDL_BlitSurface(foregroundSurface.get(), &source, expected.get(), &to);
    ExpectSame(Draw(list), expected.get());
}

TEST_F(SurfaceBlend, OpaqueTextureCopiesAndUpdatesStayExact) {
    Image opaque = Background();
    for (std::size_t i = 3; i < opaque.Pixels().size(); i += 4) opaque.Pixels()[i] = 255;
    const TextureId texture = backend->CreateTexture(opaque);
    DrawList list;
    list.AddClear(Color{9, 9, 9, 255});
    list.AddQuad(texture, RectF{10, 10, 100, 100}, RectF{0, 0, 100, 100},
                 Color{255, 255, 255, 255});
    // Half transparent through its tint, so it must blend.
    list.AddQuad(texture, RectF{60, 60, 100, 100}, RectF{0, 0, 100, 100},
                 Color{255, 255, 255, 128});
    Image frame = Draw(list);
    EXPECT_EQ(frame.PixelAt(20, 20), opaque.PixelAt(10, 10));
    EXPECT_EQ(frame.PixelAt(5, 5), (Color{9, 9, 9, 255}));
    // Here the second quad samples texture (10, 10) over the first; equality would mean its alpha
    // of 128 was ignored.
    EXPECT_NE(frame.PixelAt(70, 70), opaque.PixelAt(10, 10));

    // Once updated with holes, the texture blends again.
    ASSERT_TRUE(backend->UpdateTexture(texture, Foreground()));
    list.Reset();
    list.AddClear(Color{0, 0, 0, 0});
    list.AddQuad(texture, RectF{0, 0, kSide, kSide}, RectF{}, Color{255, 255, 255, 255});
    SDL_BlitSurface(foregroundSurface.get(), nullptr, expected.get(), nullptr);
    ExpectSame(Draw(list), expected.get());
}

// Tinted copies, of every alpha over every backdrop and of an opaque texture (which SDL copies
// without blending), give SDL's own pixels.
TEST_F(SurfaceBlend, TintedCopiesMatchSdl) {
    Image opaque = Foreground();
    for (std::size_t i = 3; i < opaque.Pixels().size(); i += 4) opaque.Pixels()[i] = 255;
    const TextureId solid = backend->CreateTexture(opaque);
    SurfacePtr solidSurface = SurfaceOf(opaque);
    const std::vector<Color> tints = {{16, 21, 28, 176}, {255, 255, 255, 170}, {102, 186, 107, 255},
                                      {0, 0, 0, 1},      {255, 0, 128, 254},   {200, 200, 200, 39},
                                      {255, 255, 255, 0}};
    for (const Color& tint : tints) {
        SCOPED_TRACE(tint.ToHex());
        // The passes share expected, so the previous tint's pixels have to go first.
        SDL_FillRect(expected.get(), nullptr, 0);
        DrawList list;
        list.AddClear(Color{0, 0, 0, 0});
        list.AddQuad(background, RectF{0, 0, kSide, kSide}, RectF{}, Color{255, 255, 255, 255});
        list.AddQuad(foreground, RectF{0, 0, kSide, kSide}, RectF{}, tint);
        list.AddQuad(solid, RectF{100.0f, 60.0f, 120, 80}, RectF{7, 9, 120, 80}, tint);
        SDL_BlitSurface(backgroundSurface.get(), nullptr, expected.get(), nullptr);
        for (SDL_Surface* surface : {foregroundSurface.get(), solidSurface.get()}) {
            // Mods stay on a surface until changed, so both are set anew in each pass. The
            // background surface is left alone, as it is drawn untinted.
            SDL_SetSurfaceColorMod(surface, tint.r, tint.g, tint.b);
            SDL_SetSurfaceAlphaMod(surface, tint.a);
        }
        SDL_BlitSurface(foregroundSurface.get(), nullptr, expected.get(), nullptr);
        // With tint alpha 255 an opaque texture needs no blending and is copied; a lower tint
        // alpha makes it translucent, so it has to blend.
        SDL_SetSurfaceBlendMode(solidSurface.get(),
                                tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_Rect source{7, 9, 120, 80};
        SDL_Rect to{100, 60, 120, 80};
        SDL_BlitSurface(solidSurface.get(), &source, expected.get(), &to);
        ExpectSame(Draw(list), expected.get());
    }
}

// A picture clear at both ends of its rows, by another amount on each (some rows clear
// through), copied tinted and not, whole, from a part and clipped: SDL's own pixels.
TEST_F(SurfaceBlend, CopiesOfPicturesWithClearEdgesMatchSdl) {
    Image edged = Foreground();
    for (int y = 0; y < kSide; ++y) {
        // Rows are clear left of from (0 to 89) and, on ordinary rows, from to onwards (187 to
        // 256). Row 1 has from = 37 and to = 256 - 53 = 203; row 17 has to equal to from, so no
        // pixel of it is visible.
        const int from = (y * 37) % 90;
        const int to = y % 17 == 0 ? from : kSide - (y * 53) % 70;
        for (int x = 0; x < kSide; ++x) {
            // Clear pixels keep a strong red, so one drawn by mistake would show.
            if (x < from || x >= to) edged.SetPixel(x, y, Color{200, 10, 10, 0});
        }
    }
    const TextureId texture = backend->CreateTexture(edged);
    SurfacePtr edgedSurface = SurfaceOf(edged);
    for (const Color& tint : {Color{255, 255, 255, 255}, Color{90, 200, 255, 160}}) {
        SCOPED_TRACE(tint.ToHex());
        SDL_FillRect(expected.get(), nullptr, 0);
        DrawList list;
        list.AddClear(Color{0, 0, 0, 0});
        list.AddQuad(background, RectF{0, 0, kSide, kSide}, RectF{}, Color{255, 255, 255, 255});
        list.AddQuad(texture, RectF{0, 0, kSide, kSide}, RectF{}, tint);
        list.PushClipRect(RectF{30, 20, 150, 200});
        // Of x -20 to 179 the clip keeps 30 to 179, so the first column shown is texture column 50
        // + 50 = 100.
        list.AddQuad(texture, RectF{-20, 40, 200, 150}, RectF{50, 30, 200, 150}, tint);
        list.PopClip();
        SDL_BlitSurface(backgroundSurface.get(), nullptr, expected.get(), nullptr);
        SDL_SetSurfaceColorMod(edgedSurface.get(), tint.r, tint.g, tint.b);
        SDL_SetSurfaceAlphaMod(edgedSurface.get(), tint.a);
        SDL_BlitSurface(edgedSurface.get(), nullptr, expected.get(), nullptr);
        BlitClipped(edgedSurface.get(), {50, 30, 200, 150}, {-20, 40, 200, 150}, {30, 20, 150, 200},
                    expected.get());
        ExpectSame(Draw(list), expected.get());
    }
}

// Solid rects at every kind of alpha, with fractional, negative, tiny and clipped corners,
// over a backdrop of every channel value: the same rects filled by SDL's software renderer
// on a copy of the backdrop give the same pixels.
TEST_F(SurfaceBlend, SolidFillsMatchSdlsFills) {
    struct Fill {
        RectF rect;
        Color color;
        bool clipped;
    };
    // Among them are a rect smaller than a pixel, one that starts off the surface, and one that
    // reaches x = 320 but is cut by the clip after column 210.
    const std::vector<Fill> fills = {
        {{0, 0, kSide, kSide}, {200, 30, 90, 77}, false},
        {{10.7f, 3.2f, 100.9f, 50.5f}, {255, 255, 255, 1}, false},
        {{-20.5f, -7.9f, 60.2f, 40.8f}, {12, 250, 128, 254}, false},
        {{30, 40, 0.4f, 0.2f}, {90, 0, 255, 128}, false},
        {{120, 100, 200, 200}, {1, 2, 3, 200}, true},
        {{5, 200, 61, 3}, {40, 80, 120, 255}, false},
        {{50.5f, 150.5f, 80, 60}, {255, 0, 0, 255}, true},
        {{70, 20, 90, 90}, {0, 0, 0, 0}, false},
    };
    const SDL_Rect clip{100, 90, 111, 120};
    DrawList list;
    list.AddClear(Color{0, 0, 0, 0});
    list.AddQuad(background, RectF{0, 0, kSide, kSide}, RectF{}, Color{255, 255, 255, 255});
    SDL_BlitSurface(backgroundSurface.get(), nullptr, expected.get(), nullptr);
    // The renderer draws straight into expected, so the backdrop has to be blitted before the
    // fills are made.
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(expected.get());
    ASSERT_NE(sdl, nullptr);
    for (const Fill& fill : fills) {
        if (fill.clipped) list.PushClipRect(RectF{100, 90, 111, 120});
        list.AddRect(fill.rect, fill.color);
        if (fill.clipped) list.PopClip();
        SDL_RenderSetClipRect(sdl, fill.clipped ? &clip : nullptr);
        SDL_SetRenderDrawBlendMode(sdl,
                                   fill.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, fill.color.r, fill.color.g, fill.color.b, fill.color.a);
        const SDL_FRect rect{fill.rect.x, fill.rect.y, fill.rect.width, fill.rect.height};
        SDL_RenderFillRectF(sdl, &rect);
    }
    // SDL may hold render commands in a batch; without the flush ExpectSame could read expected
    // before the fills reach it.
    SDL_RenderFlush(sdl);
    ExpectSame(Draw(list), expected.get());
    SDL_DestroyRenderer(sdl);
}

// Pixels a later opaque copy or fill sets are not drawn before it: the frame is the one the
// same quads give drawn as two lists, the opaque ones apart, where nothing is left out.
// Only what the opaque quads draw counts: not past their clip, not inside a render texture,
// nor over what comes after them.
TEST_F(SurfaceBlend, DrawingUnderLaterOpaqueCopiesLeavesTheFrameAsItWas) {
    Image opaque = Background();
    for (std::size_t i = 3; i < opaque.Pixels().size(); i += 4) opaque.Pixels()[i] = 255;
    const TextureId solid = backend->CreateTexture(opaque);
    const TextureId target = backend->CreateRenderTexture(kSide, kSide);
    const Color white{255, 255, 255, 255};
    DrawList below;
    below.AddClear(Color{0, 0, 0, 0});
    below.AddQuad(background, RectF{0, 0, kSide, kSide}, RectF{}, white);
    below.AddQuad(foreground, RectF{20, 20, 150, 150}, RectF{0, 0, 150, 150},
                  Color{200, 100, 255, 180});
    below.AddRect(RectF{30.5f, 30.5f, 100, 60}, Color{10, 200, 30, 120});
    below.AddQuad(foreground, RectF{0, 100, 200, 120}, RectF{}, white);
    DrawList over;
    // The copy spans x 40 to 159 but the clip ends at 99, so what below draws from column 100 on
    // must stay.
    over.PushClipRect(RectF{0, 0, 100, kSide});
    over.AddQuad(solid, RectF{40, 40, 120, 120}, RectF{0, 0, 120, 120}, white);
    over.PopClip();
    // This copy would cover the whole frame, yet it goes into the render texture, so it hides
    // nothing in the frame.
    over.BeginRenderTarget(target);
    over.AddQuad(solid, RectF{0, 0, kSide, kSide}, RectF{}, white);
    over.EndRenderTarget();
    over.AddRect(RectF{150, 150, 50, 50}, Color{40, 80, 120, 255});
    // Tinted, but the texture and the tint both have alpha 255, so it is still an opaque copy.
    over.AddQuad(solid, RectF{10, 180, 90, 40}, RectF{5, 5, 90, 40}, Color{90, 255, 255, 255});
    over.AddQuad(foreground, RectF{60, 60, 100, 100}, RectF{0, 0, 100, 100}, white);
    DrawList all = below;
    all.Append(over);
    const Image frame = Draw(all);

    std::string error;
    SdlRenderBackend apart(SoftwareSurface::Create(kSide, kSide, error));
    // The lists name textures by id, so the second backend must hand out the same ids. It gets its
    // textures in the order the first one did; another order would draw the wrong pictures.
    ASSERT_EQ(apart.CreateTexture(Foreground()), foreground);
    ASSERT_EQ(apart.CreateTexture(Background()), background);
    ASSERT_EQ(apart.CreateTexture(opaque), solid);
    ASSERT_EQ(apart.CreateRenderTexture(kSide, kSide), target);
    apart.BeginFrame();
    apart.Submit(below);
    apart.Submit(over);
    apart.Present();
    const Image want = *apart.ReadLastFrame();
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (frame.PixelAt(x, y) != want.PixelAt(x, y) && ++wrong <= 5) {
                ADD_FAILURE() << "at " << x << "," << y << ": " << frame.PixelAt(x, y).ToHex()
                              << " instead of " << want.PixelAt(x, y).ToHex();
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace Platform
