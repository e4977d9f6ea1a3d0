#pragma once
// The seam between the host and whatever draws: a frame is begun, draw lists are submitted,
// then it is presented. Only app/ picks the implementation.

#include <optional>

#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace Platform {

class IRenderBackend {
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
};

}  // namespace Platform
