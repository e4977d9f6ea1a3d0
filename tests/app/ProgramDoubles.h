#pragma once
// Stand-ins for the program's platform objects in runs of its composition: a back end that
// draws nothing at the program's screen size, and a device that opens no address.

#include <optional>
#include <string>

#include "platform/device/IUrlOpener.h"
#include "platform/render/IRenderBackend.h"

namespace Bunker {

// Draws nothing, but has the program's screen size, so layout and hit tests are the real ones.
class SizedNullBackend final : public Platform::IRenderBackend {
public:
    int Width() const override { return 540; }
    int Height() const override { return 960; }
    void BeginFrame() override {}
    void Submit(const Platform::DrawList&) override {}
    void Present() override {}
    void SetFrameCapture(bool) override {}
    std::optional<Platform::Image> ReadLastFrame() override { return std::nullopt; }
};

class RefusingOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

}  // namespace Bunker
