#pragma once
// The seam between the host and whatever draws: a frame is begun, draw lists are submitted,
// then it is presented. A back end is also the store of the textures its lists name.
// Only app/ picks the implementation.

#include <optional>
#include <vector>

#include "platform/render/DisplayMode.h"
#include "platform/render/DrawList.h"
#include "platform/render/ITextureStore.h"
#include "platform/render/Image.h"

namespace Platform {

class IRenderBackend : public ITextureStore {
public:
    virtual ~IRenderBackend() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void BeginFrame() = 0;
    virtual void Submit(const DrawList& list) = 0;
    virtual void Present() = 0;

    // Some targets lose their pixels once presented (a window's back buffer); with capture on
    // they keep a copy of each frame before presenting it. Targets that keep their pixels
    // ignore it.
    virtual void SetFrameCapture(bool enabled) = 0;

    // The last presented frame; empty before the first one, or when the target cannot keep
    // its pixels and capture was off.
    virtual std::optional<Image> ReadLastFrame() = 0;

    // The display it draws on. A target without a display of its own (a surface, a null
    // back end) reports one mode of its own size at 60 Hz.
    virtual DisplayMode CurrentDisplayMode() const { return DisplayMode{Width(), Height(), {}}; }
    virtual std::vector<DisplayMode> DisplayModes() const { return {CurrentDisplayMode()}; }

    // A back end that keeps no pixels (a null or counting one) makes no textures; commands
    // naming invalid textures then draw nothing, as anywhere.
    TextureId CreateTexture(const Image& /*image*/) override { return {}; }
    TextureId CreateRenderTexture(int /*width*/, int /*height*/) override { return {}; }
    bool UpdateTexture(TextureId /*texture*/, const Image& /*image*/) override { return false; }
    void DestroyTexture(TextureId /*texture*/) override {}
    std::optional<TextureSize> SizeOf(TextureId /*texture*/) const override { return std::nullopt; }
    std::size_t TextureCount() const override { return 0; }
};

}  // namespace Platform
