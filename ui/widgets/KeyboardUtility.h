#pragma once

#include <memory>

#include "common/device/SoftwareKeyboardAreaUtil.h"
#include "platform/canvas/DeviceScreen.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// Watches the on-screen keyboard once a frame and publishes its height as a share of the
// screen's height whenever it changes, so a screen can lift its content above it. Without a
// keyboard (a desktop) the height stays 0 and nothing is published.
class KeyboardUtility : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", KeyboardUtility, "ZazeZode.UI")

public:
    // From the container: the device facts and keyboard area, and the screen; each optional.
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Observable<float> OnKeyboardHeightRatioChanged() const {
        return onKeyboardHeightRatioChanged_.AsObservable();
    }
    float HeightRatio() const;

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    float ScreenHeight() const;

    std::shared_ptr<Platform::IDeviceInfo> device_;
    std::shared_ptr<Common::SoftwareKeyboardAreaUtil> keyboardArea_;
    std::shared_ptr<Platform::DeviceScreen> screen_;
    Platform::Subject<float> onKeyboardHeightRatioChanged_;
    float keyboardHeight_ = 0.0F;
};

}  // namespace ZazeZode::UI
