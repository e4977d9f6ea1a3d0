#pragma once
// A render back end that draws nothing and keeps no pixels, with a size of its own, so
// layout and hit tests of the program are the real ones (540 x 960 is the program's screen).

#include <optional>

#include "platform/render/IRenderBackend.h"

namespace TestSupport {

class NullRenderBackend final : public Platform::IRenderBackend {
public:
    explicit NullRenderBackend(int width = 4, int height = 4) : width_(width), height_(height) {}

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void BeginFrame() override {}
    void Submit(const Platform::DrawList&) override {}
    void Present() override {}
    void SetFrameCapture(bool) override {}
    std::optional<Platform::Image> ReadLastFrame() override { return std::nullopt; }

private:
    int width_;
    int height_;
};

}  // namespace TestSupport
