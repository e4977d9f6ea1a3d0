// Runs on SDL's dummy video driver, which the suites select; a real display works too.
#include <gtest/gtest.h>

#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SdlWindow.h"

namespace Platform {
namespace {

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

    backend->SetFrameCapture(true);
    DrawCleared(*backend, Color{40, 50, 60, 255});
    std::optional<Image> frame = backend->ReadLastFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->Width(), 60);
    EXPECT_EQ(frame->Height(), 100);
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

TEST(SdlWindow, RefusesAnEmptySize) {
    std::string error;
    SdlWindowSettings settings;
    settings.height = 0;
    EXPECT_FALSE(SdlWindow::Open(settings, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace Platform
