#pragma once
// Replays draw lists onto an SDL_Renderer: the renderer of a window, or of a software surface
// in headless runs. Knows nothing of windows or events; the target owns the renderer.

#include <memory>
#include <optional>

#include "platform/render/IRenderBackend.h"
#include "platform/render/ISdlRenderTarget.h"

namespace Platform {

class SdlRenderBackend final : public IRenderBackend {
public:
    explicit SdlRenderBackend(std::unique_ptr<ISdlRenderTarget> target);

    int Width() const override { return target_->Width(); }
    int Height() const override { return target_->Height(); }

    void BeginFrame() override;
    void Submit(const DrawList& list) override;
    void Present() override;
    void SetFrameCapture(bool enabled) override { capture_ = enabled; }
    std::optional<Image> ReadLastFrame() override;

    ISdlRenderTarget& Target() { return *target_; }

private:
    std::optional<Image> ReadPixels() const;

    std::unique_ptr<ISdlRenderTarget> target_;
    bool capture_ = false;
    bool presented_ = false;
    std::optional<Image> captured_;
};

}  // namespace Platform
