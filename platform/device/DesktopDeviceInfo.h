#pragma once
// The desktop stand-in for the phone runtime's device facts.
// Provides: the build's version, version code, identifier and name (fixed when the program
// is built), the operating system from uname, the machine's model from its firmware tables
// (the processor architecture where they cannot be read) and the preferred locale as SDL
// reports it.
// Leaves out: an on-screen keyboard, so there is never a visible display frame.
// Configured by: the project version and the BUNKER_APP_ID cache variable at build time.

#include "platform/device/IDeviceInfo.h"

namespace Platform {

class DesktopDeviceInfo final : public IDeviceInfo {
public:
    DesktopDeviceInfo();

    const DeviceFacts& Facts() const override { return facts_; }
    std::optional<DisplayFrame> VisibleDisplayFrame() const override { return std::nullopt; }

private:
    DeviceFacts facts_;
};

}  // namespace Platform
