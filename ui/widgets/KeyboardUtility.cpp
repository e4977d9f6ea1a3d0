#include "ui/widgets/KeyboardUtility.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FloatCompare.h"

namespace ZazeZode::UI {

void KeyboardUtility::Inject(Platform::IObjectResolver& resolver) {
    device_ = resolver.ResolveOptional<Platform::IDeviceInfo>();
    keyboardArea_ = resolver.ResolveOptional<Common::SoftwareKeyboardAreaUtil>();
    screen_ = resolver.ResolveOptional<Platform::DeviceScreen>();
}

float KeyboardUtility::ScreenHeight() const {
    if (screen_ && screen_->Size().y > 0.0F) return screen_->Size().y;
    if (device_) {
        if (const std::optional<Platform::DisplayFrame> frame = device_->VisibleDisplayFrame()) {
            return static_cast<float>(frame->ScreenHeight);
        }
    }
    return 0.0F;
}

float KeyboardUtility::HeightRatio() const {
    const float height = ScreenHeight();
    return height > 0.0F ? keyboardHeight_ / height : 0.0F;
}

void KeyboardUtility::Update(const Platform::FrameTime& /*time*/) {
    float height = 0.0F;
    if (device_ && keyboardArea_) {
        const std::optional<Platform::DisplayFrame> frame = device_->VisibleDisplayFrame();
        if (frame && frame->KeyboardVisible)
            height = static_cast<float>(keyboardArea_->GetHeight());
    }
    const float previous = keyboardHeight_;
    keyboardHeight_ = height;
    if (Platform::Approximately(height, previous)) return;
    onKeyboardHeightRatioChanged_.OnNext(HeightRatio());
}

}  // namespace ZazeZode::UI
