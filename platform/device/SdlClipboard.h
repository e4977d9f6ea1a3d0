#pragma once
// The desktop's clipboard through SDL. It needs SDL's video subsystem: a headless run, which
// has no window, has no clipboard to read.

#include "platform/device/IClipboard.h"

namespace Platform {

class SdlClipboard final : public IClipboard {
public:
    std::optional<std::string> GetText(std::string& error) const override;
};

}  // namespace Platform
