#include "common/device/SoftwareKeyboardAreaUtil.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace ZazeZode::Common {

SoftwareKeyboardAreaUtil::SoftwareKeyboardAreaUtil(
    std::shared_ptr<const Platform::IDeviceInfo> device)
    : device_(std::move(device)) {
    assert(device_ && "SoftwareKeyboardAreaUtil needs the device facts");
}

int SoftwareKeyboardAreaUtil::GetHeight(bool includeInput) const {
    const std::optional<Platform::DisplayFrame> frame = device_->VisibleDisplayFrame();
    if (!frame) return 0;
    // A visible frame taller than the screen covers nothing; a negative height would move
    // the layout the wrong way.
    int height = std::max(0, frame->ScreenHeight - frame->VisibleHeight);
    if (includeInput && frame->InputDialogHeight) height += std::max(0, *frame->InputDialogHeight);
    return height;
}

}  // namespace ZazeZode::Common
