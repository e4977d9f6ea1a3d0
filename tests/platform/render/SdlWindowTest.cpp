// Runs on SDL's dummy video driver unless SDL_VIDEODRIVER names another (a real display works
// too), so a direct run needs no display, as a run through ctest does not.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SdlWindow.h"

namespace Platform {
namespace {

// gtest calls SetUp before the first test runs, early enough for SDL to see the variable when its
// video starts. AddGlobalTestEnvironment takes ownership of the object, so it must come from new
// and must not be deleted here.
class DummyVideoUnlessChosen : public ::testing::Environment {
public:
    // The final 0 means do not overwrite, so a driver named by the caller stays in force.
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 0); }
};
// Before the first test opens SDL's video.
[[maybe_unused]] ::testing::Environment* const dummyVideo =
    ::testing::AddGlobalTestEnvironment(new DummyVideoUnlessChosen);

// Returns null after recording a failure, since ADD_FAILURE does not stop the test. A caller has
// to check the pointer with ASSERT_TRUE before using it.
std::unique_ptr<SdlRenderBackend> OpenWindowBackend() {
    std::string error;
    SdlWindowSettings settings;
    settings.width = 60;
    settings.height = 100;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, error);
    if (!window) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    // The size is checked before the move, which leaves window null.
    EXPECT_EQ(window->Width(), 60);
    EXPECT_EQ(window->Height(), 100);
    return std::make_unique<SdlRenderBackend>(std::move(window));
}

void DrawCleared(IRenderBackend& backend, Color color) {
    DrawList list;
    list.AddClear(color);
    backend.BeginFrame();
    backend.Submit(list);
    backend.Present();
}

TEST(SdlWindow, FrameIsKeptOnlyWithCaptureOn) {
    auto backend = OpenWindowBackend();
    ASSERT_TRUE(backend);
    DrawCleared(*backend, Color{1, 2, 3, 255});
    EXPECT_FALSE(backend->ReadLastFrame().has_value()) << "a window cannot read after present";

    // Capture is switched on before the second frame is drawn, and the second colour differs from
    // the first, so a match cannot come from the earlier frame.
    backend->SetFrameCapture(true);
    DrawCleared(*backend, Color{40, 50, 60, 255});
    std::optional<Image> frame = backend->ReadLastFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->Width(), 60);
    EXPECT_EQ(frame->Height(), 100);
    // (59, 99) is the last pixel of a 60 by 100 frame, so the far corner is checked as well as the
    // size.
    EXPECT_EQ(frame->PixelAt(59, 99), (Color{40, 50, 60, 255}));
}

TEST(SdlWindow, ReportsTheModesOfItsDisplay) {
    auto backend = OpenWindowBackend();
    ASSERT_TRUE(backend);
    const std::vector<DisplayMode> modes = backend->DisplayModes();
    ASSERT_FALSE(modes.empty());
    EXPECT_GT(backend->CurrentDisplayMode().width, 0);
    EXPECT_GT(modes.front().height, 0);
}

// A window manager or the player may resize the window; the next frame puts its size back.
TEST(SdlWindow, PutsItsSizeBackBeforeTheNextFrame) {
    std::string error;
    SdlWindowSettings settings;
    settings.width = 60;
    settings.height = 100;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(settings, error);
    ASSERT_TRUE(window) << error;
    // One size is smaller and one larger than 60 by 100 in both directions, so growing back and
    // shrinking back are both covered.
    for (const auto& [width, height] : {std::pair{30, 40}, std::pair{200, 300}}) {
        SDL_SetWindowSize(window->Window(), width, height);
        window->BeginFrame();
        int restoredWidth = 0;
        int restoredHeight = 0;
        SDL_GetWindowSize(window->Window(), &restoredWidth, &restoredHeight);
        EXPECT_EQ(restoredWidth, 60) << "after " << width << "x" << height;
        EXPECT_EQ(restoredHeight, 100) << "after " << width << "x" << height;
    }
}

TEST(SdlWindow, RefusesAnEmptySize) {
    std::string error;
    SdlWindowSettings settings;
    settings.height = 0;
    EXPECT_FALSE(SdlWindow::Open(settings, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace Platform
